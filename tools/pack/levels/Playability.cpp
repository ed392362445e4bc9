/*
 * Stops at a level that cannot be played or that asks for more than its board can give.
 * checkPlayable looks first at the plain needs of a level, then runs one check for each group of
 * rules. The checks only read the draft and share no state, so their order decides just which
 * complaint comes first. Gravity is followed from cell to cell, goals are compared with counts
 * over the grid, and paths are spelled out into sets of cells by cellsOnPath. A complaint is
 * raised on the part of the source that it concerns.
 */
#include "pack/levels/Playability.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace pack {
namespace {

using Cell = LevelDraft::Cell;

// The messages in checkPlayable spell out this number and kMostFish, so constant and text have to
// change together.
constexpr int kFewestColors = 3;
constexpr int kMysteryBox = 18;
constexpr int kBubbleSpawner = 21;
constexpr int kBucket = 25;
constexpr int kHoneyJar = 40;
constexpr int kPlantSculpture = 53;
constexpr int kCarpetCover = 2;
constexpr int kWaterCover = 3;
constexpr int kGrassCover = 4;
constexpr int kDrinkSpawner = 24;
constexpr int kBigFishBox = 54;
constexpr int kMostFish = 10;
// Sketch::tileText writes the parts in this order: type, cover, top cover, gravity, generator.
// With the type at place 0, the cover is at 1 and gravity at 3.
constexpr int kGravityPart = 3;
constexpr int kCoverPart = 1;

// The kind keys of element info, and what they hold.
constexpr char kSodaInfo[] = "6";
constexpr char kHoseInfo[] = "9";
constexpr char kPathOfInfo[] = "1";
constexpr char kBottlesOfSoda[] = "2";

bool anyCell(const LevelDraft& level, auto test) {
    return std::ranges::any_of(level.cells(), [&test](const auto& row) { return std::ranges::any_of(row, test); });
}

/// Whether a piece that starts there comes back to a cell that it has passed.
bool fallsForEver(const LevelDraft::Grid& cells, std::size_t row, std::size_t col) {
    // Down, left, up and right. A step off the board wraps round to a huge index.
    constexpr std::pair<int, int> kSteps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    std::set<std::pair<std::size_t, std::size_t>> passed;
    // Stepping up from row 0 gives the largest index there is, which fails the first test before
    // cells[row] is read. Leaving the board or meeting a hole ends the fall, so neither counts as
    // a circle.
    while (row < cells.size() && col < cells[row].size() && !cells[row][col].isHole()) {
        // Each round either adds a new cell or returns, so the walk ends after at most as many
        // steps as the board has cells.
        if (!passed.emplace(row, col).second) return true;
        // A tile that leaves gravity out gives 0, which is down; 3 is right. If (2,1) points right
        // and (2,2) points left, a piece goes to (2,2) and back, and the second visit to (2,1)
        // gives the circle away.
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
            // Every cell is tried as a start, from the top row down. The row named is thus the
            // first from which a piece gets caught, and it may lie outside the circle itself.
            if (fallsForEver(cells, row, col)) level.source()["board"].items()[row].fail("gravity runs in a circle");
        }
    }
}

