// The merge board through the driver: each run is a launch, and the end of its script a kill.

#include <gtest/gtest.h>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

class MergeJourney : public testing::Test {
protected:
    ProgramRun launch(const std::string& script) const {
        return drive(script, "--seed 1 --host " + host_ + " --data " + folder_.path("data"));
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

TEST_F(MergeJourney, APlayerOfTheMergeFirstGroupStartsOnTheBoard) {
    host_ = folder_.write("group.json", R"({"adverts": {"available": false}, "device": {"userGroup": 3}})");
    const ProgramRun first = launch("until MergeGameLayer 20\nwait 2\nstate\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_TRUE(isIn(first, "MergeGameLayer")) << first.out;
}

}  // namespace
}  // namespace plumvale
