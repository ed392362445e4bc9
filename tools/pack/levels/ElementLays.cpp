#include <algorithm>

#include "level/goals/BoardCounts.h"
#include "pack/levels/Lays.h"

namespace pack::lays {
namespace {

using Cell = Sketch::Cell;
using Spot = Sketch::Spot;

constexpr int kWindowRows = 9;
/// A big fish box lets out at most this many fish.
constexpr int kMostFish = 10;

/// Anywhere but the two rows under the entrances, where pieces must be free to fall in.
bool belowTheTop(Cell cell) {
    return cell.row > 1;
}

/// Makes a draw that nothing uses, where the share of a goal was once drawn, so that the rest of the level comes out
/// as before.
void skipDraw(Composition& level, int low, int high) {
    level.between(low, high);
}

void setInfo(Composition& level, const std::vector<Cell>& cells, const char* info, int strength) {
    if (info == nullptr) return;
    const Json parsed = Json::parse(filledIn(level, info, strength), level.where());
    for (const Cell cell : cells) {
        for (const auto& [key, value] : parsed.members()) level.addInfo(cell, key, value);
    }
}

/// Gives what a table's row has laid its info, and adds it to its goal or to the work.
void countLaid(Composition& level, const Ingredient& ingredient, const std::vector<Cell>& laid, int strength) {
    const Scattered& thing = ingredient.scattered;
    setInfo(level, laid, thing.info, strength);
    const double movesEach = ingredient.movesEach + thing.movesEachStage * (strength - 1);
    if (thing.goal) {
        level.addGoal(thing.goal, static_cast<int>(laid.size()) * thing.goalEach, movesEach / thing.goalEach);
    } else {
        level.work += movesEach * static_cast<double>(laid.size());
    }
}

/// Two by two cells from their top left, with the mirror image, on cells that are free; gives how many it laid.
int layLarge(Composition& level, const std::string& text, int pairs, std::vector<Cell>* laid = nullptr) {
    Sketch& sketch = level.sketch;
    std::vector<Cell> cells = sketch.leftCells([&sketch](Cell cell) {
        // The block and its mirror image must not meet.
        return cell.row > 1 && 2 * (cell.col + 1) < sketch.cols() - 1 && sketch.isFreeBlock(cell, 2, 2);
    });
    level.random.shuffle(cells);
    int placed = 0;
    for (const Cell cell : cells) {
        if (pairs == 0) break;
        const Cell other{cell.row, sketch.cols() - 2 - cell.col};
        if (!sketch.isFreeBlock(cell, 2, 2) || !sketch.isFreeBlock(other, 2, 2)) continue;
        for (const Cell each : {cell, other}) {
            sketch.take(each, 2, 2);
            sketch.at(each).element = text;
            if (laid) laid->push_back(each);
        }
        placed += 2;
        --pairs;
    }
    return placed;
}

}  // namespace

void crates(Composition& level, const Ingredient& ingredient) {
    const int strength = level.strength(3);
    int stages = 0;
    int crates = 0;
    if (level.chance(0.6)) {
        // The lowest row is the strongest.
        std::vector<std::string> rows;
        for (int depth = std::max(1, level.growing(1, 3)); depth > 0; --depth) {
            rows.push_back(std::to_string(std::max(1, strength - static_cast<int>(rows.size()))) + "11");
        }
        crates = level.sketch.fillBottom(rows, &Spot::element);
        stages = crates * (strength + std::max(1, strength - static_cast<int>(rows.size()) + 1)) / 2;
    } else {
        const int lowest = level.sketch.rows() / 2;
        crates = level.sketch.scatter(level.growing(4, 9), &Spot::element, std::to_string(strength) + "11",
                                      level.random, [lowest](Cell cell) { return cell.row >= lowest; });
        stages = crates * strength;
    }
    level.addGoal("crate", crates, 0);
    level.work += stages * ingredient.movesEach;
}

void scattered(Composition& level, const Ingredient& ingredient) {
    const Scattered& thing = ingredient.scattered;
    const int strength = level.strength(thing.strongest);
    const std::string cell = filledIn(level, thing.cell, strength);
    const std::vector<Cell> cells =
        level.sketch.scatterCells(std::max(1, level.growing(thing.fewestPairs, thing.mostPairs)), &Spot::element, cell,
                                  level.random, belowTheTop);
    countLaid(level, ingredient, cells, strength);
}

void large(Composition& level, const Ingredient& ingredient) {
    const Scattered& thing = ingredient.scattered;
    const int strength = level.strength(thing.strongest);
    std::vector<Cell> laid;
    // Before the cell's colour, as the shipped levels were drawn; so are the reaches below.
    const int pairs = level.between(thing.fewestPairs, thing.mostPairs);
    layLarge(level, filledIn(level, thing.cell, strength), pairs, &laid);
    countLaid(level, ingredient, laid, strength);
}

void drinks(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    sketch.openExits();
    // On the second cell of a column, under its entrance.
    std::vector<Cell> tops = sketch.leftCells([&sketch](Cell cell) {
        return cell.row > 0 && sketch.at({cell.row - 1, cell.col}).entrance && sketch.at(cell).isFree();
    });
    level.random.shuffle(tops);
    int drinks = 0;
    for (int pairs = level.growing(1, 2); pairs > 0 && !tops.empty(); --pairs, tops.pop_back())
        drinks += sketch.set(tops.back(), &Spot::element, "1");
    level.addGoal("drink", drinks, ingredient.movesEach * sketch.rows() / kWindowRows);
}

void carpet(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    const int row = sketch.firstPlacedRow() + kWindowRows / 2 + level.between(-1, 1);
    const int carpet = sketch.fillBlock(row, row + 1, level.between(0, 1), &Spot::cover, "2_1");
    if (carpet > 0) level.addGoal("carpet", sketch.carpetableCount() - carpet, ingredient.movesEach);
}

void honey(Composition& level, const Ingredient& ingredient) {
    // Each jar that breaks lays carpet round it, which matches spread over every cell that carpet can reach.
    const int jars = level.sketch.scatter(level.between(1, 2), &Spot::element, "140", level.random, belowTheTop);
    if (jars > 0) level.addGoal("carpet", level.sketch.carpetableCount(), ingredient.movesEach);
}

void water(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    const int lowest = sketch.rows() - 1;
    const int reach = level.between(1, 3);
    const int count = sketch.fillBlock(lowest - level.growing(0, 2), lowest, reach, &Spot::cover, "3_1");
    level.addGoal("water", count, ingredient.movesEach);
}

void buckets(Composition& level, const Ingredient& ingredient) {
    // A bucket spills water where it breaks, and the goal asks for all of it.
    const int buckets = level.sketch.scatter(level.between(1, 2), &Spot::element, "125", level.random, belowTheTop);
    if (buckets == 0) return;
    skipDraw(level, 4, 6);
    level.addGoal("water", buckets * plumvale::kWaterInABucket, ingredient.movesEach);
}

void grass(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    const int layers = level.strength(2);
    const int first = sketch.firstPlacedRow() + level.between(2, 4);
    const int reach = level.between(1, 4);
    const int count =
        sketch.fillBlock(first, first + level.growing(0, 2), reach, &Spot::cover, "4_" + std::to_string(layers));
    level.addGoal("grass", count, ingredient.movesEach * layers);
}

void plantSculpture(Composition& level, const Ingredient& ingredient) {
    // Each hit grows lawn round it, and the goal asks for all that it grows.
    const int sculptures = layLarge(level, "153", 1);
    if (sculptures == 0) return;
    skipDraw(level, 6, 9);
    level.addGoal("grass", sculptures * plumvale::kGrassOfASculpture, ingredient.movesEach);
}

void bubbleSpawners(Composition& level, const Ingredient& ingredient) {
    const int spawners = level.sketch.scatter(1, &Spot::element, "21", level.random, belowTheTop);
    if (spawners > 0) level.addGoal("bubble", spawners * level.between(5, 7), ingredient.movesEach);
}

void iceCover(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    const std::string ice = "1_" + std::to_string(level.strength(2));
    const int first = sketch.rows() - 2 - level.between(0, 2);
    level.work += ingredient.movesEach * sketch.fillBlock(first, first + 1, level.between(1, 3), &Spot::cover, ice);
}

void clouds(Composition& level, const Ingredient& ingredient) {
    const int row = level.sketch.firstPlacedRow() + level.between(2, 4);
    level.work += ingredient.movesEach * level.sketch.fillBlock(row, row, level.between(1, 3), &Spot::topCover, "11_1");
}

void grapeJam(Composition& level, const Ingredient& ingredient) {
    const int lowest = level.sketch.rows() - 2;
    level.work +=
        ingredient.movesEach * level.sketch.scatter(level.growing(1, 3), &Spot::element, "113", level.random,
                                                    [lowest](Cell cell) { return cell.row >= lowest && cell.col < 2; });
}

void locks(Composition& level, const Ingredient& ingredient) {
    // The lock's digit stands fifth from the right, and its layers sixth.
    const std::string lock = ingredient.kind.key;
    const int strength = level.strength(ingredient.scattered.strongest);
    const std::string piece = std::to_string(strength) + lock + "0000";
    const int count = level.chance(0.4) ? level.sketch.fillBottom({piece}, &Spot::element)
                                        : level.sketch.scatter(level.growing(2, 5), &Spot::element, piece, level.random,
                                                               [](Cell) { return true; });
    if (ingredient.scattered.goal) {
        level.addGoal(ingredient.scattered.goal, count, ingredient.movesEach * strength);
    } else {
        level.work += ingredient.movesEach * strength * count;
    }
}

void shelf(Composition& level, const Ingredient& ingredient) {
    // A shelf takes the beakers that are brought down to it.
    const int beakers = 2 * level.between(1, 2);
    if (layLarge(level, "51|1=" + std::to_string(beakers), 1) == 0) return;
    level.work += ingredient.movesEach * level.sketch.scatter(beakers / 2, &Spot::element, "152", level.random,
                                                              [](Cell cell) { return cell.row > 0; });
}

void fishBoxes(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    const int pairs = level.between(1, 2);
    const std::vector<Cell> small = sketch.scatterCells(pairs, &Spot::element, "255", level.random, belowTheTop);
    const int fish = std::min(static_cast<int>(small.size()), kMostFish);
    if (fish == 0 || layLarge(level, "54|1=" + std::to_string((fish + 1) / 2), 1) == 0) {
        for (const Cell cell : small) sketch.at(cell).element.clear();
        return;
    }
    level.addGoal("fish", fish, ingredient.movesEach);
}

void bowknots(Composition& level, const Ingredient& ingredient) {
    // A run of three, each tied to the next, on either side.
    Sketch& sketch = level.sketch;
    const int reach = std::min(3, sketch.cols() / 2);
    std::vector<Cell> starts = sketch.leftCells([&](Cell cell) {
        return cell.col == 0 && cell.row > 1 && sketch.isFreeBlock(cell, 1, reach) &&
               sketch.isFreeBlock({cell.row, sketch.cols() - reach}, 1, reach);
    });
    if (starts.empty()) return;
    const Cell start = starts[level.random.index(starts.size())];
    for (const int first : {0, sketch.cols() - reach}) {
        for (int col = first; col < first + reach; ++col) {
            sketch.at({start.row, col}).element = "119";
            if (col + 1 < first + reach)
                level.addInfo({start.row, col}, "2", level.text(cellName({start.row, col + 1})));
        }
    }
    level.work += ingredient.movesEach * 2 * reach;
}

}  // namespace pack::lays
