#include "pack/levels/Derivation.h"

#include <algorithm>
#include <cmath>

#include "pack/levels/Sketch.h"

namespace pack {
namespace {

using engine::Random;
using Cell = Sketch::Cell;
using Spot = Sketch::Spot;

constexpr std::int64_t kLastLevel = 3050;
constexpr std::int64_t kHardRhythm = 5;
constexpr std::int64_t kSuperHardRhythm = 30;

constexpr const char* kColorNames[] = {"red", "blue", "yellow", "green", "purple", "orange"};

constexpr int kWindowRows = 9;
constexpr int kWidestBoard = 9;
constexpr double kBeltOdds = 0.15;
/// A tall board takes moves to scroll through.
constexpr double kTallWork = 1.15;
/// Moves that any level gives for finding one's feet.
constexpr double kSpareMoves = 3;
/// Of each move, for one, two and three stars.
constexpr int kStarScores[] = {100, 250, 450};
constexpr int kStarStep = 100;

/// A level as it is being composed.
struct Composition {
    const LevelRecipe& recipe;
    Random random;
    Sketch sketch;
    /// From 0 at the end of the hand-made levels to 1 at the last level: how much it asks for.
    double progress;
    std::string colors;
    Json::Members goals;
    Json::Members more;
    /// The moves that a fair player needs.
    double work = 0;

    int between(int low, int high) { return random.intBetween(low, high); }
    bool chance(double odds) { return random.unit() < odds; }
    /// Grows from `low` to `high` with the progress, give or take one.
    int growing(int low, int high) {
        return low + static_cast<int>(std::lround((high - low) * progress)) + between(-1, 1);
    }
    void addGoal(const char* name, int count, double movesEach) {
        if (count <= 0) return;
        goals.emplace_back(name, Json(std::int64_t{count}, where()));
        work += count * movesEach;
    }
    std::string where() const { return "level " + recipe.key + " (derived)"; }
};

/// Stronger things come later.
int strengthOf(Composition& level, int most) {
    return std::clamp(1 + static_cast<int>(level.progress * most + level.random.unit() * 1.5), 1, most);
}

/// Things that are scattered over the board, each of which counts once towards its goal.
struct Scattered {
    const char* goal;
    /// "{s}" stands for its strength and "{c}" for a colour of the level.
    const char* cell;
    int strongest;
    int fewestPairs;
    int mostPairs;
    /// What each stage past the first adds to its moves.
    double movesEachStage;
};

enum class Role { Goal, Hindrance };
/// How it gets on with others: carpet spreads over the tiles of matches, drinks need exits below them, and chains and
/// clouds leave the tile be.
enum class Way { Plain, Spreads, FallsOut, KeepsTile };

struct Ingredient {
    KindKey kind;
    Role role;
    Way way;
    void (*lay)(Composition&, const Ingredient&);
    /// The moves that a player spends on each thing that it lays: on each crate's stage, each drink that leaves a
    /// board nine rows high, each cell to cover.
    double movesEach;
    Scattered scattered{};
};

std::string filledIn(std::string text, const std::string& mark, const std::string& value) {
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), value);
    return text;
}

// What a level asks for. Each lays its things on the board and adds the goal that counts them.

