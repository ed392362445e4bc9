// The core loop by touch, through the driver: each run is a launch, and the end of its script a kill.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>

#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

namespace fs = std::filesystem;

/// A player who has no adverts to watch, so that each start dialog has one way to play.
class MapJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script, int seed = 1) const {
        return drive(script, "--seed " + std::to_string(seed) + " --host " + host_ + " --data " + folder_.path("data"));
    }

    /// The player's `count`-th return, three hours after the one before, when the hearts have filled up again. The bot
    /// takes new chances each time, as it would play a lost level differently.
    ProgramRun comeBack(const std::string& script, int count) const {
        const std::time_t when = kFirstDay + static_cast<std::time_t>(count) * 3 * 3600;
        return drive(script, "--seed " + std::to_string(count + 1) + " --time " + driverTime(when) + " --host " +
                                 host_ + " --data " + folder_.path("data"));
    }

    /// 2027-01-03, 00:00 UTC.
    static constexpr std::time_t kFirstDay = 1798934400;

    const engine::TemporaryFolder folder_;
    std::string host_ = folder_.write("host.json", R"({"adverts": {"available": false}})");
};

// The first launch plays level 1; from the stars on to the next level's start dialog the rest is the map's.
constexpr char kWinLevelOne[] =
    "until GameLayer\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\n"
    "until MainMenuLayer\n";

TEST_F(MapJourney, ThreeStarsFlyToTheChestAndTheMapGoesOnToLevelTwo) {
    std::string script = kWinLevelOne;
    for (int i = 0; i < 30; ++i) script += "wait 0.1\ntree\n";
    const ProgramRun first = launch(script + "wait 3\nstate\ntree\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    ASSERT_TRUE(first.out.starts_with("won\n"));

    // Three stars gather high above the stone, and three leave it for the top of the right column.
    const std::vector<Box> flying = boxesOf(first.out, "MainMenuLayer/star.png");
    EXPECT_TRUE(std::ranges::any_of(flying, [](const Box& star) { return star.midY() > 500; }));
    EXPECT_TRUE(std::ranges::any_of(flying, [](const Box& star) { return star.midX() > 420 && star.midY() > 550; }))
        << "no star reached the chest's place";
    EXPECT_EQ(
        lastState(first.out),
        R"({"scene": "MainMenuLayer", "dialog": "GameStartAlert", "level": 2, "coins": 0, "lives": 5, )"
        R"("maxLives": 5, "moves": 0, "score": 0, "pending": 0, "owed": 0, "boosters": 0, "chest": 1, "energy": 100, "cash": 0, )"
        R"("items": 57, "townLevel": 1, "townXP": 0, "albumClaimed": 0, "starChallengeBought": 0, "shelf": 0, "charges": 30, "bats": 0, "pinata": 0, "slots": 6, "bubbles": 0, "energyBoost": 0})");

    const std::string afterFlight = first.out.substr(first.out.rfind("{\"scene\""));
    EXPECT_EQ(boxesOf(afterFlight, "MainMenuLayer/star.png").size(), 0u) << "every star has landed";
    EXPECT_EQ(boxesOf(afterFlight, "CommonLevel/star.png").size(), 3u) << "level 1's stone shows its three stars";

    // The marker stands over level 2, on this launch and on the next, which opens the map there.
    const auto markerOverStone = [](const std::string& out) {
        const std::vector<Box> marker = boxesOf(out, "Profile/MapFrame/MapFrame_1.webp");
        if (marker.empty()) return false;
        return std::ranges::any_of(boxesOf(out, R"(VTLabelSpriteFrame "2)"), [&](const Box& number) {
            return std::abs(marker.back().midX() - number.midX()) < 30 && marker.back().y > number.y;
        });
    };
    EXPECT_TRUE(markerOverStone(afterFlight)) << afterFlight;
    // From the second launch on, the map greets the player with its pop-ups, which the player closes.
    const ProgramRun second = launch("until MainMenuLayer\nhome 30\nstate\ntree\n");
    EXPECT_NE(second.out.find(R"({"scene": "MainMenuLayer", "dialog": null, "level": 2,)"), std::string::npos)
        << second.out << second.errors;
    EXPECT_TRUE(markerOverStone(second.out));
}

