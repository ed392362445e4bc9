#include <algorithm>

#include "pack/levels/Lays.h"

namespace pack::lays {
namespace {

using Cell = Sketch::Cell;
using Spot = Sketch::Spot;

/// The generators that a feeding entrance may have, by the kind that they drop: its type, the goal that counts what
/// it drops and the element that the goal needs on the board.
struct Feed {
    int type;
    const char* goal;
    KindKey kind;
};
constexpr Feed kFeeds[] = {
    {3, "coconut", {"elements", "12"}}, {20, "rabbit", {"elements", "30"}}, {15, "jar", {"elements", "22"}},
    {30, "dice", {"elements", "43"}},   {35, "knight", {"elements", "56"}},
};
constexpr char kFeedingGenerator[] = "2";
/// Under the entrances, two rows of keys and a row to fall through.
constexpr int kRowsAboveACoffer = 4;

Json number(const Composition& level, int value) {
    return {std::int64_t{value}, level.where()};
}

/// The middle columns of a block `width` wide, and its left edge.
int middleBlock(const Sketch& sketch, int width) {
    return (sketch.cols() - width) / 2;
}

/// A width that sits in the middle of the board, mirrored: odd on an odd board.
int centredWidth(const Sketch& sketch, int odd) {
    return sketch.cols() % 2 == 1 ? odd : odd + 1;
}

/// A row in the lower half where both blocks, from each edge `length` long, are free; -1 if there is none.
int rowWithEdges(Composition& level, int length) {
    const Sketch& sketch = level.sketch;
    std::vector<int> rows;
    for (int row = std::max(sketch.firstPlacedRow() + 2, sketch.rows() / 2); row < sketch.rows(); ++row) {
        if (sketch.isFreeBlock({row, 0}, 1, length) && sketch.isFreeBlock({row, sketch.cols() - length}, 1, length))
            rows.push_back(row);
    }
    return rows.empty() ? -1 : rows[level.random.index(rows.size())];
}

/// The inner cells of the blocks from each edge, `length` long, on a row and below it.
std::vector<Cell> cellsUnderPath(const Sketch& sketch, int row, int length) {
    std::vector<Cell> cells;
    for (int below = row; below < sketch.rows(); ++below) {
        for (int col = 1; col < length; ++col) {
            cells.push_back({below, col});
            cells.push_back(sketch.mirror({below, col}));
        }
    }
    return cells;
}

/// The lowest row in the lower half where both blocks, from each edge `length` long, are free and have nothing below
/// their inner cells but free cells or holes; -1 if there is none. Pieces could not reach those cells past the holes
/// that a movable tile travels over, so they become holes too.
int lowestRowOverHoles(const Sketch& sketch, int length) {
    const auto fits = [&sketch, length](int row) {
        if (!sketch.isFreeBlock({row, 0}, 1, length) || !sketch.isFreeBlock({row, sketch.cols() - length}, 1, length))
            return false;
        return std::ranges::all_of(cellsUnderPath(sketch, row, length),
                                   [&sketch](Cell cell) { return sketch.at(cell).hole || sketch.at(cell).isFree(); });
    };
    for (int row = sketch.rows() - 1; row >= std::max(sketch.firstPlacedRow() + 2, sketch.rows() / 2); --row) {
        if (fits(row)) return row;
    }
    return -1;
}

/// The top left of a free block in the middle of the lower half, at least `below` rows under the top of the screen; a
/// row of -1 if there is none.
Cell middleCorner(Composition& level, int rows, int width, int below = 2) {
    const Sketch& sketch = level.sketch;
    std::vector<Cell> corners;
    for (int row = std::max(sketch.firstPlacedRow() + below, sketch.rows() / 2 - 1); row + rows <= sketch.rows();
         ++row) {
        if (sketch.isFreeBlock({row, middleBlock(sketch, width)}, rows, width))
            corners.push_back({row, middleBlock(sketch, width)});
    }
    return corners.empty() ? Cell{-1, 0} : corners[level.random.index(corners.size())];
}

}  // namespace

void portals(Composition& level, const Ingredient&) {
    // A row of holes across the middle, which pieces pass through.
    Sketch& sketch = level.sketch;
    const int gap = std::min(sketch.firstPlacedRow() + level.between(3, 5), sketch.rows() - 3);
    for (int col = 1; col + 1 < sketch.cols(); ++col) {
        const Cell above{gap - 1, col};
        const Cell below{gap + 1, col};
        if (!sketch.at(above).isFree() || !sketch.at({gap, col}).isFree() || !sketch.at(below).isFree()) continue;
        sketch.at({gap, col}).hole = true;
        level.lists["m"].emplace_back(cellName(above) + "|" + cellName(below), level.where());
    }
}

void pipes(Composition& level, const Ingredient&) {
    // Two walls down the board, a third of the way in from each side.
    Sketch& sketch = level.sketch;
    const int first = sketch.firstPlacedRow() + level.between(2, 4);
    const std::string pipe = "1" + std::to_string(level.strength(2));
    for (int row = first; row < sketch.rows(); ++row) {
        for (const int col : {sketch.cols() / 3, sketch.cols() - sketch.cols() / 3}) {
            if (!sketch.at({row, col}).hole && !sketch.at({row, col - 1}).hole) level.addWall({row, col}, pipe, true);
        }
    }
}

void ropes(Composition& level, const Ingredient&) {
    // Across the board, over a row in its lower half.
    Sketch& sketch = level.sketch;
    const int row = sketch.rows() - 1 - level.between(2, 3);
    const std::string rope = "2" + std::to_string(level.strength(2));
    for (int col = 0; col < sketch.cols(); ++col) {
        if (!sketch.at({row, col}).hole && !sketch.at({row - 1, col}).hole) level.addWall({row, col}, rope, false);
    }
}

void louvers(Composition& level, const Ingredient&) {
    // From each edge towards the middle.
    Sketch& sketch = level.sketch;
    const int length = (sketch.cols() - 1) / 2;
    const int row = rowWithEdges(level, length);
    if (row < 0) return;
    const std::string type = std::to_string(level.strength(2)) + "_" + std::to_string(length) + "_";
    level.byCell["h"].emplace_back(cellName({row, 0}), level.text(type + "4"));
    level.byCell["h"].emplace_back(cellName({row, sketch.cols() - 1}), level.text(type + "2"));
    sketch.take({row, 0}, 1, length);
    sketch.take({row, sketch.cols() - length}, 1, length);
}

void tarp(Composition& level, const Ingredient&) {
    // Two rows in the middle, tied down along its top edge.
    Sketch& sketch = level.sketch;
    const int width = centredWidth(sketch, 3);
    const Cell corner = middleCorner(level, 2, width);
    if (corner.row < 0) return;
    std::string cells;
    for (int row = corner.row; row < corner.row + 2; ++row) {
        for (int col = corner.col; col < corner.col + width; ++col) {
            cells += (cells.empty() ? "" : "|") + cellName({row, col}) + (row == corner.row ? ",11" : "");
        }
    }
    sketch.take(corner, 2, width);
    level.byCell["l"].emplace_back(cellName(corner), level.text(cells));
}

void blanket(Composition& level, const Ingredient& ingredient) {
    // Over the middle of the board, until it has gathered enough of one colour.
    Sketch& sketch = level.sketch;
    const int width = centredWidth(sketch, 3);
    const Cell corner = middleCorner(level, 3, width);
    if (corner.row < 0) return;
    const int count = level.growing(10, 18);
    sketch.take(corner, 3, width);
    level.byCell["g"].emplace_back(
        cellName(corner), level.text(std::to_string(count) + "_" + level.color() + "_" + std::to_string(width) + "_3"));
    level.work += count * ingredient.movesEach;
}

void movableTiles(Composition& level, const Ingredient&) {
    // A tile on each side of a low row that slides to the middle and back, over holes: it carries its own tile, and
    // would bury one that it came to.
    Sketch& sketch = level.sketch;
    const int length = (sketch.cols() - 1) / 2;
    const int row = lowestRowOverHoles(sketch, length);
    if (row < 0) return;
    for (const Cell cell : cellsUnderPath(sketch, row, length)) sketch.at(cell).hole = true;
    for (const auto& [from, to] : {std::pair{0, length - 1}, {sketch.cols() - 1, sketch.cols() - length}}) {
        level.lists["j"].emplace_back(
            Json::Members{
                {"Speed", number(level, 1)},
                {"Points",
                 Json(Json::Array{level.text(cellName({row, from})), level.text(cellName({row, to}))}, level.where())}},
            level.where());
    }
    sketch.take({row, 0}, 1, 1);
    sketch.take({row, sketch.cols() - 1}, 1, 1);
}

void coffer(Composition& level, const Ingredient& ingredient) {
    // Two rows in the middle, with a lock that the keys on the board open.
    Sketch& sketch = level.sketch;
    const int width = centredWidth(sketch, 3);
    // With room above it for the keys, which fall to it.
    const Cell corner = middleCorner(level, 2, width, kRowsAboveACoffer);
    if (corner.row < 0) return;
    const int keys = sketch.scatter(level.between(1, 2), &Spot::element, "150", level.random,
                                    [&corner](Cell cell) { return cell.row < corner.row - 1; });
    if (keys == 0) return;
    sketch.take(corner, 2, width);
    std::string cells;
    for (int row = corner.row; row < corner.row + 2; ++row) {
        for (int col = corner.col; col < corner.col + width; ++col)
            cells += (cells.empty() ? "" : "|") + cellName({row, col});
    }
    const Cell lock{corner.row, corner.col + width / 2};
    level.lists["r"].emplace_back(
        std::to_string(lock.row) + "#" + std::to_string(lock.col) + "#" + std::to_string(keys) + "#" + cells,
        level.where());
    level.used.insert("elements/50");
    level.work += keys * ingredient.movesEach;
}

void generator(Composition& level, const Ingredient& ingredient) {
    // The middle entrance drops a kind that the goal asks for.
    std::vector<const Feed*> feeds;
    for (const Feed& feed : kFeeds) {
        if (level.knows(feed.kind)) feeds.push_back(&feed);
    }
    Sketch& sketch = level.sketch;
    const int col = sketch.cols() / 2;
    int row = 0;
    while (row < sketch.rows() && !sketch.at({row, col}).entrance) ++row;
    if (feeds.empty() || row == sketch.rows()) return;
    const Feed& feed = *feeds[level.random.index(feeds.size())];
    const int count = level.growing(6, 12);
    sketch.at({row, col}).generator = kFeedingGenerator;
    level.lists["9"].emplace_back(
        Json::Members{{"SpawnID", number(level, 2)},
                      {"Generators", Json(Json::Array{Json(Json::Members{{"Type", number(level, feed.type)},
                                                                         {"Weight", number(level, 20)},
                                                                         {"Value", number(level, 1)},
                                                                         {"SpawnCount", number(level, count)}},
                                                           level.where())},
                                          level.where())}},
        level.where());
    level.used.insert(std::string(feed.kind.section) + "/" + feed.kind.key);
    level.addGoal(feed.goal, count, ingredient.movesEach);
}

void popsicles(Composition& level, const Ingredient& ingredient) {
    // Standing upright under ice, which the matches over them break.
    Sketch& sketch = level.sketch;
    std::vector<Cell> tops = sketch.leftCells([&sketch](Cell cell) {
        return cell.row > 2 && 2 * cell.col + 1 < sketch.cols() - 1 && sketch.isFreeBlock(cell, 2, 1);
    });
    level.random.shuffle(tops);
    int count = 0;
    for (int pairs = level.between(1, 2); pairs > 0 && !tops.empty(); tops.pop_back()) {
        const Cell top = tops.back();
        const Cell other = sketch.mirror(top);
        if (!sketch.isFreeBlock(top, 2, 1) || !sketch.isFreeBlock(other, 2, 1)) continue;
        for (const Cell each : {top, other}) {
            sketch.at(each).cover = "1_1";
            sketch.at({each.row + 1, each.col}).cover = "1_1";
            level.byCell["f"].emplace_back(cellName(each), level.text("1_1"));
            count += 1;
        }
        --pairs;
    }
    level.addGoal("popsicle", count, ingredient.movesEach);
}

}  // namespace pack::lays
