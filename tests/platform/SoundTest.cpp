/*
 * Checks which sound files start, and when, by reading the history that the audio layer keeps.
 * Most tests wrap an action in a helper that clears the history, runs the action and returns the
 * short names of the files it started, so an empty result means that nothing new began. Sounds are
 * requested through the manager, while pausing, resuming and fading go to the engine. Time is
 * moved by hand, either by shifting the wall clock or by waiting in the player.
 */
#include "app/records/AppSettings.h"
#include "engine/audio/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "level/LevelTypes.h"
#include "platform/sound/SoundEngine.h"
#include "platform/sound/SoundManager.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

class Sound : public GameTest {
protected:
    static SoundEngine* sounds() { return SoundEngine::sharedInstance(); }

    /// The names of the files that start, each followed by a space.
    static std::string heardDuring(const std::function<void()>& action) {
        // Drops what earlier steps started, so that only the action's own sounds are named.
        Audio::clearHistory();
        action();
        std::string names;
        for (const std::string& file : Audio::history()) {
            // Cuts the first folder and the extension only, so a deeper folder stays in the name,
            // as in "vfx/FANTASTIC". Without a slash, find gives npos, and adding 1 wraps it to 0,
            // the start of the name.
            const std::size_t start = file.find('/') + 1;
            names += file.substr(start, file.rfind('.') - start) + " ";
        }
        return names;
    }
};

TEST_F(Sound, ThePackageHoldsEverySound) {
    int files = 0;
    for (int id = 0; id < 1100; ++id) {
        for (const std::string& file : {SoundManager::fileWithSoundEffect(static_cast<SoundEffect>(id)),
                                        SoundManager::fileWithSoundBackground(static_cast<SoundBackground>(id))}) {
            // Most numbers in the range belong to no sound and give an empty name.
            if (file.empty()) continue;
            EXPECT_TRUE(Files::fileExists(file)) << file;
            ++files;
        }
    }
    // Counts names by ID, so a file used by two IDs counts twice. A sound added within the range
    // changes this number.
    EXPECT_EQ(files, 62);
}

TEST_F(Sound, QuickRepeatsAreDropped) {
    const auto pattern = [](SoundEffect effect, double gap) {
        std::string played;
        // The clock moves on after each request, so with a gap of 0.15 the requests fall at 0,
        // 0.15, 0.30 and 0.45.
        for (int request = 0; request < 4; ++request, Clock::shiftWall(gap)) {
            played += SoundManager::playEffect(effect) == SoundEngine::INVALID_AUDIO_ID ? '-' : 'x';
        }
        return played;
    };
    EXPECT_EQ(pattern(SoundEffect::ButtonClick, 0), "xxxx") << "only what comes later is held back";
    // The request at 0.15 is too soon after the first. The one at 0.30 is measured from the last
    // sound that played, not from the dropped one, and is heard.
    EXPECT_EQ(pattern(SoundEffect::Match2, 0.15), "x-x-");
    EXPECT_EQ(pattern(SoundEffect::Coins, 0.06), "xxxx");
    // A clock set back between requests must not silence the effect.
    EXPECT_EQ(pattern(SoundEffect::Match1, -1), "xxxx");
}

TEST_F(Sound, BoardEventsChooseTheirSounds) {
    // Only two of the three counts are heard, and 9 uses match_6.
    EXPECT_EQ(heardDuring([] {
                  std::ranges::for_each(std::array{0, 2, 9}, SoundManager::playMatchSoundEffect);
              }),
              "match_2 match_6 ");
    EXPECT_EQ(heardDuring([] {
                  std::ranges::for_each(std::array{0, 5, 6}, SoundManager::playComboSoundEffect);
              }),
              "vfx/FANTASTIC ");
    EXPECT_EQ(heardDuring([] { SoundManager::playEffectSoundEffect(EffectType::SuperCross); }),
              "effect_clear_row effect_clear_bomb ");
    DataManager::sharedAppSettings()->setIsEffectSoundOn(false);
    EXPECT_EQ(heardDuring([] { SoundManager::playMergeSoundEffect(3); }), "");
}

TEST_F(Sound, MusicGoesOnUntilItIsChangedOrSwitchedOff) {
    const auto playMapMusic = [] { SoundManager::playMapBackground(); };
    EXPECT_EQ(heardDuring(playMapMusic), "music_map ");
    // Asking for the music that already plays must not restart it.
    EXPECT_EQ(heardDuring(playMapMusic), "");

    DataManager::sharedAppSettings()->setIsBackgroundSoundOn(false);
    // With the setting off, neither resuming nor asking for other music may start any.
    sounds()->resumeBackground();
    SoundManager::playGameBackground();
    EXPECT_FALSE(sounds()->isPlayingBackground());
    DataManager::sharedAppSettings()->setIsBackgroundSoundOn(true);
    // The map music starts from its file again, so switching off also ended its standing as the
    // current music.
    EXPECT_EQ(heardDuring(playMapMusic), "music_map ");
}

TEST_F(Sound, TheBackgroundPausesMusicAndLoopsWithoutRestartingThem) {
    SoundManager::playGameBackground();
    const int loop = SoundManager::playEffect(SoundEffect::RainbowLight, true);
    SoundEngine::appResignActive();
    // Neither the music nor the loop may still play, as the negation covers both.
    EXPECT_FALSE(sounds()->isPlayingBackground() || Audio::isEffectPlaying(loop));
    // Resuming continues both, so no file appears in the history as newly started.
    EXPECT_EQ(heardDuring(SoundEngine::appResumeActvie), "");
    EXPECT_TRUE(sounds()->isPlayingBackground() && Audio::isEffectPlaying(loop));
}

TEST_F(Sound, AFadeChangesTheMusicAtSilence) {
    SoundManager::playMapBackground();
    sounds()->fadeToBackground(SoundBackground::Game, 0.5f);
    EXPECT_EQ(heardDuring([] { player::wait(0.9); }), "");
    // After 0.9 seconds the old music has faded to about a tenth and is still the one playing.
    EXPECT_NEAR(sounds()->getBackgroundVolume(), 0.1, 0.02);
    // By 1.9 seconds the change has happened and the new music has reached the requested volume of
    // 0.5.
    EXPECT_EQ(heardDuring([] { player::wait(1); }), "music_game ");
    EXPECT_FLOAT_EQ(sounds()->getBackgroundVolume(), 0.5f);
}

}  // namespace
}  // namespace plumvale
