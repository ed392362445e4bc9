/*
 * Holds the levels derived from the game's real content to rules that no single level can show:
 * how often each kind returns, how neighbours differ, and what may share a cell. The suite derives
 * levels 101 to 3050 once and its tests only read them. A last test, apart from the suite,
 * compares the table of kinds with the one in the documentation, so changed content can fail here
 * without any change to code.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pack/frame/Plan.h"
#include "pack/levels/Derivation.h"
#include "pack/levels/KindsTable.h"
#include "pack/levels/LevelDraft.h"
#include "pack/levels/Tuning.h"

namespace pack {
namespace {

constexpr std::int64_t kFirstDerived = 101;
constexpr std::int64_t kLastLevel = 3050;
constexpr std::int64_t kLongestAbsence = 100;

/// The main levels past the hand-made ones, as the game's own content derives them.
class ShippedDerivations : public ::testing::Test {
protected:
    // Runs once for the whole suite, since deriving 2950 levels for each test would be slow.
    static void SetUpTestSuite() {
        const Sources sources(CONTENT_FOLDER);
        introductions_ = sources.readJson("levels/introductions.json");
        index_ = sources.readJson("levels/index.json");
        const Introductions kinds = Introductions::parse(introductions_);
        const TuningTable tuning = TuningTable::read(sources);
        for (std::int64_t number = kFirstDerived; number <= kLastLevel; ++number) {
            const int place = static_cast<int>(number);
            levels_.push_back(
                deriveLevel(tuning.recipe(std::to_string(number), number, place, difficultyOfLevel(number)), kinds));
        }
    }

    // Levels are stored in order from 101, so 101 is at index 0. The index is not checked: the
    // number must lie from kFirstDerived to kLastLevel.
    static const DerivedLevel& level(std::int64_t number) { return levels_[number - kFirstDerived]; }

    static inline Json introductions_;
    static inline Json index_;
    static inline std::vector<DerivedLevel> levels_;
};

TEST_F(ShippedDerivations, EveryKindComesBackWithinAHundredLevelsAndNeighboursDifferInTheirKinds) {
    for (const auto& [section, kinds] : introductions_.members()) {
        for (const auto& [key, introduced] : kinds.members()) {
            const std::string kind = section + "/" + key;
            // Counting starts at the level that introduces the kind, or at 100 if that is earlier.
            // A kind from level 40 must appear by level 200, one from level 500 by level 600.
            std::int64_t lastSeen = std::max<std::int64_t>(introduced.integer(), kFirstDerived - 1);
            for (std::int64_t number = lastSeen + 1; number <= kLastLevel; ++number) {
                if (!level(number).kinds.contains(kind)) continue;
                EXPECT_LE(number - lastSeen, kLongestAbsence) << kind << " is missing before level " << number;
                lastSeen = number;
            }
            // The loop measures only gaps that end with another appearance; this covers the
            // stretch up to the last level.
            EXPECT_LE(kLastLevel - lastSeen, kLongestAbsence) << kind << " is last seen at level " << lastSeen;
        }
    }
    for (std::int64_t number = kFirstDerived; number < kLastLevel; ++number)
        EXPECT_NE(level(number).kinds, level(number + 1).kinds) << number;
}

/// The cells of a level file's "row,col", or of "row,col,..." as a tarp writes them.
std::pair<std::size_t, std::size_t> cellOf(const std::string& text) {
    const std::size_t comma = text.find(',');
    // stoul() stops at the first character that is no digit, so whatever follows the second number
    // is ignored. The text must hold a comma.
    return {std::stoul(text), std::stoul(text.substr(comma + 1))};
}

TEST_F(ShippedDerivations, NothingStandsOnTheCellsOfALargeElementOrABlockAndInfoNamesAnElement) {
    // The two-by-two elements: peach and doughnut platters, boom boxes, shelves, sculptures and big fish boxes.
    const std::set<int> kLarge = {14, 35, 48, 51, 53, 54};
    for (std::int64_t number = kFirstDerived; number <= kLastLevel; ++number) {
        const Json file = LevelDraft(level(number).source, index_).levelFile();
        std::vector<std::vector<std::string>> elements;
        for (const Json& row : file["e"].items()) {
            // getline() yields no empty cell after a final comma, so one more is added: "12,,"
            // then gives three cells, not two.
            std::istringstream cells(row.text() + ",");
            auto& line = elements.emplace_back();
            for (std::string cell; std::getline(cells, cell, ',');) line.push_back(cell);
        }
        const auto elementAt = [&](std::pair<std::size_t, std::size_t> cell) {
            // at() throws for a cell outside the board, so a large element that hangs over the
            // edge fails the test instead of reading past the end.
            return elements.at(cell.first).at(cell.second);
        };
        for (std::size_t row = 0; row < elements.size(); ++row) {
            for (std::size_t col = 0; col < elements[row].size(); ++col) {
                // The kind is in the last two digits of the leading number: "51|1=4" gives 51. An
                // empty cell gives 0, which is not in the set.
                if (!kLarge.contains(std::atoi(elements[row][col].c_str()) % 100)) continue;
                // The element is written in its upper left cell; the other three that it covers
                // must be empty.
                for (const auto& other : {std::pair{row, col + 1}, {row + 1, col}, {row + 1, col + 1}})
                    EXPECT_EQ(elementAt(other), "")
                        << "level " << number << " at " << other.first << "," << other.second;
            }
        }
        for (const auto& [cell, info] : file["k"].members())
            EXPECT_NE(elementAt(cellOf(cell)), "") << "level " << number << ": info for an empty cell " << cell;
        for (const auto& [corner, tarp] : file["l"].members()) {
            std::istringstream cells(tarp.text());
            for (std::string cell; std::getline(cells, cell, '|');)
                EXPECT_EQ(elementAt(cellOf(cell)), "") << "level " << number << ": under the tarp at " << cell;
        }
    }
}

TEST(KindsTable, TheDocumentHoldsTheTableThatThePackerWritesAndItHasNoGaps) {
    const KindsTable table = kindsTable(Sources(CONTENT_FOLDER));
    EXPECT_EQ(table.gaps, 0) << table.text;
    // If the document cannot be opened, the text stays empty and the search below fails.
    std::ifstream document(std::string(DOCS_FOLDER) + "/levels.md");
    std::stringstream text;
    text << document.rdbuf();
    EXPECT_NE(text.str().find(table.text), std::string::npos) << "run: pack --kinds docs/levels.md";
}

}  // namespace
}  // namespace pack
