#include "pack/levels/Playability.h"

#include <algorithm>
#include <map>
#include <set>

namespace pack {
namespace {

using Cell = LevelDraft::Cell;

constexpr int kFewestColors = 3;
constexpr int kMysteryBox = 18;
constexpr int kDrinkSpawner = 24;
constexpr int kBigFishBox = 54;
constexpr int kMostFish = 10;
constexpr int kGravityPart = 3;

bool anyCell(const LevelDraft& level, auto test) {
    return std::ranges::any_of(level.cells(), [&test](const auto& row) { return std::ranges::any_of(row, test); });
}

/// Whether a piece that starts there comes back to a cell that it has passed.
bool fallsForEver(const LevelDraft::Grid& cells, std::size_t row, std::size_t col) {
    // Down, left, up and right. A step off the board wraps round to a huge index.
    constexpr std::pair<int, int> kSteps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    std::set<std::pair<std::size_t, std::size_t>> passed;
    while (row < cells.size() && col < cells[row].size() && !cells[row][col].isHole()) {
        if (!passed.emplace(row, col).second) return true;
        const auto [rows, cols] = kSteps[cells[row][col].tilePart(kGravityPart) % std::size(kSteps)];
        row += rows;
        col += cols;
    }
    return false;
}

void checkGravity(const LevelDraft& level) {
    const LevelDraft::Grid& cells = level.cells();
    for (std::size_t row = 0; row < cells.size(); ++row) {
        for (std::size_t col = 0; col < cells[row].size(); ++col) {
            if (fallsForEver(cells, row, col)) level.source()["board"].items()[row].fail("gravity runs in a circle");
        }
    }
}

void checkColorGoals(const LevelDraft& level) {
    const Json colors = level.source()["colors"];
    for (const auto& [goal, count] : level.goals()) {
        const bool isColor = goal.size() == 1 && goal <= "6";
        if (isColor && (colors.isNull() ? "12345" : colors.text()).find(goal) == std::string::npos) {
            count.fail("the level has no pieces of this colour");
        }
    }
}

int countElements(const LevelDraft& level, int type) {
    int count = 0;
    for (const auto& row : level.cells()) count += static_cast<int>(std::ranges::count(row, type, &Cell::elementType));
    return count;
}

void checkElementGoals(const LevelDraft& level) {
    // Goals that count one for each element of a type: drinks, coconuts, cherries, chests, coloured boxes and crates.
    const std::map<std::string, int> kTypeOfGoal = {{"7", 1}, {"8", 12}, {"12", 15}, {"13", 5}, {"26", 41}, {"35", 11}};
    const Json more = level.source()["more"];
    const bool hasGenerators = !more.isNull() && !more["9"].isNull();
    if (hasGenerators || countElements(level, kMysteryBox) + countElements(level, kDrinkSpawner) > 0) return;

    for (const auto& [goal, count] : level.goals()) {
        if (kTypeOfGoal.contains(goal) && countElements(level, kTypeOfGoal.at(goal)) < count.integer()) {
            count.fail("the board holds fewer than this goal asks for");
        }
    }
}

}  // namespace

void checkPlayable(const LevelDraft& level) {
    const Json& source = level.source();
    if (level.goals().empty()) source.fail("a level needs a goal");
    if (!anyCell(level, [](const Cell& cell) { return cell.isEntrance(); })) source.fail("the board has no entrance");
    if (level.colorCount() < kFewestColors) source["colors"].fail("a level needs three colours");
    if (anyCell(level,
                [](const Cell& cell) { return cell.elementType() == kBigFishBox && cell.capacity() > kMostFish; })) {
        source.fail("a big fish box holds at most 10 fish");
    }
    checkGravity(level);
    checkColorGoals(level);
    checkElementGoals(level);
}

}  // namespace pack
