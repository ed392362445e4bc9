// The lucky wheel and the balloon by touch from the level map, through the driver: each run is a launch, and the end
// of its script a kill.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "app/user/VideoAdData.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "engine/system/Files.h"

#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

bool hasDialog(const std::string& out, const std::string& dialog) {
    return out.find("\"dialog\": \"" + dialog + "\"") != std::string::npos;
}

class WheelJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script) const {
        return drive(script, "--seed 1 --data " + folder_.path("data"));
    }

    const engine::TemporaryFolder folder_;
};

// Level 20 passed and left: the map's chain opens the wheel by itself, as a video is ready, after the day's bonus. The
// wheel takes no tap while it slides in, so the player waits for it to settle before tapping Watch.
constexpr char kToTheMap[] = "level 20\nback\nreach VideoSpinAlert 30\nwait 1\nstate\n";
constexpr char kSpinAndClaim[] = "tap Watch\nwait 9\ntap Claim\nwait 2\n";
constexpr int kDaysVideos = 10;

TEST_F(WheelJourney, FiveVideosFromTheMapPayTheJackpotOnceAndAKillKeepsWhatWasClaimed) {
    std::string script = kToTheMap;
    for (int video = 1; video <= 5; ++video) {
        script += kSpinAndClaim;
        script += "state\nclock +300\nwait 2\n";
    }
    script += "wait 2\ntap Claim\nwait 2\nstate\n";
    const ProgramRun first = launch(script);
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_TRUE(hasDialog(first.out.substr(0, first.out.find('\n', first.out.find("{\"scene\""))), "VideoSpinAlert"))
        << first.out;
    const int coins = stateNumber(first.out, "coins");
    // The jackpot alone pays 200 coins.
    EXPECT_GE(coins, 200);

    const ProgramRun second = launch("until MainMenuLayer\nwait 3\nstate\n");
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_EQ(stateNumber(second.out, "coins"), coins) << "nothing is lost or paid again";
}

TEST_F(WheelJourney, AnAbandonedVideoCountsNothingAndTheWheelOffersItAgain) {
    const std::string host = folder_.write("host.json", R"({"adverts": {"videos": ["skipped"]}})");
    const ProgramRun run = drive(std::string(kToTheMap) + "tap Watch\nwait 9\nstate\ntap Watch\nwait 1\nstate\n",
                                 "--seed 1 --host " + host + " --data " + folder_.path("data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(stateNumber(run.out, "coins"), 0);
    EXPECT_TRUE(hasDialog(run.out.substr(run.out.rfind("{\"scene\"")), "VideoSpinAlert"));
}

TEST_F(WheelJourney, APrizeLeftBeforeItsClaimIsOfferedAgainAtTheNextLaunchAndCountedThen) {
    // Under this chance the wheel stops on 20 coins; the player leaves as the prize shows, and the system ends the app.
    const std::string data = " --data " + folder_.path("data");
    const ProgramRun left = drive(std::string(kToTheMap) + "tap Watch\nwait 9\nbackground\n", "--seed 7" + data);
    ASSERT_EQ(left.status, 0) << left.errors;

    const ProgramRun back = drive(
        "until MainMenuLayer\nreach VideoSpinAlert 30\nwait 2\nstate\nliveops\ntap Claim\nwait 2\nstate\nliveops\n",
        "--seed 7 --time 2026-12-26T12:30:00Z" + data);
    ASSERT_EQ(back.status, 0) << back.errors;
    const std::vector<std::string> states = statesOf(back.out);
    ASSERT_EQ(states.size(), 2U) << back.out;
    EXPECT_TRUE(hasDialog(states[0], "VideoSpinAlert")) << states[0];
    EXPECT_EQ(stateNumber(states[0], "coins"), 0);
    EXPECT_EQ(stateNumber(states[1], "coins"), 20);
    const std::size_t claim = back.out.find(states[1]);
    EXPECT_NE(back.out.find(R"("spins": 0,)"), std::string::npos) << back.out;
    EXPECT_NE(back.out.find(R"("spins": 1,)", claim), std::string::npos) << "the video counts at the claim";
}

/// The map's wheel, opened by its button, turned for each video from the one after `watched` to the day's tenth, each
/// fifth paying the jackpot, and then what the player has.
std::string spinsToTheDaysLast(int watched) {
    std::string script = "until MainMenuLayer\nhome 30\ntap VideoSpinMenuItem\nuntil VideoSpinAlert 10\nwait 1\n";
    for (int video = watched + 1; video <= kDaysVideos; ++video) {
        script += kSpinAndClaim;
        if (video % kVideoSpinJackpotCount == 0) script += "wait 2\ntap Claim\nwait 2\n";
        script += "clock +300\nwait 2\n";
    }
    return script + "liveops\nstate\n";
}

/// Puts the time given as the wheel's last video in the main copy of the counters' file.
void setLastVideo(const std::string& data, const std::string& time) {
    const std::string path = data + "/Data/videoaddata.bin";
    bool read = false;
    const std::string json = VTKeyedArchiver::unarchiveStringWithFile(path, kGameEncryptKey, &read);
    ASSERT_TRUE(read);
    static const std::regex lastVideo(R"("5":\{"VTCK":"VTC","VTVK":\{"2":([-0-9.e+]+))");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(json, found, lastVideo)) << json;
    const std::string edited = found.prefix().str() + found.str().substr(0, found.position(1) - found.position()) +
                               time + found.suffix().str();
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(edited, path, kGameEncryptKey));
}

