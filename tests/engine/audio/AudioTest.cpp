/*
 * Checks sound effects and music through the static Audio calls, once with SDL's dummy driver and
 * once with no device at all. The fixture writes two wave files, makes their folder the package
 * root and then opens the device; its destructor shuts audio down again. In between, the tests
 * play, pause and stop sounds and ask Audio what is playing, so the silent run has to give the
 * same answers.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/system/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

/// Every rule holds both in silence and on a device.
class AudioTest : public testing::TestWithParam<bool> {
protected:
    AudioTest() {
        using namespace std::string_literals;
        // A WAVE file: 32,768 samples of 8 bits at 8,000 a second.
        const std::string wave =
            "RIFF\x24\x80\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\x80\0\0"s +
            std::string(0x8000, '\x80');
        package_.write("hum.wav", wave);
        package_.write("tune.wav", wave);
        Files::setPackageRoot(package_.path());
        // SDL reads the variable when audio starts, so it has to be set before openDevice. A
        // driver name that SDL does not know makes opening fail, which gives the silent run.
        setenv("SDL_AUDIODRIVER", hasDevice() ? "dummy" : "no-such-driver", 1);
        EXPECT_EQ(Audio::openDevice(), hasDevice());
    }
    ~AudioTest() override { Audio::shutDown(); }

    bool hasDevice() const { return GetParam(); }

    TemporaryFolder package_;
};

TEST_P(AudioTest, AnIdReachesItsOwnEffectAndNoLaterOne) {
    const int first = Audio::playEffect("hum.wav", true);
    Audio::stopEffect(first);
    const int second = Audio::playEffect("hum.wav", true);
    // The first id is stale by now; stopping or pausing by it must leave the second effect alone,
    // though both play the same file.
    Audio::stopEffect(first);
    Audio::pauseEffect(first);
    EXPECT_FALSE(Audio::isEffectPlaying(first));
    EXPECT_TRUE(Audio::isEffectPlaying(second));

    Audio::pauseEffect(second);
    Audio::enterBackground();
    Audio::enterForeground();
    EXPECT_FALSE(Audio::isEffectPlaying(second));
    Audio::resumeEffect(second);
    EXPECT_TRUE(Audio::isEffectPlaying(second));
    Audio::unloadEffect("hum.wav");
    EXPECT_FALSE(Audio::isEffectPlaying(second));
}

TEST_P(AudioTest, MusicIsReplacedPausedAndStoppedAndKeepsItsVolume) {
    Audio::clearHistory();
    Audio::setMusicVolume(0.7f);
    Audio::playMusic("hum.wav");
    Audio::pauseMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    Audio::playMusic("tune.wav");
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::musicFile(), "tune.wav");
    EXPECT_EQ(Audio::musicVolume(), 0.7f);
    Audio::stopMusic();
    Audio::resumeMusic();
    EXPECT_FALSE(Audio::isMusicPlaying());
    EXPECT_EQ(Audio::history(), (std::vector<std::string>{"hum.wav", "tune.wav"}));
}

TEST_P(AudioTest, AMissingFileIsReportedAndABrokenOneLoggedOnce) {
    int reports = 0;
    Log::setMissingContentWatcher([&](std::string_view) { ++reports; });
    EXPECT_EQ(Audio::playEffect(""), Audio::kNoEffect);
    EXPECT_EQ(Audio::playEffect("absent.ogg"), Audio::kNoEffect);
    Audio::playMusic("absent.mp3");
    // The watcher holds a reference to a local counter, so it has to go before the test returns.
    Log::setMissingContentWatcher(nullptr);
    // The empty name is not reported; the two absent files make the two reports.
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(Audio::isMusicPlaying());

    if (!hasDevice()) return;
    const LogCapture log;
    package_.write("broken.ogg", "not a sound at all");
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(Audio::playEffect("broken.ogg"), Audio::kNoEffect);
    EXPECT_TRUE(log.hasOneErrorAbout("broken.ogg"));
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool());

}  // namespace
}  // namespace engine