void layCrates(Composition& level, const Ingredient& ingredient) {
    const int strength = strengthOf(level, 3);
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

void layScattered(Composition& level, const Ingredient& ingredient) {
    const Scattered& thing = ingredient.scattered;
    const int strength = strengthOf(level, thing.strongest);
    const std::string color(1, level.colors[level.random.index(level.colors.size())]);
    const std::string cell = filledIn(filledIn(thing.cell, "{s}", std::to_string(strength)), "{c}", color);
    const int count = level.sketch.scatter(std::max(1, level.growing(thing.fewestPairs, thing.mostPairs)),
                                           &Spot::element, cell, level.random, [](Cell cell) { return cell.row > 1; });
    level.addGoal(thing.goal, count, ingredient.movesEach + thing.movesEachStage * (strength - 1));
}

void layDrinks(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    sketch.openExits();
    // On the second cell of a column, under its entrance.
    std::vector<Cell> tops = sketch.leftCells([&sketch](Cell cell) {
        return cell.row > 0 && sketch.at({cell.row - 1, cell.col}).entrance && sketch.at(cell).isFree() &&
               !sketch.at(cell).exit;
    });
    level.random.shuffle(tops);
    int drinks = 0;
    for (int pairs = level.growing(1, 2); pairs > 0 && !tops.empty(); --pairs, tops.pop_back())
        drinks += sketch.set(tops.back(), &Spot::element, "1");
    level.addGoal("drink", drinks, ingredient.movesEach * sketch.rows() / kWindowRows);
}

void layCarpet(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    const int row = sketch.firstPlacedRow() + kWindowRows / 2 + level.between(-1, 1);
    const int carpet = sketch.fillBlock(row, row + 1, level.between(0, 1), &Spot::cover, "2_1");
    if (carpet > 0) level.addGoal("carpet", sketch.playableCount() - carpet, ingredient.movesEach);
}

void layWater(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    const int lowest = sketch.rows() - 1;
    const int count = sketch.fillBlock(lowest - level.growing(0, 2), lowest, level.between(1, 3), &Spot::cover, "3_1");
    level.addGoal("water", count, ingredient.movesEach);
}

void layGrass(Composition& level, const Ingredient& ingredient) {
    Sketch& sketch = level.sketch;
    const int layers = strengthOf(level, 2);
    const int first = sketch.firstPlacedRow() + level.between(2, 4);
    const int count = sketch.fillBlock(first, first + level.growing(0, 2), level.between(1, 4), &Spot::cover,
                                       "4_" + std::to_string(layers));
    level.addGoal("grass", count, ingredient.movesEach * layers);
}

// What stands in the way.

void layChains(Composition& level, const Ingredient& ingredient) {
    const int strength = strengthOf(level, 2);
    level.work += ingredient.movesEach * level.sketch.scatter(level.growing(2, 5), &Spot::element,
                                                              std::to_string(strength) + "10000", level.random,
                                                              [](Cell cell) { return cell.row > 0; });
}

void layIceLocks(Composition& level, const Ingredient& ingredient) {
    const int strength = strengthOf(level, 2);
    const std::string ice = std::to_string(strength) + "40000";
    level.work +=
        ingredient.movesEach * (level.chance(0.5) ? level.sketch.fillBottom({ice, ice}, &Spot::element)
                                                  : level.sketch.scatter(level.growing(2, 5), &Spot::element, ice,
                                                                         level.random, [](Cell) { return true; }));
}

void layGrapeJam(Composition& level, const Ingredient& ingredient) {
    const int lowest = level.sketch.rows() - 2;
    level.work +=
        ingredient.movesEach * level.sketch.scatter(level.growing(1, 3), &Spot::element, "113", level.random,
                                                    [lowest](Cell cell) { return cell.row >= lowest && cell.col < 2; });
}

void layClouds(Composition& level, const Ingredient& ingredient) {
    const int row = level.sketch.firstPlacedRow() + level.between(2, 4);
    level.work += ingredient.movesEach * level.sketch.fillBlock(row, row, level.between(1, 3), &Spot::topCover, "11_1");
}

void askForColors(Composition& level, int count) {
    std::string wanted = level.colors;
    level.random.shuffle(wanted);
    for (int i = 0; i < count && i < std::ssize(wanted); ++i) {
        const int pieces = level.growing(18, 40) + level.between(0, 2) * 5;
        // With fewer colours, more of each come.
        level.addGoal(kColorNames[wanted[i] - '1'], pieces, (level.colors.size() + 0.4) / 16.0);
    }
}

constexpr Ingredient kIngredients[] = {
    // In the way                                                     moves each
    {{"locks", "1"}, Role::Hindrance, Way::KeepsTile, layChains, 0.3},
    {{"locks", "4"}, Role::Hindrance, Way::Plain, layIceLocks, 0.35},
    {{"elements", "13"}, Role::Hindrance, Way::Plain, layGrapeJam, 0.5},
    {{"covers", "11"}, Role::Hindrance, Way::KeepsTile, layClouds, 0.3},
    // To collect
    {{"elements", "11"}, Role::Goal, Way::Plain, layCrates, 0.55},
    {{"elements", "1"}, Role::Goal, Way::FallsOut, layDrinks, 4.75},
    {{"covers", "2"}, Role::Goal, Way::Spreads, layCarpet, 0.4},
    {{"covers", "3"}, Role::Goal, Way::Plain, layWater, 1.1},
    {{"covers", "4"}, Role::Goal, Way::Plain, layGrass, 0.7},
    //                                                                   goal       cell    most  pairs  each stage
    {{"elements", "12"}, Role::Goal, Way::Plain, layScattered, 0.9, {"coconut", "{s}12", 2, 3, 6, 0.5}},
    {{"locks", "bubble"}, Role::Goal, Way::Plain, layScattered, 0.55, {"bubble", "100000000", 1, 5, 10, 0}},
    {{"elements", "15"}, Role::Goal, Way::Plain, layScattered, 1.0, {"cherry", "{s}15", 2, 3, 5, 0.4}},
    {{"elements", "22"}, Role::Goal, Way::Plain, layScattered, 2.4, {"jar", "7{s}22", 3, 2, 4, 0.6}},
    {{"elements", "26"}, Role::Goal, Way::Plain, layScattered, 1.2, {"flower", "{c}026", 1, 3, 5, 0}},
    {{"elements", "17"}, Role::Goal, Way::Plain, layScattered, 5.0, {"balloon", "17", 1, 1, 3, 0}},
    {{"elements", "30"}, Role::Goal, Way::Plain, layScattered, 2.0, {"rabbit", "{s}30", 2, 2, 4, 0.5}},
};

bool goTogether(const Ingredient& ingredient, const std::vector<const Ingredient*>& chosen, bool hasBelt,
                bool isSideways) {
    const bool hasSpreading =
        std::ranges::any_of(chosen, [](const Ingredient* other) { return other->way == Way::Spreads; });
    switch (ingredient.way) {
        case Way::Spreads: return !hasBelt && chosen.empty();
        case Way::FallsOut: return !isSideways && !hasSpreading;
        case Way::KeepsTile: return true;
        case Way::Plain: return !hasSpreading;
    }
    return false;
}

std::string chooseColors(Composition& level) {
    const Difficulty difficulty = level.recipe.difficulty;
    int count = 5;
    if (difficulty == Difficulty::Normal && level.chance(0.3 - 0.2 * level.progress)) count = 4;
    if (difficulty == Difficulty::SuperHard && level.progress > 0.25 && level.chance(0.3)) count = 6;
    std::string colors = "123456";
    level.random.shuffle(colors);
    colors.resize(count);
    std::ranges::sort(colors);
    return colors;
}

/// What the difficulty does to the moves that the goals ask for, and to the scores of the stars: a harder level gives
/// fewer moves for the same work, and so wants a higher score for each.
struct DifficultyTraits {
    double moves;
    double stars;
};
constexpr DifficultyTraits kDifficulties[] = {{1.1, 1}, {0.85, 1.25}, {0.75, 1.3}};

const DifficultyTraits& traitsOf(Difficulty difficulty) {
    return kDifficulties[static_cast<int>(difficulty) - 1];
}

Json starsFor(int moves, Difficulty difficulty, const std::string& where) {
    Json::Array stars;
    for (const int each : kStarScores) {
        const double score = moves * each * traitsOf(difficulty).stars;
        stars.emplace_back(std::int64_t{std::max(1, static_cast<int>(score) / kStarStep) * kStarStep}, where);
    }
    return {std::move(stars), where};
}

/// The board's size and shape, and whether it is tall or falls sideways.
struct Layout {
    Sketch sketch;
    bool isTall = false;
    bool isSideways = false;
};

Layout layoutFor(const LevelRecipe& recipe, Random& random, const Introductions& kinds) {
    if (kinds.knows({"features", "gravity"}, recipe.stage) && random.unit() < 0.1)
        return {.sketch = {kWindowRows, kWindowRows, 0}, .isSideways = true};
    const bool isTall = kinds.knows({"features", "scroll"}, recipe.stage) && random.unit() < 0.12;
    const int cols = random.unit() < 0.7 ? kWidestBoard : random.intBetween(kWidestBoard - 2, kWidestBoard - 1);
    const int rows = isTall ? random.intBetween(kWindowRows + 2, kWindowRows + 5) : random.intBetween(7, kWindowRows);
    // Three is prime to the number of shapes, so that neighbours never share one.
    return {.sketch = {rows, cols, recipe.place * 3 % Sketch::shapeCount()}, .isTall = isTall};
}

/// Chooses what it asks for and what stands in the way, and lays them out.
void compose(Composition& level, const Introductions& kinds, bool hasBelt, bool isSideways) {
    std::vector<const Ingredient*> goals;
    std::vector<const Ingredient*> hindrances;
    for (const Ingredient& ingredient : kIngredients) {
        if (kinds.knows(ingredient.kind, level.recipe.stage))
            (ingredient.role == Role::Goal ? goals : hindrances).push_back(&ingredient);
    }
    std::vector<const Ingredient*> chosen;
    const auto pick = [&](std::vector<const Ingredient*>& from) {
        std::erase_if(from, [&](const Ingredient* each) { return !goTogether(*each, chosen, hasBelt, isSideways); });
        if (from.empty()) return;
        const Ingredient* ingredient = from[level.random.index(from.size())];
        std::erase(from, ingredient);
        chosen.push_back(ingredient);
        ingredient->lay(level, *ingredient);
    };
    // A level asks for pieces of colour, for one kind of thing or for two.
    const int things = goals.empty() || level.chance(0.2) ? 0 : level.chance(0.3 + 0.3 * level.progress) ? 2 : 1;
    for (int i = 0; i < things; ++i) pick(goals);
    if (level.chance(0.35 + 0.4 * level.progress)) pick(hindrances);
    if (level.goals.empty() || level.chance(0.25)) askForColors(level, level.goals.empty() ? level.between(1, 2) : 1);
}

int movesFor(const Composition& level, bool isTall) {
    const LevelRecipe& recipe = level.recipe;
    const double moves =
        (level.work * (isTall ? kTallWork : 1.0) + kSpareMoves) * traitsOf(recipe.difficulty).moves * recipe.moveFactor;
    return recipe.moves.value_or(std::clamp(static_cast<int>(std::lround(moves)), kFewestMoves, kMostMoves));
}

}  // namespace