void checkColorGoals(const LevelDraft& level) {
    const Json colors = level.source()["colors"];
    for (const auto& [goal, count] : level.goals()) {
        // The length has to be tested as well, because strings compare character by character and
        // "12" also sorts before "6".
        const bool isColor = goal.size() == 1 && goal <= "6";
        // A level that names no colours counts as having 1 to 5, so a goal for "6" needs the
        // colours written out.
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

/// The cells of a path through its corner cells, "r,c|r,c|...".
std::set<std::pair<int, int>> cellsOnPath(const std::string& corners) {
    // Being a set, it counts a cell once even where two legs meet or cross. "2,1|2,3|4,3" gives
    // (2,1), (2,2), (2,3), (3,3) and (4,3), which is five cells.
    std::set<std::pair<int, int>> cells;
    std::optional<std::pair<int, int>> last;
    for (std::size_t start = 0; start <= corners.size();) {
        // After the last corner no bar is found, so end is the length of the text and start moves
        // past it, which ends the loop.
        const std::size_t end = std::min(corners.find('|', start), corners.size());
        const std::string corner = corners.substr(start, end - start);
        start = end + 1;
        const std::size_t comma = corner.find(',');
        // A part without a comma adds no cell, and the next leg still starts from the last real
        // corner.
        if (comma == std::string::npos) continue;
        const std::pair<int, int> cell{std::atoi(corner.c_str()), std::atoi(corner.c_str() + comma + 1)};
        // The first corner has none before it, so step equals cell and the loop does not run; a
        // path of one corner is one cell.
        for (std::pair<int, int> step = last.value_or(cell); step != cell;) {
            cells.insert(step);
            // The difference of the two comparisons is 1, 0 or -1, a step towards the corner. The
            // column stays put until the row has arrived.
            step.first += (cell.first > step.first) - (cell.first < step.first);
            if (step.first == cell.first) step.second += (cell.second > step.second) - (cell.second < step.second);
        }
        cells.insert(cell);
        last = cell;
    }
    return cells;
}

int partsOf(const std::string& text) {
    // "1|3|2" has two bars and so three parts. A text with nothing in it has no bars either, but
    // must count as no parts rather than one.
    return text.empty() ? 0 : static_cast<int>(std::ranges::count(text, '|')) + 1;
}

/// A soda of n cells holds 2n - 1 bottles, each of a colour; a hose reaches from its head to at least one more cell.
void checkPaths(const LevelDraft& level) {
    const Json more = level.source()["more"];
    if (more.isNull()) return;
    for (const auto& [cell, kinds] : more["k"].members()) {
        if (const Json soda = kinds[kSodaInfo]; !soda.isNull()) {
            // A soda without a path of its own covers just the cell that keys its info, and then
            // needs a single bottle.
            const int cells =
                static_cast<int>(cellsOnPath(soda[kPathOfInfo].isNull() ? cell : soda[kPathOfInfo].text()).size());
            // Surplus colours pass; only too few fail. A run of three cells needs 2 * 3 - 1 = 5,
            // the same number that lays::sodas writes for it.
            if (partsOf(soda[kBottlesOfSoda].isNull() ? "" : soda[kBottlesOfSoda].text()) < 2 * cells - 1)
                soda.fail("a soda of " + std::to_string(cells) + " cells needs the colours of " +
                          std::to_string(2 * cells - 1) + " bottles");
        }
        if (const Json hose = kinds[kHoseInfo]; !hose.isNull()) {
            // The cells must differ: a path that names the same cell twice still yields one, and
            // fails.
            if (hose[kPathOfInfo].isNull() || cellsOnPath(hose[kPathOfInfo].text()).size() < 2)
                hose.fail("a hose needs at least two cells");
        }
    }
}

/// A movable tile carries its own tile, and so travels over holes: it would bury a tile that it came to.
void checkMovableTiles(const LevelDraft& level) {
    const Json more = level.source()["more"];
    if (more.isNull() || more["j"].isNull()) return;
    for (const Json& tile : more["j"].items()) {
        const Json::Array& points = tile["Points"].items();
        // The points are joined into the form that cellsOnPath reads, so movable tiles, sodas and
        // hoses share one way of walking a path.
        std::string corners;
        for (const Json& point : points) corners += (corners.empty() ? "" : "|") + point.text();
        for (const auto& [row, col] : cellsOnPath(corners)) {
            // The set is sorted by row and column, so the start is known by its text and not by
            // coming first; it has to be written plainly, as "2,3". Without points the set is
            // empty and front is not reached.
            const bool isStart = points.front().text() == std::to_string(row) + "," + std::to_string(col);
            // This guards the lookup in the grid below, and lets a path run off the board.
            const bool onBoard = row >= 0 && static_cast<std::size_t>(row) < level.cells().size() && col >= 0 &&
                                 static_cast<std::size_t>(col) < level.cells()[row].size();
            if (!isStart && onBoard && !level.cells()[row][col].isHole())
                tile.fail("a movable tile travels over holes, past the cell that it starts on");
        }
    }
}

int countCells(const LevelDraft& level, auto test) {
    int count = 0;
    for (const auto& row : level.cells()) count += static_cast<int>(std::ranges::count_if(row, test));
    return count;
}

void checkElementGoals(const LevelDraft& level) {
    // Goals that count one for each element of a type: drinks, coconuts, cherries, chests, coloured boxes, chick
    // knights and crates.
    const std::map<std::string, int> kTypeOfGoal = {{"7", 1},   {"8", 12},  {"12", 15}, {"13", 5},
                                                    {"26", 41}, {"34", 56}, {"35", 11}};
    const Json more = level.source()["more"];
    const bool hasGenerators = !more.isNull() && !more["9"].isNull();
    // With one of these on the level, the count at the start no longer limits what a goal may ask
    // for, so the whole check is left out.
    if (hasGenerators || countElements(level, kMysteryBox) + countElements(level, kDrinkSpawner) > 0) return;

    for (const auto& [goal, count] : level.goals()) {
        // Two elements of type 5 fall short of a goal "13" that asks for 3, while more elements
        // than the goal needs are fine.
        if (kTypeOfGoal.contains(goal) && countElements(level, kTypeOfGoal.at(goal)) < count.integer()) {
            count.fail("the board holds fewer than this goal asks for");
        }
    }
}

/// Goals that count covers and bubbles, unless something on the board makes more of them.
void checkCoverGoals(const LevelDraft& level) {
    const Json more = level.source()["more"];
    const bool hasGenerators = !more.isNull() && !more["9"].isNull();
    const auto covered = [&level](int kind) {
        return countCells(level, [kind](const Cell& cell) { return cell.tilePart(kCoverPart) == kind; });
    };
    const int bubbles = countCells(level, &Cell::isInBubble);
    const int playable = countCells(level, [](const Cell& cell) { return !cell.isHole(); });
    struct Supply {
        const char* goal;
        int onBoard;
        /// What makes more of it as the level goes on.
        bool grows;
    };
    // Carpet can at most spread over the cells that it does not cover yet: 81 playable cells with
    // 3 carpeted allow a goal of 78. With neither carpet nor a honey jar there is nothing to
    // spread from, hence 0. The other goals count what lies on the board, unless grows lifts the
    // limit.
    const Supply kSupplies[] = {
        {"14", covered(kCarpetCover) > 0 || countElements(level, kHoneyJar) > 0 ? playable - covered(kCarpetCover) : 0,
         false},
        {"16", bubbles, hasGenerators || countElements(level, kBubbleSpawner) > 0},
        {"18", covered(kWaterCover), countElements(level, kBucket) > 0},
        {"32", covered(kGrassCover), countElements(level, kPlantSculpture) > 0},
    };
    for (const auto& [goal, count] : level.goals()) {
        for (const Supply& supply : kSupplies) {
            if (goal == supply.goal && !supply.grows && supply.onBoard < count.integer())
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
    checkCoverGoals(level);
    checkPaths(level);
    checkMovableTiles(level);
}

}  // namespace pack
