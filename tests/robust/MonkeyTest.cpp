#include <gtest/gtest.h>

#include "robust/Journey.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

/// Where the monkey starts: the player that the first script makes, and the way from its next launch to the hub, which
/// the first round takes. The rounds' chances count from the seed.
struct Start {
    const char* name;
    int seed;
    const char* player;
    const char* toTheHub;
    /// The chance under which the first script makes the player.
    int makerSeed = 1;
};

// The unlimited levels open once the last level is won and their announcement is taken up.
constexpr char kPastTheLastLevel[] =
    "level 3050\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MainMenuLayer\n"
    "reach UnlimitedLevelOpenAlert 120\nwait 1\ntap Play\nuntil UnlimitedLevelsLayer\n";

const Start kStarts[] = {
    {"NewPlayer", 1, "level 1\n", ""},
    {"LevelMap", 30, "level 30\n", ""},
    {"LevelMapLater", 200, "level 200\n", ""},
    {"MergeBoard", 11, "level 30\n", "home 120\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\n"},
    {"Town", 12, "level 30\n", "home 120\ntap MergeCommon/button_town.png\nuntil TownLayer 10\n"},
    {"ChallengeLevels", 101, "level 151\n", "home 120\ntap ChallengeMenuItem\nuntil ChallengeLevelsLayer 10\n"},
    {"DreamLadder", 151, "level 151\n", "home 120\ntap DreamlandMenuItem\nuntil DreamlandLayer 10\n"},
    // The bot wins the last level under the maker's chance.
    {"UnlimitedLevels", 3050, kPastTheLastLevel, "home 120\ntap UnlimitedMenuItem\nuntil UnlimitedLevelsLayer 10\n", 4},
};

/// Plays like a monkey from a hub, then looks for the way back to play. Later rounds start wherever the launch opens.
class Monkey : public testing::TestWithParam<Start> {};

TEST_P(Monkey, NeverCrashesOrLeaksAndLeavesAWayBackToPlay) {
    // In rounds, as a player whose game is closed now and then and who comes back.
    constexpr int kRounds = 4;
    const int seconds = settingFromEnvironment("SOAK_MONKEY_SECONDS", 120) / kRounds;
    const engine::TemporaryFolder folder;
    const auto optionsFor = [&](int seed) {
        return " --seed " + std::to_string(seed) + " --data " + folder.path("data");
    };
    const ProgramRun made = runShell("./plumvale-drive" + optionsFor(GetParam().makerSeed), GetParam().player);
    ASSERT_EQ(made.status, 0) << made.errors;

    const int firstSeed = GetParam().seed;
    for (int round = 0; round < kRounds; ++round) {
        const ProgramRun run = runShell(
            "./plumvale-drive" + optionsFor(firstSeed + round),
            (round == 0 ? GetParam().toTheHub : "") + ("monkey " + std::to_string(seconds) + "\nhome 120\nstate\n"));
        EXPECT_EQ(run.status, 0) << "round " << round << ": " << run.errors;
    }
    const ProgramRun last = runShell("./plumvale-drive" + optionsFor(firstSeed), "home 120\nstate\n");
    EXPECT_EQ(last.status, 0) << last.errors;
    EXPECT_TRUE(lastProgress(last.out)) << last.out;
}

INSTANTIATE_TEST_SUITE_P(From, Monkey, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

}  // namespace
}  // namespace plumvale