TEST_F(MapJourney, WithoutALifeTheLifeStoreOpensAndTheClockRefillsTheHeart) {
    // Five levels quit after a move cost five lives. Back on the map, the player closes what pops up.
    const std::string lose =
        "until GameLayer\nmove\nback\nwait 1\ntap Quit\nwait 2\nback\nuntil MainMenuLayer\nhome 30\n";
    const std::string replay = "tap PlayMenuItem\nwait 1\ntap Play\n";
    std::string script = "level 20\n" + lose;
    for (int i = 1; i < 5; ++i) script += replay + lose;
    const ProgramRun run = launch(script +
                                  "state\ntap PlayMenuItem\nwait 1\nstate\nback\nwait 1\n"
                                  "clock +1800\nwait 1\nstate\ntree\nclock +7200\nwait 1\nstate\ntree\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(stateNumber(states[0], "lives"), 0);
    EXPECT_NE(states[1].find(R"("dialog": "LifeStoreAlert")"), std::string::npos) << states[1];
    EXPECT_EQ(stateNumber(states[2], "lives"), 1);
    EXPECT_EQ(stateNumber(states[3], "lives"), 5);

    // The heart of the top bar says as much.
    const std::size_t refilled = run.out.find(states[3]);
    const std::string oneLife = run.out.substr(run.out.find(states[2]), refilled);
    const std::regex heart(R"re("Common/icon_life.png" \[[^\n]*\n *LabelExt "([0-9]+)")re");
    std::smatch shown;
    ASSERT_TRUE(std::regex_search(oneLife, shown, heart));
    EXPECT_EQ(shown[1], "1");
    const std::string full = run.out.substr(refilled);
    ASSERT_TRUE(std::regex_search(full, shown, heart));
    EXPECT_EQ(shown[1], "5");
    EXPECT_NE(full.find(R"(LabelExt "Full")"), std::string::npos);
}

TEST_F(MapJourney, APurchaseLeftPendingByAKillIsCreditedOnTheMapOnce) {
    host_ = folder_.write("host.json", R"({"adverts": {"available": false}, "store": {"purchases": ["pending"]}})");
    // The player closes the map's other pop-ups; the one that credits a purchase comes before them.
    const std::string toMap = "until MainMenuLayer\nhome 30\n";
    const ProgramRun bought =
        launch("level 20\nback\n" + toMap + "tap Common/icon_coins_1.png\nwait 1\ntap $1.99\nwait 3\nstate\n");
    ASSERT_EQ(bought.status, 0) << bought.errors;
    ASSERT_NE(bought.out.find(R"("dialog": "CoinStoreAlert", "level": 20, "coins": 0,)"), std::string::npos);

    const ProgramRun credited = launch("until MainMenuLayer\nwait 3\nstate\n");
    EXPECT_EQ(
        lastState(credited.out),
        R"({"scene": "MainMenuLayer", "dialog": "PurchaseSuccessLayer", "level": 20, "coins": 1000, )"
        R"("lives": 5, "maxLives": 5, "moves": 0, "score": 0, "pending": 0, "owed": 0, "boosters": 18, "chest": 1, "energy": 100, "cash": 0, )"
        R"("items": 57, "townLevel": 1, "townXP": 0, "albumClaimed": 0, "starChallengeBought": 0, "shelf": 0, "charges": 30, "bats": 0, "pinata": 0, "slots": 6, "bubbles": 0, "energyBoost": 0})")
        << credited.errors;
    const ProgramRun again = launch(toMap + "state\n");
    EXPECT_NE(again.out.find(R"("dialog": null, "level": 20, "coins": 1000,)"), std::string::npos) << again.out;
}

/// The new player's journey through level thirty, played in legs, a case each, the second going on from where the
/// first came to: each plays on until the player is past its last level. CTest keeps the player between them in the
/// folder that `PLUMVALE_MAP_JOURNEY` names (tests/host/MapJourney.cmake); a leg run alone plays the one before itself.
class ByTouchAlone : public MapJourney, public testing::WithParamInterface<int> {
protected:
    /// Where the journey has come to: the launches after the first, and the level reached.
    struct Progress {
        int launches = 0;
        int level = 0;
    };

    static constexpr int kLegsLastLevel[] = {20, 30};
    static constexpr int kMostLaunches = 60;

    /// The map opens the next level's start dialog after each win, so a launch plays on until the bot loses. The
    /// player closes whatever else pops up on the map first, and at level 11 goes on past the map's tutorial of the
    /// merge game. A touch anywhere ends the start dialog's tutorial of the boosters.
    void playOn(Progress& progress, int lastLevel) const {
        const std::string playNext =
            "reach GameStartAlert 30\nwait 1\ntap 240 700\nwait 1\ntap Play\nuntil GameLayer\nautoplay\n"
            "until GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\nwait 5\nstate\n";
        while (progress.level <= lastLevel && progress.launches < kMostLaunches) {
            std::string script = "until MainMenuLayer 30\nhome 30\nstate\ntap PlayMenuItem\n";
            for (int i = 0; i < 5; ++i) script += playNext;
            const ProgramRun run = comeBack(script, ++progress.launches);
            progress.level = std::max(progress.level, stateNumber(run.out, "level"));
        }
    }

    static const char* keptFolder() { return std::getenv("PLUMVALE_MAP_JOURNEY"); }

    /// The player and where the journey has come to, for the next leg, in place of what an earlier run kept.
    void keep(const Progress& progress) const {
        if (!keptFolder()) return;
        const fs::path kept = keptFolder();
        fs::remove_all(kept);
        fs::create_directories(kept);
        fs::copy(folder_.path("data"), kept / "data", fs::copy_options::recursive);
        std::ofstream(kept / "progress") << progress.launches << ' ' << progress.level << '\n';
    }

    /// Goes on from where the leg before came to; false when it kept nothing whole.
    bool goOn(Progress& progress) const {
        const fs::path kept = keptFolder();
        std::ifstream where(kept / "progress");
        if (!(where >> progress.launches >> progress.level) || !fs::exists(kept / "data")) return false;
        fs::copy(kept / "data", folder_.path("data"), fs::copy_options::recursive);
        return true;
    }
};

TEST_P(ByTouchAlone, ANewPlayerPlaysThroughLevelThirty) {
    const int leg = GetParam();
    const bool goesOn = leg > 0 && keptFolder();
    Progress progress;
    if (goesOn) {
        ASSERT_TRUE(goOn(progress)) << "the leg before kept nothing whole";
    } else {
        const ProgramRun run = comeBack(std::string(kWinLevelOne) + "wait 1\nstate\n", 0);
        ASSERT_EQ(run.status, 0) << run.errors;
        progress.level = stateNumber(run.out, "level");
        ASSERT_EQ(progress.level, 2);
    }
    for (int each = goesOn ? leg : 0; each <= leg; ++each) playOn(progress, kLegsLastLevel[each]);
    EXPECT_GT(progress.level, kLegsLastLevel[leg]);
    if (leg + 1 < static_cast<int>(std::size(kLegsLastLevel))) return keep(progress);
    const ProgramRun last = comeBack("until MainMenuLayer 30\nwait 4\nstate\n", kMostLaunches + 1);
    EXPECT_NE(last.out.find(R"("scene": "MainMenuLayer")"), std::string::npos);
    EXPECT_EQ(stateNumber(last.out, "level"), progress.level);
}

INSTANTIATE_TEST_SUITE_P(MapJourney, ByTouchAlone, testing::Values(0, 1), [](const testing::TestParamInfo<int>& info) {
    return std::string(info.param == 0 ? "First" : "Second");
});

TEST_F(MapJourney, PastTheLastLevelTheUnlimitedLevelsOpenAndTheFifthWinBringsTheFirstGift) {
    // Without the offers, whose pop-ups would stand in the way of the play button.
    host_ = folder_.write("host.json",
                          R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})");
    const std::string playOne =
        "tap PlayMenuItem\nwait 2\ntap Play\nuntil GameLayer\nautoplay\n"
        "until GameSuccessLayer 60\nwait 4\ntap Next level\nuntil UnlimitedLevelsLayer\nwait 4\n";
    std::string script =
        "level 3050\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\n"
        "reach UnlimitedLevelOpenAlert\nwait 1\nstate\ntap Play\nuntil UnlimitedLevelsLayer\nwait 5\nstate\n";
    for (int level = 1; level <= 5; ++level) script += playOne + "state\n";
    // The chance under which the bot wins all six levels.
    constexpr int kSeed = 4;
    const ProgramRun run = launch(script + "wait 3\ntap Claim\nwait 6\nstate\n", kSeed);
    ASSERT_EQ(run.status, 0) << run.errors;

    const std::vector<std::string> states = statesOf(run.out);
    ASSERT_EQ(states.size(), 8u);
    // The map announces the new edition, whose Play leads there.
    EXPECT_NE(states[0].find(R"("dialog": "UnlimitedLevelOpenAlert")"), std::string::npos) << states[0];
    for (int won = 1; won < 6; ++won) {
        EXPECT_TRUE(states[won].starts_with(R"({"scene": "UnlimitedLevelsLayer", "dialog": null,)")) << states[won];
    }
    EXPECT_NE(states[6].find(R"("dialog": "ClaimRewardsLayer")"), std::string::npos) << states[6];
    // The gift's hundred coins are in, the sixth level has opened, and its start dialog comes by itself.
    EXPECT_NE(states[7].find(R"("dialog": "GameUnlimitedStartAlert")"), std::string::npos) << states[7];
    EXPECT_EQ(stateNumber(states[7], "coins"), stateNumber(states[6], "coins") + 100);
}

