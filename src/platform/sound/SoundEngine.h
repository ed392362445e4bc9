#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Scheduler.h"
#include "platform/sound/SoundIds.h"

namespace vantor2d {
class VTEvent;
}

namespace plumvale {

/// Sits between the game and the audio device: obeys the player's switches, remembers which music should be playing,
/// and falls silent in the background. Engine thread only.
class SoundEngine : public Object {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    static SoundEngine* sharedInstance();
    static void end();

    /// `None` stops the music.
    void playBackground(SoundBackground music, bool loop, float volume);
    void stopBackground();
    void pauseBackground();
    /// Brings the music in line with the player's switch.
    void resumeBackground();
    bool isPlayingBackground() const;
    void setBackgroundVolume(float volume);
    float getBackgroundVolume() const;
    void preloadBackground(SoundBackground music);
    /// Music is streamed, so nothing is held that could be dropped.
    void unloadBackground(SoundBackground) {}

    /// Fades the current music out and the other in, at one full volume a second.
    void fadeToBackground(SoundBackground music, float volume);
    void startFadingSound();
    void stopFadingSound() { fade_.stop(); }
    void doFadingSound(float seconds);
    void playFadingSound(SoundBackground music);

    int playEffect(SoundEffect effect, bool loop, float volume);
    void stopEffect(int audioID);
    void preloadEffect(SoundEffect effect);
    void unloadEffect(SoundEffect effect);
    void pauseLoopEffects();
    void resumeLoopEffects();

    /// These two do nothing before the first sound.
    static void appResignActive();
    static void appResumeActvie();
    void resignActive();
    void resumeActvie();

    void adDidShow(VTEvent* event);
    void adDidDismiss(VTEvent* event);
    bool isDisplayingVideoAds() const { return showingVideoAd_; }
    /// Android does not tell.
    static bool isOtherAudioPlaying() { return false; }

private:
    void startMusic(SoundBackground music, bool loop);
    void stopMusic();
    bool hasMusic() const { return currentMusic_ != SoundBackground::None; }

    bool active_ = true;
    bool showingVideoAd_ = false;
    SoundBackground wantedMusic_ = SoundBackground::None;
    SoundBackground currentMusic_ = SoundBackground::None;
    std::vector<int> loopingEffects_;

    Timer fade_;
    SoundBackground fadeMusic_ = SoundBackground::None;
    float fadeVolume_ = 0;
};

/// The audio device's own background state, beneath `SoundEngine`'s bookkeeping. Safe from any thread.
class AudioEngineExt {
public:
    static void resignActive();
    static void resumeActvie();
    static bool isActive();
};

}  // namespace plumvale
