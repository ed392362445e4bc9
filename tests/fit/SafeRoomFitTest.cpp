// The level's bottom bar on a phone whose cutout and home bar take 120 and 60 of its 1280 pixels.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "host/player/FitCheck.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

constexpr char kNotchedPhone[] = R"({"device": {"safeInsets": [60, 0, 0, 120]}})";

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

}  // namespace
}  // namespace plumvale
