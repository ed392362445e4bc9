#include <algorithm>

#include "pack/levels/Lays.h"

namespace pack::lays {
namespace {

using Cell = Sketch::Cell;

/// Rows whose cells from `first` to `last` are all free, in the rows that stay on screen, lowest first.
std::vector<int> freeRows(const Sketch& sketch, int first, int last) {
    std::vector<int> rows;
    for (int row = sketch.rows() - 1; row >= sketch.firstPlacedRow() + 2; --row) {
        if (sketch.isFreeBlock({row, first}, 1, last - first + 1)) rows.push_back(row);
    }
    return rows;
}

/// Whether pieces still pass down beside a run that ends before `col`: one that reached a hole or the gap between
/// two towers would cut the cells below it off from the entrances.
bool leavesAWayDown(const Sketch& sketch, int row, int col) {
    return !sketch.at({row, col}).hole && (row + 1 == sketch.rows() || !sketch.at({row + 1, col}).hole);
}

/// The rows where a run `length` long from each edge is free and leaves a way down beside it.
std::vector<int> rowsForRuns(const Sketch& sketch, int length) {
    std::vector<int> rows = freeRows(sketch, 0, length - 1);
    std::erase_if(rows, [&](int row) {
        return !sketch.isFreeBlock({row, sketch.cols() - length}, 1, length) || !leavesAWayDown(sketch, row, length);
    });
    return rows;
}

/// A thing with its head at the outer end of a run of cells, on both sides of a row, as long as it may be up to
/// `longest`; gives the corners of each.
std::vector<std::pair<Cell, Cell>> layRuns(Composition& level, const std::string& head, int longest) {
    Sketch& sketch = level.sketch;
    for (int length = std::min(longest, (sketch.cols() - 1) / 2); length >= 2; --length) {
        const std::vector<int> rows = rowsForRuns(sketch, length);
        if (rows.empty()) continue;
        const int row = rows[level.random.index(rows.size())];
        const Cell left{row, 0};
        const Cell right{row, sketch.cols() - 1};
        sketch.take({row, 0}, 1, length);
        sketch.take({row, sketch.cols() - length}, 1, length);
        sketch.at(left).element = head;
        sketch.at(right).element = head;
        return {{left, {row, length - 1}}, {right, {row, sketch.cols() - length}}};
    }
    return {};
}

std::string pathText(std::pair<Cell, Cell> run) {
    return cellName(run.first) + "|" + cellName(run.second);
}

}  // namespace

void animal(Composition& level, const Ingredient& ingredient) {
    // Along a row from the left edge to the right, with chests on its way that it picks up as paws bring it on.
    Sketch& sketch = level.sketch;
    const std::vector<int> rows = freeRows(sketch, 0, sketch.cols() - 1);
    if (rows.empty()) return;
    const int row = rows.front();
    sketch.take({row, 0}, 1, sketch.cols());
    sketch.at({row, 0}).element = "04";
    int chests = 0;
    for (const int col : {sketch.cols() / 2, sketch.cols() - 1}) {
        sketch.at({row, col}).element = "05";
        ++chests;
    }
    level.more.emplace_back(
        "a", Json(Json::Array{level.text(cellName({row, 0})), level.text(cellName({row, sketch.cols() - 1}))},
                  level.where()));
    level.lists["9"].emplace_back(
        Json::Members{
            {"Generators", Json(Json::Array{Json(Json::Members{{"Type", Json(std::int64_t{2}, level.where())},
                                                               {"Weight", Json(std::int64_t{10}, level.where())}},
                                                 level.where())},
                                level.where())}},
        level.where());
    level.used.insert("elements/3");
    level.addGoal("chest", chests, ingredient.movesEach * sketch.cols() / chests);
}

void sodas(Composition& level, const Ingredient& ingredient) {
    const int length = level.between(3, 4);
    int bottles = 0;
    for (const auto& run : layRuns(level, "32", length)) {
        const int cells = std::abs(run.second.col - run.first.col) + 1;
        std::string colors;
        for (int bottle = 0; bottle < 2 * cells - 1; ++bottle) colors += (bottle ? "|" : "") + level.color();
        level.addInfo(run.first, "6",
                      Json(Json::Members{{"1", level.text(pathText(run))}, {"2", level.text(colors)}}, level.where()));
        bottles += 2 * cells - 1;
    }
    level.addGoal("soda", bottles, ingredient.movesEach);
}

void hoses(Composition& level, const Ingredient& ingredient) {
    int hoses = 0;
    for (const auto& run : layRuns(level, "36", level.between(3, 4))) {
        level.addInfo(run.first, "9", Json(Json::Members{{"1", level.text(pathText(run))}}, level.where()));
        ++hoses;
    }
    level.addGoal("hose", hoses, ingredient.movesEach);
}

void spools(Composition& level, const Ingredient& ingredient) {
    // A spool winds in the threads of the four pieces round it.
    Sketch& sketch = level.sketch;
    std::vector<Cell> centres = sketch.leftCells([&sketch](Cell cell) {
        return cell.row > 2 && cell.col > 0 && 2 * (cell.col + 1) < sketch.cols() - 1 &&
               sketch.isFreeBlock({cell.row - 1, cell.col - 1}, 3, 3);
    });
    if (centres.empty()) return;
    const Cell centre = centres[level.random.index(centres.size())];
    const Cell threads[] = {{centre.row - 1, centre.col},
                            {centre.row, centre.col - 1},
                            {centre.row, centre.col + 1},
                            {centre.row + 1, centre.col}};
    for (const Cell spool : {centre, sketch.mirror(centre)}) {
        const bool isMirror = spool.col != centre.col;
        std::string tied;
        for (Cell thread : threads) {
            if (isMirror) thread = sketch.mirror(thread);
            sketch.at(thread).element = "190000";
            tied += (tied.empty() ? "" : "|") + cellName(thread);
        }
        sketch.at(spool).element = "0034";
        level.addInfo(spool, "8", level.text(tied));
    }
    level.used.insert("locks/9");
    level.addGoal("spool", 2, ingredient.movesEach);
}

void drinkSpawner(Composition& level, const Ingredient& ingredient) {
    // Two cells tall, in the middle of the top, over a board whose bottom lets drinks out.
    Sketch& sketch = level.sketch;
    const Cell cell{sketch.firstPlacedRow() + 2, (sketch.cols() - 1) / 2};
    if (!sketch.isFreeBlock(cell, 2, 1)) return;
    sketch.openExits();
    sketch.take(cell, 2, 1);
    sketch.at(cell).element = "24";
    const int drinks = level.between(2, 3);
    level.addInfo(cell, "4", Json(Json::Members{{"1", Json(std::int64_t{drinks}, level.where())}}, level.where()));
    level.addGoal("drink", drinks, ingredient.movesEach * sketch.rows() / 9.0);
}

}  // namespace pack::lays
