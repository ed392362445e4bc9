/*
 * Plays sounds through SDL_mixer: decoded effects are cached by path and played on a fixed set of
 * channels, while one piece of music is streamed. `open` starts the audio subsystem and the device
 * before it makes a `Mixer`, and the destructor undoes both in reverse. Ownership lies in smart
 * pointers whose deleters are SDL_mixer's own free functions.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 last about 23 ms, which is roughly the delay before a new sound
// is heard.
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64. The caller keeps to that range: a
// negative volume would only be a query.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void reportUndecodable(const std::string& path) {
    Log::error(formatText("Cannot decode the sound %s: %s", path.c_str(), Mix_GetError()));
}

}  // namespace

struct Mixer::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // SDL counts the starts of a subsystem, so the one above is undone on failure.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() {
    Mix_AllocateChannels(kChannelCount);
}

// The order matters: channels fall silent before their chunks are freed, and music and chunks are
// freed while the device is still open.
Mixer::~Mixer() {
    Mix_HaltChannel(kEveryChannel);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    // A failure is kept too, so that a broken file is decoded and logged once.
    auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!entry->second) reportUndecodable(path);
    }
    return entry->second.get();
}

std::optional<int> Mixer::playEffect(const std::string& path, bool loop, float volume) {
    Mix_Chunk* effect = loadEffect(path);
    if (!effect) return std::nullopt;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (isBusy(channel)) continue;
        // A channel keeps the volume of its last effect, so it is set each time, and before the
        // start so that the first samples have it.
        Mix_Volume(channel, mixerVolume(volume));
        // Here the number counts repeats, so 0 plays once; `Mix_PlayMusic` counts plays and takes
        // 1 for the same.
        if (Mix_PlayChannel(channel, effect, loop ? kForever : 0) == channel) return channel;
    }
    return std::nullopt;
}

void Mixer::setPaused(int channel, bool paused) {
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::stop(int channel) {
    Mix_HaltChannel(channel);
}

bool Mixer::isBusy(int channel) const {
    return Mix_Playing(channel) != 0;
}

bool Mixer::playMusic(const std::string& path, bool loop) {
    // Drops the old music first; freeing a stream also stops it.
    music_ = std::make_shared<Music>();
    music_->stream.reset(Mix_LoadMUS(path.c_str()));
    if (music_->stream && Mix_PlayMusic(music_->stream.get(), loop ? kForever : 1) == 0) return true;
    reportUndecodable(path);
    music_.reset();
    return false;
}

void Mixer::setMusicPaused(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

bool Mixer::hasMusic() const {
    // `music_` stays set after the music has run out, so SDL_mixer is asked too. Paused music
    // still counts as playing.
    return music_ && Mix_PlayingMusic() != 0;
}

}  // namespace engine
