#pragma once

#include <string>

#include "platform/sound/SoundIds.h"

namespace plumvale {

enum class EffectType;

/// Plays the game's sounds and music by id, and keeps quick repeats of one effect from piling up.
class SoundManager {
public:
    static constexpr char SOUNDS_FOLDER[] = "Sounds_Android/";
    static constexpr char SOUNDS_SUFFIX[] = ".ogg";

    /// The id by which `SoundEngine` stops it, or `SoundEngine::INVALID_AUDIO_ID` when nothing plays.
    static int playEffect(SoundEffect effect, bool loop = false);
    /// The sound climbs with `size`; 0 is silent.
    static void playMatchSoundEffect(int size);
    /// The praise for combos 1 to 5.
    static void playComboSoundEffect(int combo);
    /// A special piece going off.
    static void playEffectSoundEffect(EffectType type);
    static void playMergeSoundEffect(int level);
    /// Quick repeats are dropped unless forced.
    static void playMatchVibration(bool force);

    /// Music that is playing already goes on. Both always loop, whatever the argument.
    static void playMapBackground(bool = true);
    static void playGameBackground(bool = true);

    static void preloadSoundEffects();
    static void preloadBackgrounds();

    /// Empty for an id without a file.
    static std::string fileWithSoundEffect(SoundEffect effect);
    static std::string fileWithSoundBackground(SoundBackground music);
};

}  // namespace plumvale
