/*
 * Turns requests for sounds, music and vibration into calls on SoundEngine and VTHapticFeedback.
 * One table gives each playable effect its file name and repeat gap, and playback, preloading and
 * file lookup all read it. The match, combo, merge and special-piece methods choose an id and end
 * in playEffect, where the gap is enforced. Music goes straight to SoundEngine without a gap. The
 * times of the last passes sit in file-level variables without a lock, so all callers share them
 * and must stay on the engine's thread.
 */
#include "platform/sound/SoundManager.h"

#include <algorithm>
#include <map>

#include "app/DataManager.h"
#include "app/DeviceTime.h"
#include "app/records/AppSettings.h"
#include "core/services/VTHapticFeedback.h"
#include "level/LevelTypes.h"
#include "platform/sound/SoundEngine.h"

namespace plumvale {
namespace {

using enum SoundEffect;

// Gaps are compared with differences between two deviceNow() readings, so they are in its unit.
constexpr double kUsualGap = 0.2;
/// For sounds that are meant to rattle.
constexpr double kShortGap = 0.05;
constexpr double kVibrationGap = 0.08;

struct Sound {
    SoundEffect effect;
    const char* name;
    /// A repeat that comes sooner than this is dropped.
    double gap = kUsualGap;
};

// An effect without a row here neither plays nor preloads, and has no file. A row without a third
// value gets kUsualGap.
constexpr Sound kSounds[] = {
    {ButtonClick, "button_click"},
    {AlertShow, "alert_show"},
    {Coins, "coins", kShortGap},
    {CoinsFly, "coins_fly"},
    {BonusLife, "bonus_life"},
    {WinStar, "win_star"},
    {SoundEffect::Reward, "reward"},
    {NewRecord, "new_record"},
    {BonusMoves, "bonus_moves"},
    {Match1, "match_1"},
    {Match2, "match_2"},
    {Match3, "match_3"},
    {Match4, "match_4"},
    {Match5, "match_5"},
    {Match6, "match_6"},
    {ComboGreat, "vfx/GREAT"},
    {ComboExcellent, "vfx/EXCELLENT"},
    {ComboAmazing, "vfx/AMAZING"},
    {ComboWonderful, "vfx/WONDERFUL"},
    {ComboFantastic, "vfx/FANTASTIC"},
    {NoMatch, "no_match"},
    {EffectCreation, "effect_creation"},
    {ClearRow, "effect_clear_row"},
    {ClearBomb, "effect_clear_bomb"},
    {ClearButterfly, "effect_clear_butterfly"},
    {ClearRainbow, "effect_clear_raninbow"},
    {RainbowLight, "effect_rainbow_light"},
    {ClearColoring, "effect_clear_coloring"},
    {SuperExplode, "effect_super_explode"},
    {ClearIce, "clear_ice"},
    {ClearChain, "clear_chain"},
    {ClearCrate, "clear_crate"},
    {ClearGrassplot, "clear_grassplot"},
    {ClearCoconut, "clear_coconut"},
    {GameSuccess, "game_success"},
    {GameFail, "game_fail"},
    {UnlockLevel, "unlock_level"},
    {FinalBlast, "final_blast"},
    {LevelCompleted, "level_completed"},
    {ItemSwap, "item_swap"},
    {ShowReward, "show_reward"},
    {Merge1, "merge_merge_1"},
    {Merge2, "merge_merge_2"},
    {Merge3, "merge_merge_3"},
    {Merge4, "merge_merge_4"},
    {Merge5, "merge_merge_5"},
    {Merge6, "merge_merge_6"},
    {Merge7, "merge_merge_7"},
    {Merge8, "merge_merge_8"},
    {Merge9, "merge_merge_9"},
    {Merge10, "merge_merge_10"},
    {Merge11, "merge_merge_11"},
    {MergeBoardFull, "merge_board_full"},
    {MergeProduceItem, "merge_produce_item", kShortGap},
    {MergeOrderChecked, "merge_order_checked"},
    {MergeOrderSubmit, "merge_order_submit"},
    {TownLevelUp, "town_level_up"},
    {BuildingUnlock, "building_unlock"},
    {BuildingUpgrade, "building_upgrade"},
    {SmashPinata, "smash_pinata", kShortGap},
};

const Sound* findSound(SoundEffect effect) {
    const Sound* sound = std::ranges::find(kSounds, effect, &Sound::effect);
    return sound == std::end(kSounds) ? nullptr : sound;
}

/// Lets something happen only if enough time has passed since it last did. Time that has run backwards lets it pass:
/// the clock was set back.
class RepeatLimit {
public:
    /// What asks again at the very instant of its last time passes too when `sameInstantPasses`.
    explicit RepeatLimit(bool sameInstantPasses = true) : sameInstantPasses_(sameInstantPasses) {}

