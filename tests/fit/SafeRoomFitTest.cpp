// The level's bottom bar and the race's strip under the start dialog, on a phone whose cutout and home bar take 120 and
// 60 of its 1280 pixels.

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <sstream>
#include <string>

#include "host/player/FitCheck.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

constexpr char kNotchedPhone[] = R"({"device": {"safeInsets": [60, 0, 0, 120]}})";
/// What the tree's whole points round off a box's edge by.
constexpr int kTreeRounding = 1;

/// The lines of the driver's output that name that kind of misfit.
std::string linesOf(const std::string& out, player::Misfit kind) {
    std::istringstream lines(out);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(player::describe(kind))) found += line + "\n";
    }
    return found;
}

/// The settings button, the boosters and their count badges stand as far above the home bar as they stand above the
/// bottom of a screen without one, and the bar's band still reaches down to the screen's bottom under them.
TEST(NotchedLevel, StandsItsBottomButtonsAboveTheHomeBar) {
    engine::TemporaryFolder folder;
    const std::string host = folder.write("host.json", kNotchedPhone);
    const ProgramRun run = drive("level 40\nwait 3\nfit\ntree\n", "--data " + folder.path("data") + " --host " + host);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(linesOf(run.out, player::Misfit::InUnsafeRoom), "");

    std::smatch band;
    ASSERT_TRUE(std::regex_search(run.out, band, std::regex(R"(GameBottomHubLayer \[-?\d+ (-?\d+) )"))) << run.out;
    EXPECT_LE(std::stoi(band[1]), 0) << "a gap of the scene shows under the bar";
}

/// A node's box in the driver's tree, in points: left, bottom, width and height.
std::array<int, 4> boxOf(const std::string& tree, const std::string& node) {
    std::smatch box;
    const std::regex line(node + R"( \[(-?\d+) (-?\d+) (-?\d+) (-?\d+)\])");
    if (!std::regex_search(tree, box, line)) return {};
    return {std::stoi(box[1]), std::stoi(box[2]), std::stoi(box[3]), std::stoi(box[4])};
}

/// At level 151 a race runs, and the start dialog's strip offers to join it: its Play stands above the home bar, its
/// picture still reaches down to the screen's bottom, and its top keeps off the dialog's panel.
TEST(NotchedLevel, StandsTheRaceStripAboveTheHomeBarAndUnderTheStartDialog) {
    engine::TemporaryFolder folder;
    const std::string host = folder.write("host.json", kNotchedPhone);
    const ProgramRun run =
        drive("level 151\nback\nuntil MainMenuLayer\nhome 60\ntap 151\nuntil RaceBoard\nwait 2\nfit\ntree\n",
              "--data " + folder.path("data") + " --host " + host);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(linesOf(run.out, player::Misfit::InUnsafeRoom), "");

    const auto [stripX, stripY, stripWidth, stripHeight] = boxOf(run.out, "RaceBoard");
    ASSERT_GT(stripHeight, 0) << run.out;
    const auto [pictureX, pictureY, pictureWidth, pictureHeight] =
        boxOf(run.out, R"("RaceChallenge/RaceBoardBg.webp")");
    ASSERT_GT(pictureHeight, 0) << run.out;
    EXPECT_LE(pictureY, 0) << "a gap of the map shows under the strip";
    const auto [panelX, panelY, panelWidth, panelHeight] = boxOf(run.out, R"("AlertBg/GameStartAlertBg_1.webp")");
    ASSERT_GT(panelHeight, 0) << run.out;
    EXPECT_LE(stripY + stripHeight, panelY + kTreeRounding) << "the strip's top lies on the dialog";
}

}  // namespace
}  // namespace plumvale
