/*
 * Plays one music track at a time, and sound effects, through `Audio`, as the player's settings
 * allow. `wantedMusic_` holds the track asked for and `currentMusic_` the one last started;
 * `resumeBackground` brings the two together after a pause. A timer drives fades in small steps,
 * and starting or stopping music ends a fade first, except where the fade itself changes the
 * track. Leaving the app and showing an advert both pause the music and the looping effects.
 */
#include "platform/sound/SoundEngine.h"

#include "app/DataManager.h"
#include "app/records/AppSettings.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Stage.h"
#include "platform/sound/SoundManager.h"

namespace plumvale {
namespace {

// Ids from `Audio` are returned to callers unchanged, so both sides must agree on the one that
// means no effect.
static_assert(SoundEngine::INVALID_AUDIO_ID == Audio::kNoEffect);

/// Not destroyed with the statics: its timer would reach for a scheduler that may be gone.
SoundEngine* instance = nullptr;

bool isMusicOn() {
    return DataManager::sharedAppSettings()->getIsBackgroundSoundOn();
}

bool areEffectsOn() {
    return DataManager::sharedAppSettings()->getIsEffectSoundOn();
}

bool hasFile(SoundBackground music) {
    return !SoundManager::fileWithSoundBackground(music).empty();
}

}  // namespace

SoundEngine* SoundEngine::sharedInstance() {
    if (!instance) instance = new SoundEngine;
    return instance;
}

void SoundEngine::end() {
    // The pointer is cleared before the engine is destroyed, so app events find no engine from
    // then on; a later `sharedInstance` makes a new one.
    delete std::exchange(instance, nullptr);
    Audio::shutDown();
}

void SoundEngine::playBackground(SoundBackground music, bool loop, float volume) {
    if (music == SoundBackground::None) return stopBackground();
    if (!isMusicOn()) return;
    wantedMusic_ = music;
    if (music == currentMusic_ || !hasFile(music)) return;
    // A fade left running would go on moving the volume set below, and could replace the track.
    stopFadingSound();
    setBackgroundVolume(volume);
    startMusic(music, loop);
}

void SoundEngine::stopBackground() {
    // Forgets the request too, unlike `stopMusic`, which leaves it for a later resume.
    wantedMusic_ = SoundBackground::None;
    stopMusic();
}

void SoundEngine::pauseBackground() {
    if (hasMusic()) Audio::pauseMusic();
}

void SoundEngine::resumeBackground() {
    if (!isMusicOn()) {
        if (hasMusic()) stopBackground();
        return;
    }
    // The music stays paused under an advert, whoever asks for it; `adDidDismiss` clears the flag
    // and calls this again.
    if (showingVideoAd_) return pauseBackground();
    // Resuming works only for the track that was asked for last. If another is wanted, or `Audio`
    // still plays nothing after the resume, the wanted track starts from the beginning, looped.
    if (hasMusic() && wantedMusic_ == currentMusic_) {
        Audio::resumeMusic();
        if (Audio::isMusicPlaying()) return;
    }
    if (!hasFile(wantedMusic_)) return;
    stopFadingSound();
    startMusic(wantedMusic_, true);
}

bool SoundEngine::isPlayingBackground() const {
    return Audio::isMusicPlaying();
}

void SoundEngine::setBackgroundVolume(float volume) {
    Audio::setMusicVolume(volume);
}

float SoundEngine::getBackgroundVolume() const {
    return Audio::musicVolume();
}

void SoundEngine::preloadBackground(SoundBackground music) {
    Audio::preloadMusic(SoundManager::fileWithSoundBackground(music));
}

void SoundEngine::startMusic(SoundBackground music, bool loop) {
    currentMusic_ = music;
    Audio::playMusic(SoundManager::fileWithSoundBackground(music), loop);
}

void SoundEngine::stopMusic() {
    stopFadingSound();
    currentMusic_ = SoundBackground::None;
    Audio::stopMusic();
}

void SoundEngine::fadeToBackground(SoundBackground music, float volume) {
    if (music == currentMusic_ && VTNumber::isFloatEqual(getBackgroundVolume(), volume)) return stopFadingSound();
    wantedMusic_ = music;
    // With music off the request is only remembered. A fade to `None` still goes on, since it ends
    // in silence.
    if (music != SoundBackground::None && !isMusicOn()) return;
    fadeMusic_ = music;
    fadeVolume_ = std::clamp(volume, 0.f, 1.f);
    startFadingSound();
}

void SoundEngine::startFadingSound() {
    // A fade under way keeps its timer and takes up the new track and volume at its next step.
    if (!fade_.isRunning()) fade_.every(0, [this] { doFadingSound(Stage::kStepSeconds); });
}

void SoundEngine::doFadingSound(float seconds) {
    const float volume = getBackgroundVolume();
    const bool isChangingMusic = fadeMusic_ != currentMusic_;
    // A change of track has two halves: down to 0 with the old one, then up to `fadeVolume_` with
    // the new one, once `playFadingSound` has made it current.
    const float target = isChangingMusic ? 0 : fadeVolume_;
    if (!VTNumber::isFloatEqual(volume, target)) {
        // The volume moves by at most 1 per second and lands exactly on its target: with a step of
        // 0.1 s, 0.8 goes to 0.7 on the way to 0, and 0.05 goes straight to 0.
        setBackgroundVolume(std::clamp(target, volume - seconds, volume + seconds));
    } else if (isChangingMusic) {
        playFadingSound(fadeMusic_);
    } else {
        stopFadingSound();
    }
}

void SoundEngine::playFadingSound(SoundBackground music) {
    if (music == SoundBackground::None) {
        stopBackground();
    } else if (isMusicOn()) {
        // The timer runs on here, to raise the volume of the new track; the other two branches end
        // the fade.
        startMusic(music, true);
    } else {
        stopMusic();
    }
}

int SoundEngine::playEffect(SoundEffect effect, bool loop, float volume) {
    if (!areEffectsOn()) return INVALID_AUDIO_ID;
    const int audioID = Audio::playEffect(SoundManager::fileWithSoundEffect(effect), loop, volume);
    // Only loops are remembered, for pausing and resuming; an entry stays until `stopEffect` is
    // called with its id.
    if (loop && audioID != INVALID_AUDIO_ID) loopingEffects_.push_back(audioID);
    return audioID;
}

void SoundEngine::stopEffect(int audioID) {
    if (audioID == INVALID_AUDIO_ID) return;
    Audio::stopEffect(audioID);
    std::erase(loopingEffects_, audioID);
}

void SoundEngine::preloadEffect(SoundEffect effect) {
    Audio::preloadEffect(SoundManager::fileWithSoundEffect(effect));
}

void SoundEngine::unloadEffect(SoundEffect effect) {
    Audio::unloadEffect(SoundManager::fileWithSoundEffect(effect));
}

void SoundEngine::pauseLoopEffects() {
    std::ranges::for_each(loopingEffects_, Audio::pauseEffect);
}

void SoundEngine::resumeLoopEffects() {
    if (loopingEffects_.empty() || !areEffectsOn()) return;
    // During an advert this pauses instead, which also silences a loop started since the advert
    // appeared.
    std::ranges::for_each(loopingEffects_, showingVideoAd_ ? Audio::pauseEffect : Audio::resumeEffect);
}

void SoundEngine::appResignActive() {
    // Uses the pointer directly, so that an app event does not create an engine.
    if (instance) instance->resignActive();
}

void SoundEngine::appResumeActvie() {
    if (instance) instance->resumeActvie();
}

void SoundEngine::resignActive() {
    // Only the first of repeated calls pauses the sounds; `Audio` is told each time.
    if (std::exchange(active_, false)) {
        pauseBackground();
        pauseLoopEffects();
    }
    AudioEngineExt::resignActive();
}

void SoundEngine::resumeActvie() {
    if (std::exchange(active_, true)) return;
    // `Audio` returns to the foreground before anything is resumed on it.
    AudioEngineExt::resumeActvie();
    resumeBackground();
    resumeLoopEffects();
}

void SoundEngine::adDidShow(VTEvent*) {
    showingVideoAd_ = true;
    pauseBackground();
    pauseLoopEffects();
}

void SoundEngine::adDidDismiss(VTEvent*) {
    // Cleared first, or both calls below would pause again.
    showingVideoAd_ = false;
    resumeBackground();
    resumeLoopEffects();
}

void AudioEngineExt::resignActive() {
    Audio::enterBackground();
}

void AudioEngineExt::resumeActvie() {
    Audio::enterForeground();
}

bool AudioEngineExt::isActive() {
    return !Audio::isInBackground();
}

}  // namespace plumvale