Difficulty difficultyOfLevel(std::int64_t number) {
    if (number % kSuperHardRhythm == 0) return Difficulty::SuperHard;
    if (number % kHardRhythm == 0) return Difficulty::Hard;
    return Difficulty::Normal;
}

Json deriveLevel(const LevelRecipe& recipe, const Introductions& kinds) {
    Random random(recipe.seed);
    Layout layout = layoutFor(recipe, random, kinds);
    Composition level{.recipe = recipe,
                      .random = Random(random.next()),
                      .sketch = std::move(layout.sketch),
                      .progress = std::clamp((recipe.stage - 100) / double(kLastLevel - 100), 0.0, 1.0)};
    level.colors = chooseColors(level);
    const std::string where = level.where();

    bool hasBelt = !layout.isSideways && !layout.isTall && kinds.knows({"features", "conveyors"}, recipe.stage) &&
                   level.chance(kBeltOdds);
    if (hasBelt) {
        Json::Array belt;
        hasBelt = level.sketch.layBelt(belt, where);
        if (hasBelt) level.more.emplace_back("i", Json(Json::Array{{std::move(belt), where}}, where));
    }
    if (layout.isTall) level.more.emplace_back("10", Json(std::to_string(level.sketch.rows() - kWindowRows), where));
    compose(level, kinds, hasBelt, layout.isSideways);
    if (layout.isSideways) level.sketch.turnSideways();
    const int movesLimit = movesFor(level, layout.isTall);

    Json::Array board;
    Json::Members legend;
    level.sketch.draw(board, legend, where);
    Json::Members source = {
        {"moves", {std::int64_t{movesLimit}, where}},
        {"goals", {std::move(level.goals), where}},
        {"stars", starsFor(movesLimit, recipe.difficulty, where)},
        {"colors", {level.colors, where}},
        {"board", {std::move(board), where}},
        {"legend", {std::move(legend), where}},
    };
    if (recipe.difficulty != Difficulty::Normal)
        source.emplace_back("difficulty", Json(std::int64_t{static_cast<int>(recipe.difficulty)}, where));
    if (!level.more.empty()) source.emplace_back("more", Json(std::move(level.more), where));
    return {std::move(source), where};
}

}  // namespace pack
