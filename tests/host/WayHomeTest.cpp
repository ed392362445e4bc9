#include <gtest/gtest.h>

#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// A level and the chance under which the bot wins it.
struct WonLevel {
    int level;
    int seed = 1;
};

/// The way home is the way a player who wants to go on takes: it never loses a level that it finds in play.
class WayHome : public testing::TestWithParam<WonLevel> {};

/// Levels of the package, each with other goals, that the bot wins. From the win of level 10 on, the map points out the
/// merge game first; the way home taps on past it and stays on the map.
constexpr WonLevel kWonLevels[] = {{10}, {15}, {20}, {33}, {40}, {46}, {50, 3}, {56}, {70}, {75}, {85}, {90}};

TEST_P(WayHome, FromTheMomentTheGoalsAreMetKeepsTheWinAndItsLives) {
    const auto [level, seed] = GetParam();
    // The bot stops as soon as the goals are booked, while the last pieces still fly to their counters.
    const ProgramRun run =
        drive("level " + std::to_string(level) + "\nautoplay\nhome 90\nstate\n", "--seed " + std::to_string(seed));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.out.starts_with("won\n")) << run.out;
    const std::string home = R"({"scene": "MainMenuLayer", "dialog": null, "level": )" + std::to_string(level + 1) +
                             R"(, "coins": 0, "lives": 5,)";
    EXPECT_NE(run.out.find(home), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, WayHome, testing::ValuesIn(kWonLevels));

/// A number that `state` or `liveops` prints, the first after `from`.
int valueIn(const std::string& out, const std::string& key, std::size_t from = 0) {
    const std::size_t at = out.find('"' + key + "\": ", from);
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + key.size() + 4));
}

/// A moment of the celebration of a win, and how the driver waits for it.
struct LeftWin {
    const char* moment;
    const char* wait;
};

class LeavingAWin : public testing::TestWithParam<LeftWin> {};

/// The app goes to the background, as a window does when it is closed, and the system ends it there.
TEST_P(LeavingAWin, KeepsTheWinItsStreakAndItsDepositAndCostsNoLife) {
    const engine::TemporaryFolder folder;
    const std::string data = " --data " + folder.path("data");
    // Two wins make a streak of two and fill the piggy bank a little; the third is left as it is won.
    const ProgramRun left =
        drive("level 33\nautoplay\nhome 90\nlevel 34\nautoplay\nhome 90\nliveops\nlevel 35\nautoplay\n" +
                  std::string(GetParam().wait) + "background\n",
              data.substr(1));
    ASSERT_EQ(left.status, 0) << left.errors;
    ASSERT_EQ(valueIn(left.out, "streak"), 2) << left.out;

    // Minutes later, while a life taken for the level would not yet be back.
    const ProgramRun back = drive("until MainMenuLayer\nstate\nliveops\n", "--time 2026-12-26T12:20:00Z" + data);
    ASSERT_EQ(back.status, 0) << back.errors;
    EXPECT_EQ(valueIn(back.out, "level"), 36) << back.out;
    EXPECT_EQ(valueIn(back.out, "lives"), 5) << back.out;
    EXPECT_EQ(valueIn(back.out, "streak"), 3) << back.out;
    EXPECT_GT(valueIn(back.out, "piggy"), valueIn(left.out, "piggy")) << back.out << left.out;
}

INSTANTIATE_TEST_SUITE_P(Moments, LeavingAWin,
                         testing::Values(LeftWin{"AsTheGoalsAreMet", ""},
                                         LeftWin{"InTheBanner", "until LevelCompletedAlert 30\n"},
                                         LeftWin{"InTheBonusTime", "until SkipBonusMenuItem 30\nwait 1\n"}),
                         [](const testing::TestParamInfo<LeftWin>& info) { return info.param.moment; });