TEST_F(MapJourney, AtLevelOneHundredAndOneTheChallengeIsAnnouncedOnceAndALostLevelCostsEnergyUntilItComesBack) {
    host_ = folder_.write("host.json",
                          R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})");
    // What the map shows before it (the day's bonus, the race) is closed. Given up after a move, the level counts as
    // lost: one energy goes, and the stage starts again.
    const ProgramRun first = launch(
        "level 101\nback\nreach EventPosterAlert 30\nwait 1\nstate\ntree\ntap Play\nuntil "
        "ChallengeLevelsLayer\nwait 3\nstate\ntap 1\nwait 2\n"
        "state\ntap Play\nuntil ChallengeGameLayer\nwait 3\nmove\nback\nwait 2\ntap Quit\nuntil ChallengeLevelsLayer\n"
        "wait 3\nstate\ntree\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    const std::vector<std::string> states = statesOf(first.out);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_NE(states[0].find(R"("dialog": "EventPosterAlert")"), std::string::npos) << states[0];
    EXPECT_NE(first.out.find("SpriteExt \"MainMenuLayer/Button/button_challenge_1.png\""), std::string::npos);
    EXPECT_NE(first.out.find("LabelExt \"d\""), std::string::npos) << "four days less a moment";
    EXPECT_TRUE(states[1].starts_with(R"({"scene": "ChallengeLevelsLayer", "dialog": null,)")) << states[1];
    EXPECT_NE(states[2].find(R"("dialog": "GameStartAlert")"), std::string::npos) << states[2];
    EXPECT_TRUE(states[3].starts_with(R"({"scene": "ChallengeLevelsLayer", "dialog": null,)")) << states[3];
    const std::string afterLoss = first.out.substr(first.out.rfind("Scene ["));
    EXPECT_EQ(boxesOf(afterLoss, "ChallengeLevelsLayer/energy_1.png").size(), 2u);
    EXPECT_EQ(boxesOf(afterLoss, "ChallengeLevelsLayer/energy_2.png").size(), 1u);

    // Killed there and back ten minutes later: the point is still spent, and the edition is not announced again.
    const auto relaunchAt = [this](const std::string& time, int seed) {
        return drive("wait 8\nstate\nhome 20\ntap ChallengeMenuItem\nuntil ChallengeLevelsLayer\nwait 3\ntree\n",
                     "--seed " + std::to_string(seed) + " --time 2026-12-26T" + time + "Z --host " + host_ +
                         " --data " + folder_.path("data"));
    };
    const ProgramRun soon = relaunchAt("12:10:00", 2);
    ASSERT_EQ(soon.status, 0) << soon.errors;
    EXPECT_EQ(soon.out.find("EventPosterAlert"), std::string::npos) << soon.out;
    EXPECT_EQ(boxesOf(soon.out, "ChallengeLevelsLayer/energy_1.png").size(), 2u);
    // Half an hour after the loss, the game closed meanwhile, the point is back.
    const ProgramRun later = relaunchAt("12:40:00", 3);
    ASSERT_EQ(later.status, 0) << later.errors;
    EXPECT_EQ(boxesOf(later.out, "ChallengeLevelsLayer/energy_1.png").size(), 3u);
}

