// Lists that fill a notched phone's screen down to its foot, where the home bar takes 60 of its 1280 pixels.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

constexpr char kNotchedPhone[] = R"({"device": {"safeInsets": [60, 0, 0, 120]}})";
/// The home bar's 60 pixels in the points of a screen 480 wide.
constexpr int kHomeBarPoints = 40;

/// At rest the crown rush's lowest row, its counts and its crown's number included, stands above the home bar, while
/// the list's picture still runs down to the screen's foot under it.
TEST(HomeBarLists, TheCrownRushRestsItsLowestRowAboveTheHomeBar) {
    engine::TemporaryFolder folder;
    const std::string host = folder.write("host.json", kNotchedPhone);
    const ProgramRun run = drive(
        "level 151\nback\nuntil MainMenuLayer\nhome 60\ntap VaridAridMenuItem\nuntil VaridAridAlert\nwait 2\ntree\n",
        "--data " + folder.path("data") + " --host " + host);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::size_t dialog = run.out.find("VaridAridAlert [");
    ASSERT_NE(dialog, std::string::npos) << run.out;
    std::istringstream lines(run.out.substr(dialog));
    const std::regex text(R"re(VTLabel\w* "([^"]*)" \[-?\d+ (-?\d+) )re");
    const std::regex picture(R"("Alert/VaridAridAlert/VaridAridCellBg.webp" \[-?\d+ (-?\d+) )");
    int texts = 0;
    bool pictureSeen = false;
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        if (std::regex_search(line, found, text)) {
            ++texts;
            EXPECT_GE(std::stoi(found[2]), kHomeBarPoints) << found[1] << " stands on the home bar";
        } else if (std::regex_search(line, found, picture)) {
            pictureSeen = true;
            EXPECT_LE(std::stoi(found[1]), 0) << "a gap of the map shows under the list";
        }
    }
    EXPECT_GT(texts, 0);
    EXPECT_TRUE(pictureSeen);
}

/// The season pass's list, scrolled to its last rewards and come to rest there, keeps their cards above the home bar.
TEST(HomeBarLists, TheSeasonPassRestsItsLastRewardsAboveTheHomeBar) {
    engine::TemporaryFolder folder;
    const std::string host = folder.write("host.json", kNotchedPhone);
    std::string script = "level 151\nback\nuntil MainMenuLayer\nhome 60\ntap TreasureSeasonMenuItem\nwait 3\n";
    for (int drag = 0; drag < 5; ++drag) script += "drag 240 150 240 900\n";
    const ProgramRun run = drive(script + "wait 3\nfit\ntree\n", "--data " + folder.path("data") + " --host " + host);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out.find("home bar"), std::string::npos) << run.out.substr(0, run.out.find("\n  "));
    EXPECT_NE(run.out.find("TreasureSeasonRewardCellMenuItem ["), std::string::npos);
}

/// The coin store's list, scrolled to its end and come to rest there, closed and with more offers open, keeps its last
/// button and rows above the home bar, as the layout check reads them.
TEST(HomeBarLists, TheCoinStoreRestsItsEndAboveTheHomeBar) {
    engine::TemporaryFolder folder;
    const std::string host = folder.write("host.json", kNotchedPhone);
    const std::string toTheEnd = "drag 240 200 240 900\ndrag 240 200 240 900\ndrag 240 200 240 900\nwait 3\n";
    const ProgramRun run = drive(
        "level 151\nback\nuntil MainMenuLayer\nhome 60\ntap MainCoinPanel\nuntil CoinStoreAlert\n"
        "wait 2\n" +
            toTheEnd + "fit\ntap More offers\nwait 2\n" + toTheEnd + "fit\ntree\n",
        "--data " + folder.path("data") + " --host " + host);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out.find("home bar"), std::string::npos) << run.out.substr(0, run.out.find("CoinStoreAlert ["));
    // The rows that the button opens were shown.
    EXPECT_NE(run.out.find("\"$99.99\""), std::string::npos);
}

}  // namespace
}  // namespace plumvale
