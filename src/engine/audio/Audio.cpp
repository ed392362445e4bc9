/*
 * Keeps the record of which effects and music are on, and passes requests on to a `Mixer` when a
 * device is open. Calls that touch the record go through `Locked`, which takes the one mutex and
 * first drops whatever has ended, so they work on current entries. Pauses are kept as wishes in
 * `State`, and `applyPauses` carries them to the channels. The mutex is not recursive, so a
 * function that holds a `Locked` must not call another one that takes it.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

constexpr std::size_t kHistoryLength = 512;

// One effect under its id. `file` is the name as the game gave it, not the resolved path, because
// `unloadEffect` compares it with its caller's name.
struct Effect {
    std::string file;
    /// Nothing for a loop that was started without a device.
    std::optional<int> channel;
    // Only the effect's own pause; silence due to the background is kept apart in
    // `State::inBackground`.
    bool paused = false;
};

struct State {
    std::unique_ptr<Mixer> mixer;
    std::map<int, Effect> effects;
    // Raised before use, so the first id is 1, clear of `kNoEffect`. `shutDown` does not reset it,
    // so an id from before cannot name an effect started after.
    int lastEffectId = 0;
    std::string musicFile;
    bool musicPaused = false;
    float musicVolume = 1;
    bool inBackground = false;
    std::deque<std::string> history;

    void remember(const std::string& file) {
        history.push_back(file);
        if (history.size() > kHistoryLength) history.pop_front();
    }

    /// Must run before a channel is used again, or an old id would reach the new effect.
    void forgetWhatEnded() {
        // With no mixer there is no channel to ask, so loops and music begun in silence stay on
        // record.
        if (!mixer) return;
        std::erase_if(effects, [this](const auto& entry) {
            return entry.second.channel && !mixer->isBusy(*entry.second.channel);
        });
        // Music that has run to its end loses its name here, at the next `Locked`.
        if (!mixer->hasMusic()) musicFile.clear();
    }

    // Sets each pause afresh from the state instead of toggling it. On return from the background
    // an effect with `paused` true stays paused (true || false), while one with `paused` false
    // resumes.
    void applyPauses() {
        if (!mixer) return;
        mixer->setMusicPaused(musicPaused || inBackground);
        for (const auto& [id, effect] : effects) {
            if (effect.channel) mixer->setPaused(*effect.channel, effect.paused || inBackground);
        }
    }

    void setEffectPaused(int id, bool paused) {
        if (const auto entry = effects.find(id); entry != effects.end()) entry->second.paused = paused;
        applyPauses();
    }

    void setMusicPaused(bool paused) {
        musicPaused = paused;
        applyPauses();
    }

    void setInBackground(bool background) {
        inBackground = background;
        applyPauses();
    }
};

/// The state, up to date and locked for as long as this lives.
class Locked {
public:
    // The guard is initialised before the body runs, so the clean-up already happens under the
    // lock.
    Locked() : guard_(shared().mutex) { shared().state.forgetWhatEnded(); }

    // In `Locked()->musicFile` the temporary lives to the end of the full expression, so a
    // returned string is copied while the lock is still held.
    State* operator->() const { return &shared().state; }

private:
    struct Shared {
        std::mutex mutex;
        State state;
    };

    /// Never destroyed: the game shuts its sound down from destructors that may run after ours.
    static Shared& shared() {
        static Shared& instance = *new Shared;
        return instance;
    }

    std::scoped_lock<std::mutex> guard_;
};

// Called before a `Locked` is taken, so that neither the look-up nor the report of a missing file
// runs while holding the state.
std::string findSound(const std::string& file) {
    if (file.empty()) return {};
    std::string path = Files::resolve(file);
    if (path.empty()) Log::missingContent(ContentKind::Sound, file);
    return path;
}

}  // namespace

bool Audio::openDevice() {
    const Locked state;
    if (!state->mixer) state->mixer = Mixer::open();
    return state->mixer != nullptr;
}

// Volume, pause flags, history and the last id outlive the device.
void Audio::shutDown() {
    const Locked state;
    state->mixer.reset();
    state->effects.clear();
    state->musicFile.clear();
}

int Audio::playEffect(const std::string& file, bool loop, float volume) {
    const std::string path = findSound(file);
    if (path.empty()) return kNoEffect;

    const Locked state;
    Effect effect{file};
    if (state->mixer) {
        effect.channel = state->mixer->playEffect(path, loop, std::clamp(volume, 0.f, 1.f));
        // With no free channel or an undecodable file, no id is used up and the history stays as
        // it was.
        if (!effect.channel) return kNoEffect;
        // An effect may have ended on that channel since the state was brought up to date.
        std::erase_if(state->effects, [&](const auto& entry) { return entry.second.channel == effect.channel; });
    }
    const int id = ++state->lastEffectId;
    // Without a device a one-shot counts as over at once: it gets an id but no entry. A loop is
    // entered without a channel, so that it lasts until it is stopped or unloaded.
    if (effect.channel || loop) state->effects.emplace(id, std::move(effect));
    // A new channel starts unpaused, so an effect started in the background has to be paused here.
    state->applyPauses();
    state->remember(file);
    return id;
}

void Audio::pauseEffect(int id) {
    Locked()->setEffectPaused(id, true);
}

void Audio::resumeEffect(int id) {
    Locked()->setEffectPaused(id, false);
}

void Audio::stopEffect(int id) {
    const Locked state;
    const auto entry = state->effects.extract(id);
    // A channel is set only while a mixer is open, and `shutDown` clears the entries along with
    // it, so the mixer is not null here.
    if (entry && entry.mapped().channel) state->mixer->stop(*entry.mapped().channel);
}

bool Audio::isEffectPlaying(int id) {
    const Locked state;
    const auto entry = state->effects.find(id);
    // The background does not count: an effect that it silences is still reported as playing.
    return entry != state->effects.end() && !entry->second.paused;
}

void Audio::preloadEffect(const std::string& file) {
    const std::string path = findSound(file);
    const Locked state;
    if (state->mixer && !path.empty()) state->mixer->loadEffect(path);
}

void Audio::unloadEffect(const std::string& file) {
    const Locked state;
    if (state->mixer) state->mixer->unloadEffect(Files::resolve(file));
    // Freeing a chunk halts the channels that play it, so their entries must go too. Silent loops
    // of that name go with them.
    std::erase_if(state->effects, [&](const auto& entry) { return entry.second.file == file; });
}

void Audio::playMusic(const std::string& file, bool loop) {
    // Comes first, so that the old music ends even if the new file is missing, and before
    // `Locked`, because it takes the lock itself.
    stopMusic();
    const std::string path = findSound(file);
    if (path.empty()) return;

    const Locked state;
    if (state->mixer) {
        // The volume may have been set before the device was opened.
        state->mixer->setMusicVolume(state->musicVolume);
        if (!state->mixer->playMusic(path, loop)) return;
    }
    state->musicFile = file;
    // New music lifts an earlier pause, but in the background it stays paused on the device until
    // the return.
    state->setMusicPaused(false);
    state->remember(file);
}

void Audio::pauseMusic() {
    Locked()->setMusicPaused(true);
}

void Audio::resumeMusic() {
    Locked()->setMusicPaused(false);
}

void Audio::stopMusic() {
    const Locked state;
    if (state->mixer) state->mixer->stopMusic();
    state->musicFile.clear();
}

bool Audio::isMusicPlaying() {
    const Locked state;
    return !state->musicFile.empty() && !state->musicPaused;
}

std::string Audio::musicFile() {
    return Locked()->musicFile;
}

void Audio::preloadMusic(const std::string& file) {
    findSound(file);
}

void Audio::setMusicVolume(float volume) {
    const Locked state;
    state->musicVolume = std::clamp(volume, 0.f, 1.f);
    if (state->mixer) state->mixer->setMusicVolume(state->musicVolume);
}

float Audio::musicVolume() {
    return Locked()->musicVolume;
}

void Audio::enterBackground() {
    Locked()->setInBackground(true);
}

void Audio::enterForeground() {
    Locked()->setInBackground(false);
}

bool Audio::isInBackground() {
    return Locked()->inBackground;
}

std::vector<std::string> Audio::history() {
    const Locked state;
    return {state->history.begin(), state->history.end()};
}

void Audio::clearHistory() {
    Locked()->history.clear();
}

}  // namespace engine