TEST_F(MapJourney, AtLevelOneHundredAndFiftyOneTheLadderIsAnnouncedAndExplainedOnceAndARunCostsOneEnergy) {
    host_ = folder_.write("host.json",
                          R"({"adverts": {"available": false}, "remoteConfig": {"iap_special_offer_enable": false}})");
    // The challenge's announcement comes first and is closed, then the season's. Step 1 costs the run's energy at Play,
    // and the level opens after its flight; given up after a move, the run is over and the next one pays again.
    const ProgramRun first = launch(
        "level 151\nback\nreach EventPosterAlert 30\nwait 1\ntap Common/button_close_1.png\nwait 2\n"
        "tap Common/button_close_1.png\nwait 2\nstate\ntree\n"
        "tap Play\nwait 3\nstate\nwait 1\ntap 240 300\nwait 1\nstate\ntap 1\nwait 2\nstate\ntap Play\nwait 0.5\n"
        "state\nuntil DreamlandGameLayer\nwait 3\nstate\nmove\nback\nwait 2\ntap Quit\nuntil DreamlandLayer\nwait 3\n"
        "state\ntree\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    const std::vector<std::string> states = statesOf(first.out);
    ASSERT_EQ(states.size(), 7u);
    EXPECT_NE(states[0].find(R"("dialog": "EventPosterAlert")"), std::string::npos) << states[0];
    EXPECT_NE(first.out.find("SpriteExt \"DreamlandLayer/DreamlandPoster.webp\""), std::string::npos);
    EXPECT_NE(first.out.find("SpriteExt \"MainMenuLayer/Button/button_dreamland_1.png\""), std::string::npos);
    EXPECT_TRUE(states[1].starts_with(R"({"scene": "DreamlandLayer", "dialog": "DreamlandHelpAlert",)")) << states[1];
    EXPECT_TRUE(states[2].starts_with(R"({"scene": "DreamlandLayer", "dialog": null,)")) << states[2];
    EXPECT_NE(states[3].find(R"("dialog": "DreamlandLevelStartAlert")"), std::string::npos) << states[3];
    EXPECT_NE(states[4].find(R"("dialog": "DreamlandLevelStartAlert")"), std::string::npos) << "not yet: " << states[4];
    EXPECT_TRUE(states[5].starts_with(R"({"scene": "DreamlandGameLayer",)")) << states[5];
    EXPECT_TRUE(states[6].starts_with(R"({"scene": "DreamlandLayer", "dialog": null,)")) << states[6];
    const std::string afterLoss = first.out.substr(first.out.rfind("Scene ["));
    EXPECT_EQ(boxesOf(afterLoss, "DreamlandLayer/icon_energy_1.png").size(), 2u);
    EXPECT_EQ(boxesOf(afterLoss, "DreamlandLayer/icon_energy_2.png").size(), 1u);
    EXPECT_EQ(boxesOf(afterLoss, "DreamlandLayer/giftBg.png").size(), 1u) << "step 1 is current again";

    // Killed there and back later: the energy is still spent, nothing is announced or explained again; eight hours
    // after the run began, the game closed meanwhile, it is back.
    const auto relaunchAt = [this](const std::string& time, int seed) {
        return drive("wait 8\nstate\nhome 20\ntap DreamlandMenuItem\nwait 4\nstate\ntree\n",
                     "--seed " + std::to_string(seed) + " --time 2026-12-26T" + time + "Z --host " + host_ +
                         " --data " + folder_.path("data"));
    };
    const ProgramRun soon = relaunchAt("13:00:00", 2);
    ASSERT_EQ(soon.status, 0) << soon.errors;
    EXPECT_EQ(soon.out.find("DreamlandPoster"), std::string::npos) << soon.out;
    EXPECT_TRUE(lastState(soon.out).starts_with(R"({"scene": "DreamlandLayer", "dialog": null,)")) << soon.out;
    EXPECT_EQ(boxesOf(soon.out, "DreamlandLayer/icon_energy_1.png").size(), 2u);
    const ProgramRun later = relaunchAt("20:05:00", 3);
    ASSERT_EQ(later.status, 0) << later.errors;
    EXPECT_EQ(boxesOf(later.out, "DreamlandLayer/icon_energy_1.png").size(), 3u);
}

}  // namespace
}  // namespace plumvale