TEST(LeavingAChallengeWin, InItsBannerKeepsTheStageWonItsEnergyAndPaysTheStagesChestOnce) {
    const engine::TemporaryFolder folder;
    const std::string data = " --data " + folder.path("data");
    // The challenge opens at the launch after the one that makes the player; under this chance the bot wins the first
    // stage's three levels, and the player leaves the last as it is won.
    const std::string chance = "--seed 3";
    ASSERT_EQ(drive("level 151\n", chance + data).status, 0);
    const std::string next = "until GameStartAlert 60\nwait 1\ntap Play\nwait 2\nautoplay\n";
    const ProgramRun left = drive(
        "home 60\ntap ChallengeMenuItem\nwait 3\ntap ChallengeLevelMenuItem/levelBg_2.png\nwait 2\ntap Play\n"
        "wait 2\nautoplay\n" +
            next + next + "until LevelCompletedAlert 30\nbackground\n",
        chance + " --time 2026-12-26T12:10:00Z" + data);
    ASSERT_EQ(left.status, 0) << left.errors;
    ASSERT_EQ(left.out, "won\nwon\nwon\n");

    // Charged as abandoned, the level would cost an energy and send the player back to the stage's first level, with
    // the chest still to win.
    const ProgramRun back = drive(
        "until MainMenuLayer\nhome 60\ntap ChallengeMenuItem\nuntil ClaimRewardsLayer 30\nwait 4\ntree\ntap Claim\n"
        "wait 3\nstate\n",
        chance + " --time 2026-12-26T12:20:00Z" + data);
    ASSERT_EQ(back.status, 0) << back.errors << back.out;
    EXPECT_EQ(occurrences(back.out, "ChallengeLevelsLayer/energy_1.png"), 3U) << "all the energy is left" << back.out;
    const int chestCoins = stateNumber(back.out, "coins");
    EXPECT_GT(chestCoins, 0) << back.out;

    const ProgramRun again = drive("until MainMenuLayer\nhome 60\ntap ChallengeMenuItem\nwait 5\nstate\n",
                                   chance + " --time 2026-12-26T12:30:00Z" + data);
    ASSERT_EQ(again.status, 0) << again.errors;
    EXPECT_EQ(lastState(again.out).find("ClaimRewardsLayer"), std::string::npos) << again.out;
    EXPECT_EQ(stateNumber(again.out, "coins"), chestCoins) << "the chest pays once";
}

TEST(WayHomeFromAQuitDialog, PlaysOn) {
    // At once, while the dialog still comes in and takes no back key.
    const ProgramRun run = drive("level 15\nmove\nback\nhome 30\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.out.find(R"({"scene": "GameLayer", "dialog": null, "level": 15, "coins": 0, "lives": 5,)"),
              std::string::npos)
        << run.out;
}

TEST(WayHomeFromAGift, TakesAGiftThatGoesOnAtATap) {
    const engine::TemporaryFolder folder;
    const std::string data = " --data " + folder.path("data");
    // The player leaves the game on the map, which records the day of the launch.
    const ProgramRun away = drive("level 40\nback\nuntil MainMenuLayer\nhome 30\nbackground\nwait 1\n", data);
    ASSERT_EQ(away.status, 0) << away.errors;

    // Back after a week, the map greets the player with a gift that has no buttons.
    const ProgramRun back = drive("until MainMenuLayer\nreach WelcomeBackAlert 60\nwait 2\nstate\nhome 30\nstate\n",
                                  "--time 2027-01-03T12:00:00Z" + data);
    ASSERT_EQ(back.status, 0) << back.errors;
    const std::size_t gift = back.out.find(R"("dialog": "WelcomeBackAlert")");
    ASSERT_NE(gift, std::string::npos) << back.out;
    const auto coinsIn = [](const std::string& state) {
        return std::stoi(state.substr(state.find(R"("coins": )") + 9));
    };
    const std::string home = back.out.substr(back.out.find('\n', gift));
    EXPECT_NE(home.find(R"("dialog": null)"), std::string::npos) << home;
    EXPECT_EQ(coinsIn(home), coinsIn(back.out.substr(gift)) + 500) << "the gift's coins, once";
}

TEST(WayHomeFromASpunWheel, TakesThePrizeWithTheOneButtonThatTakesATap) {
    const engine::TemporaryFolder folder;
    // While the prize shows, the wheel's close button and its spent Watch stand locked behind Claim. The sales that
    // open on the way draw from the chance: under this one the wheel stops on 20 coins.
    const ProgramRun run =
        drive("level 20\nback\nreach VideoSpinAlert 30\nwait 1\ntap Watch\nwait 9\nstate\nhome 30\nstate\n",
              "--seed 7 --data " + folder.path("data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::size_t home = run.out.find('\n', run.out.find(R"("dialog": "VideoSpinAlert")"));
    ASSERT_NE(home, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"scene": "MainMenuLayer", "dialog": null, "level": 20, "coins": 20,)", home),
              std::string::npos)
        << run.out;
}

TEST(MakingWay, LeavesThePopUpsInFrontOfADialogAndStopsAtIt) {
    // Back on the map after a win, the daily bonus comes before the next level's start dialog.
    const ProgramRun run = drive(
        "level 20\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\n"
        "until DailyBonusLayer\nreach GameStartAlert\nstate\nback\nreach PlayMenuItem\nstate\n"
        "reach GameSuccessLayer 5\n");
    EXPECT_NE(run.out.find(R"({"scene": "MainMenuLayer", "dialog": "GameStartAlert", "level": 21,)"), std::string::npos)
        << run.out;
    // A node of the hub is in front once the hub takes input.
    EXPECT_NE(run.out.find(R"({"scene": "MainMenuLayer", "dialog": null, "level": 21,)"), std::string::npos) << run.out;
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("no GameSuccessLayer came to the front"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace plumvale