    // The time is stored only on a pass, so dropped requests do not lengthen the wait. With a gap
    // of 0.2 and a pass at 10.0, a request at 10.1 is dropped and one at 10.25 passes. A gap of 0
    // lets everything pass.
    bool tryPass(double gap) {
        const double now = deviceNow();
        // When the clock stands before last_, this is false and the gap is not looked at. Without
        // it, a clock set back by an hour would hold the effect silent for that hour.
        const bool isLater = sameInstantPasses_ ? last_ < now : last_ <= now;
        if (isLater && now - last_ < gap) return false;
        last_ = now;
        return true;
    }

private:
    bool sameInstantPasses_;
    double last_ = kNoTime;
};

/// A sound holds back only the repeats that come later than it, not those asked for at the same instant.
std::map<SoundEffect, RepeatLimit> effectLimits;
// Two unforced match vibrations at the same instant give a single pulse, as 0 is less than the gap
// of 0.08.
RepeatLimit vibrationLimit(false);

/// Plays the step-th of a run of rising sounds, or the last one for a step beyond the run.
void playStep(SoundEffect first, SoundEffect last, int step) {
    if (step == 0) return;
    // Ids are reached by arithmetic, so those from first to last must be consecutive and rising.
    // Match1 to Match6 make 6 steps: step 3 gives Match3, while 9 and -1 both give Match6.
    const int steps = static_cast<int>(last) - static_cast<int>(first) + 1;
    SoundManager::playEffect(step < 0 || step > steps ? last
                                                      : static_cast<SoundEffect>(static_cast<int>(first) + step - 1));
}

bool isVibrationOn() {
    return DataManager::sharedAppSettings()->getIsVibrationOn();
}

}  // namespace

int SoundManager::playEffect(SoundEffect effect, bool loop) {
    const Sound* sound = findSound(effect);
    // The table is asked first, so an unknown id adds no entry to effectLimits. The map makes a
    // fresh limit at the first request for an effect.
    if (!sound || !effectLimits[effect].tryPass(sound->gap)) return SoundEngine::INVALID_AUDIO_ID;
    // Stands after the limit, so a dropped click does not vibrate either.
    if (effect == ButtonClick && isVibrationOn()) VTHapticFeedback::hapticOccurred(VTHapticStyle::Click);
    return SoundEngine::sharedInstance()->playEffect(effect, loop, 1);
}

void SoundManager::playMatchSoundEffect(int size) {
    playStep(Match1, Match6, size);
}

void SoundManager::playComboSoundEffect(int combo) {
    constexpr int kPraises = 5;
    // The range is checked here because playStep would answer a combo of 6 with the last praise
    // instead of silence.
    if (1 <= combo && combo <= kPraises) playStep(ComboGreat, ComboFantastic, combo);
}

void SoundManager::playEffectSoundEffect(EffectType type) {
    using enum EffectType;
    // A type may stand in both lists: SuperCross plays ClearRow and ClearBomb together. A type in
    // neither is silent here.
    constexpr EffectType kStripes[] = {Row, Column, Cross, SuperCross, ButterflyRow, ButterflyColumn};
    constexpr EffectType kBombs[] = {Bomb, SuperCross, SuperBomb, ButterflyBomb};
    if (std::ranges::count(kStripes, type)) playEffect(ClearRow);
    if (std::ranges::count(kBombs, type)) playEffect(ClearBomb);
}

void SoundManager::playMergeSoundEffect(int level) {
    playStep(Merge1, Merge11, level);
}

void SoundManager::playMatchVibration(bool force) {
    // The switch is tested first, so the limit keeps its old time while vibration is off. A forced
    // pulse passes with a gap of 0 but still stores its time, so an unforced one 0.05 later is
    // dropped.
    if (isVibrationOn() && vibrationLimit.tryPass(force ? 0 : kVibrationGap)) {
        VTHapticFeedback::hapticOccurred(VTHapticStyle::Match);
    }
}

void SoundManager::playMapBackground(bool) {
    SoundEngine::sharedInstance()->playBackground(SoundBackground::Map, true, 1);
}

void SoundManager::playGameBackground(bool) {
    // Quieter, to leave room for the board.
    constexpr float kVolume = 0.7f;
    SoundEngine::sharedInstance()->playBackground(SoundBackground::Game, true, kVolume);
}

void SoundManager::preloadSoundEffects() {
    // The test in the loop compares enum values, so the order of declaration in SoundEffect
    // matters: ids from Merge1 onwards are left out.
    for (const Sound& sound : kSounds) {
        // The merge game's and the town's sounds, and the flight of coins, load when they first play.
        if (sound.effect < Merge1 && sound.effect != CoinsFly)
            SoundEngine::sharedInstance()->preloadEffect(sound.effect);
    }
}

void SoundManager::preloadBackgrounds() {
    for (SoundBackground music : {SoundBackground::Game, SoundBackground::Map}) {
        SoundEngine::sharedInstance()->preloadBackground(music);
    }
}

std::string SoundManager::fileWithSoundEffect(SoundEffect effect) {
    const Sound* sound = findSound(effect);
    // A name may carry a subfolder: ComboGreat gives "Sounds_Android/vfx/GREAT.ogg".
    return sound ? std::string(SOUNDS_FOLDER) + sound->name + SOUNDS_SUFFIX : "";
}

std::string SoundManager::fileWithSoundBackground(SoundBackground music) {
    switch (music) {
        case SoundBackground::Game: return "Music/music_game.mp3";
        case SoundBackground::Map: return "Music/music_map.mp3";
        default: return "";
    }
}

}  // namespace plumvale