// Three of the day's videos watched, and the counters' file damaged on the disk: its last video in 2038 or in 1970,
// where its backup, written with it, holds this afternoon. The backup serves, and the day gives its other seven videos
// alone.
TEST_F(WheelJourney, ALastVideoThatOnlyAWrongClockWritesBesideItsBackupGivesTheDaysVideosOnce) {
    constexpr int kWatched = 3;
    std::string script = kToTheMap;
    for (int video = 1; video <= kWatched; ++video) script += std::string(kSpinAndClaim) + "clock +300\nwait 2\n";
    const ProgramRun first = launch(script + "home 30\nliveops\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_NE(first.out.find(R"("spins": 3,)"), std::string::npos) << first.out;
    // A launch that finishes the last commit, so that the file's edit is the disk's alone.
    ASSERT_EQ(drive("wait 2\n", "--seed 1 --time 2026-12-26T12:50:00Z --data " + folder_.path("data")).status, 0);

    const auto spinOn = [&](const std::string& lastVideo) {
        const std::string data = folder_.path(lastVideo);
        std::filesystem::copy(folder_.path("data"), data, std::filesystem::copy_options::recursive);
        if (lastVideo != "unedited") setLastVideo(data, lastVideo);
        return drive(spinsToTheDaysLast(kWatched), "--seed 1 --time 2026-12-26T13:00:00Z --data " + data);
    };
    const ProgramRun unedited = spinOn("unedited");
    ASSERT_EQ(unedited.status, 0) << unedited.errors;
    ASSERT_NE(unedited.out.find(R"("spins": 10,)"), std::string::npos) << unedited.out;
    for (const std::string lastVideo : {"2147483648", "1.5"}) {
        SCOPED_TRACE(lastVideo);
        const ProgramRun damaged = spinOn(lastVideo);
        ASSERT_EQ(damaged.status, 0) << damaged.errors;
        EXPECT_EQ(stateNumber(damaged.out, "coins"), stateNumber(unedited.out, "coins"));
        EXPECT_NE(damaged.out.find(R"("spins": 10,)"), std::string::npos) << damaged.out;
        const std::string log = engine::Files::readText(folder_.path(lastVideo) + "/errors.log").value_or("");
        EXPECT_EQ(occurrences(log, "torn"), 0u) << log;
        EXPECT_EQ(occurrences(log, "Data/videoaddata.bin is damaged"), 1u) << log;
        EXPECT_EQ(occurrences(log, "and its backup's is not); restored from its backup"), 1u) << log;
    }
}

}  // namespace
}  // namespace plumvale
