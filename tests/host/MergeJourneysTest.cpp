// The merge board through the driver: each run is a launch, and the end of its script a kill.

#include <gtest/gtest.h>

#include <sstream>

#include "support/DriverOutput.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// What the first order pays, which the first tutorial hands in.
constexpr int kFirstOrderCash = 4;

class MergeJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script) const {
        return drive(script, "--seed 1 --host " + host_ + " --data " + folder_.path("data"));
    }

    /// The value of a number in the state line that starts there.
    static int stateNumberAt(const std::string& out, std::size_t line, const std::string& key) {
        const std::size_t at = out.find("\"" + key + "\": ", line);
        return at == std::string::npos ? -1 : std::stoi(out.substr(at + key.size() + 4));
    }

    /// A tile of a `merge` printout.
    static std::string tileOf(const std::string& board, int row, int col) {
        std::istringstream rows(board);
        std::string line;
        for (int skipped = 0; skipped <= row; ++skipped) std::getline(rows, line);
        std::istringstream tiles(line);
        std::string tile;
        for (int skipped = 0; skipped <= col; ++skipped) std::getline(tiles, tile, ',');
        return tile;
    }

    static bool isIn(const ProgramRun& run, const std::string& scene) {
        return run.out.find(R"({"scene": ")" + scene + "\"") != std::string::npos;
    }

    /// The nine lines of the last `merge`.
    static std::string lastBoard(const std::string& out) {
        const std::size_t end = out.rfind("\n{\"scene\"");
        if (end == std::string::npos) return {};
        std::size_t start = end;
        for (int line = 0; line < 9; ++line) {
            start = start == 0 ? std::string::npos : out.rfind('\n', start - 1);
            if (start == std::string::npos) break;
        }
        const std::size_t first = start == std::string::npos ? 0 : start + 1;
        return out.substr(first, end - first + 1);
    }

    const engine::TemporaryFolder folder_;
    std::string host_ = folder_.write("host.json", R"({"adverts": {"available": false}})");
};

TEST_F(MergeJourney, TheMapsButtonOpensTheBoardOnItsTutorialAndAKillMeanwhileLosesNothing) {
    const ProgramRun opened = launch(
        "level 12\nautoplay\nwait 5\nhome 60\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\nwait 2\n"
        "until MergeGuideLayer 5\nmerge\nstate\n");
    ASSERT_EQ(opened.status, 0) << opened.errors;
    ASSERT_TRUE(isIn(opened, "MergeGameLayer")) << opened.out;
    const std::string board = lastBoard(opened.out);
    ASSERT_FALSE(board.empty());

    // The tutorial starts again, on the board as it was.
    const ProgramRun relaunched = launch(
        "home 30\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\nuntil MergeGuideLayer 5\nmerge\nstate\n");
    ASSERT_EQ(relaunched.status, 0) << relaunched.errors;
    EXPECT_EQ(lastBoard(relaunched.out), board);
}

TEST_F(MergeJourney, APlayerWhoFollowsTheTutorialsFromTheMapLearnsTheBoardAndGoesHome) {
    // Level 10 won, the map points out the merge game at 11; its button opens the board on the board's own tutorial.
    const ProgramRun taught = launch(
        "level 10\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MergeGuideLayer 30\n"
        "guide 90\nstate\nmerge\nback\nhome 30\nstate\n");
    ASSERT_EQ(taught.status, 0) << taught.errors;
    ASSERT_TRUE(taught.out.starts_with("won\n"));
    const std::size_t onBoard = taught.out.find(R"({"scene": "MergeGameLayer", "dialog": null, "level": 11,)");
    ASSERT_NE(onBoard, std::string::npos) << taught.out;
    // The two free fruit merged into one of level 2, which the first order took for its cash, and the orchard's two
    // taps cost their energy.
    const std::string board = taught.out.substr(taught.out.find('\n', onBoard) + 1);
    EXPECT_EQ(tileOf(board, 4, 2), "") << board;
    EXPECT_EQ(tileOf(board, 5, 2), "") << board;
    EXPECT_EQ(stateNumberAt(taught.out, onBoard, "energy"), 98);
    EXPECT_EQ(stateNumberAt(taught.out, onBoard, "cash"), kFirstOrderCash);
    // Back on the map, level 11's start dialog waits for the player, and the way home closes it.
    EXPECT_NE(taught.out.rfind(R"({"scene": "MainMenuLayer", "dialog": null, "level": 11, "coins": 0, "lives": 5,)"),
              std::string::npos)
        << taught.out;

    // Both tutorials are done: neither the map nor the board shows one again. The day's bonus, which the kill at the
    // end of the first launch left unseen, is closed on the way.
    const ProgramRun again = launch(
        "until MainMenuLayer 30\nwait 6\ntree\nhome 30\ntree\ntap MergeCommon/button_merge.png\n"
        "until MergeGameLayer 10\nwait 6\ntree\nstate\n");
    ASSERT_EQ(again.status, 0) << again.errors;
    EXPECT_TRUE(isIn(again, "MergeGameLayer")) << again.out;
    EXPECT_EQ(again.out.find("MergeGuideLayer"), std::string::npos) << again.out;
}

TEST_F(MergeJourney, AKillRightAfterTheFirstTutorialKeepsWhatItTaught) {
    const ProgramRun taught = launch(
        "level 10\nautoplay\nuntil GameSuccessLayer 60\nwait 4\ntap Next level\nuntil MergeGuideLayer 30\nguide 90\n");
    ASSERT_EQ(taught.status, 0) << taught.errors;

    const ProgramRun again = launch(
        "until MainMenuLayer 30\nhome 30\ntap MergeCommon/button_merge.png\nuntil MergeGameLayer 10\nwait 2\n"
        "merge\nstate\n");
    ASSERT_EQ(again.status, 0) << again.errors;
    const std::string board = lastBoard(again.out);
    EXPECT_EQ(tileOf(board, 4, 2), "") << again.out;
    EXPECT_EQ(tileOf(board, 5, 2), "") << again.out;
    EXPECT_EQ(stateNumber(again.out, "cash"), kFirstOrderCash) << again.out;
    EXPECT_EQ(again.out.find("MergeGuideLayer"), std::string::npos) << again.out;
}

TEST_F(MergeJourney, APlayerOfTheMergeFirstGroupStartsOnTheBoard) {
    host_ = folder_.write("group.json", R"({"adverts": {"available": false}, "device": {"userGroup": 3}})");
    const ProgramRun first = launch("until MergeGameLayer 20\nwait 2\nstate\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_TRUE(isIn(first, "MergeGameLayer")) << first.out;
}

}  // namespace
}  // namespace plumvale
