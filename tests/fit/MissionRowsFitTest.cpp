// The missions dialog's rows, each a label that ends with its count ("Neue Sterne zu gewinnen: 8"), in the languages
// whose labels run longest, at the shapes that show the dialog widest and narrowest.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace plumvale {
namespace {

/// A row's title as `tree` prints it: its text, which ends with a count, its height in points and its lines.
struct Title {
    std::string text;
    int height = 0;
    int lines = 0;
};

std::size_t indentOf(const std::string& line) {
    return line.find_first_not_of(' ');
}

/// The titles of the rows: the texts that end with a digit among the nodes under the missions' panel.
std::vector<Title> rowTitles(const std::string& tree) {
    std::istringstream lines(tree);
    const std::regex title(R"re(LabelExt "([^"]*\d)" \[-?\d+ -?\d+ \d+ (\d+)\])re");
    std::vector<Title> titles;
    std::size_t panel = std::string::npos;
    for (std::string line; std::getline(lines, line);) {
        if (panel == std::string::npos) {
            if (line.find("MissionPanel [") != std::string::npos) panel = indentOf(line);
            continue;
        }
        if (indentOf(line) <= panel) break;
        std::smatch found;
        if (std::regex_search(line, found, title)) {
            titles.push_back({found[1], std::stoi(found[2])});
        } else if (!titles.empty() && line.substr(indentOf(line)).starts_with("| ")) {
            ++titles.back().lines;
        }
    }
    // `tree` bars the lines of a text only where it takes more than one.
    for (Title& each : titles) each.lines = std::max(each.lines, 1);
    return titles;
}

struct Look {
    const char* language;
    const char* size;
};

class MissionRows : public testing::TestWithParam<Look> {};

/// Rows beside each other take one size, whether a title keeps to one line or takes two, so that no row reads larger
/// than the one under it; and a count that takes a line of its own is no part of any.
TEST_P(MissionRows, SetTheirTitlesAtOneSizeWithTheCountOnTheLabelsLastLine) {
    const Look look = GetParam();
    engine::TemporaryFolder folder;
    const ProgramRun run =
        drive("level 151\nback\nuntil MainMenuLayer\nhome 60\ntap MissionItem\nuntil MissionAlert\nwait 2\ntree\nfit\n",
              std::string("--language ") + look.language + " --size " + look.size + " --data " + folder.path("data"));
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<Title> titles = rowTitles(run.out);
    ASSERT_GE(titles.size(), 3u) << run.out;
    const auto lineHeight = [](const Title& each) { return each.height / each.lines; };
    const auto [smallest, largest] = std::ranges::minmax(titles, {}, lineHeight);
    EXPECT_LE(lineHeight(largest) - lineHeight(smallest), 1)
        << '"' << largest.text << "\" is set larger than \"" << smallest.text << '"';
    EXPECT_EQ(run.out.find("alone on a text's last line"), std::string::npos) << run.out;
}

constexpr Look kLooks[] = {{"de", "720x1280"}, {"de", "960x1280"}, {"fr", "720x1280"}, {"fr", "960x1280"},
                           {"pt", "720x1280"}, {"pt", "960x1280"}, {"ru", "720x1280"}, {"ru", "960x1280"}};

INSTANTIATE_TEST_SUITE_P(Languages, MissionRows, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<Look>& info) {
                             return std::string(info.param.language) + "_" + info.param.size;
                         });

}  // namespace
}  // namespace plumvale
