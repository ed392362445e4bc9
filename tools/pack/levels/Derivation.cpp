#include "pack/levels/Derivation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "pack/levels/Composition.h"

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

/// Each stretch of this many main levels leans on a few kinds of its own.
constexpr std::int64_t kStretch = 150;
constexpr int kKindsOfAStretch = 3;
constexpr int kMostGoals = 3;

void askForColors(Composition& level, int count) {
    std::string wanted = level.colors;
    level.random.shuffle(wanted);
    for (int i = 0; i < count && i < std::ssize(wanted); ++i) {
        const int least = level.growing(18, 40);
        const int pieces = least + level.between(0, 2) * 5;
        // With fewer colours, more of each come.
        level.addGoal(kColorNames[wanted[i] - '1'], pieces, (level.colors.size() + 0.4) / 16.0);
    }
}

bool goTogether(const Ingredient& ingredient, const std::vector<const Ingredient*>& chosen, bool hasBelt,
                bool isSideways) {
    if (std::ranges::find(chosen, &ingredient) != chosen.end()) return false;
    const bool hasSpreading =
        std::ranges::any_of(chosen, [](const Ingredient* other) { return other->way == Way::Spreads; });
    // A board with a belt or turned sideways keeps its shape.
    if (ingredient.role == Role::Board && (hasBelt || isSideways)) return false;
    switch (ingredient.way) {
        case Way::Spreads: return !hasBelt && chosen.empty();
        case Way::FallsOut:
        case Way::FallsIn:
        case Way::Upright: return !isSideways && !hasSpreading;
        case Way::KeepsTile: return true;
        case Way::Plain: return !hasSpreading;
    }
    return false;
}

std::string nameOf(KindKey kind) {
    return std::string(kind.section) + "/" + kind.key;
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

/// A plain board is an upright rectangle that fits the screen.
Layout layoutFor(const LevelRecipe& recipe, Random& random, const Introductions& kinds, bool mayTurn, bool isPlain) {
    if (kinds.knows({"features", "gravity"}, recipe.stage) && random.unit() < 0.1 && mayTurn && !isPlain)
        return {.sketch = {kWindowRows, kWindowRows, 0}, .isSideways = true};
    const bool isTall = kinds.knows({"features", "scroll"}, recipe.stage) && random.unit() < 0.12 && !isPlain;
    int cols = random.unit() < 0.7 ? kWidestBoard : random.intBetween(kWidestBoard - 2, kWidestBoard - 1);
    // A tall board scrolls in a window as wide as the widest board, where a narrower one would stand off the middle.
    if (isTall) cols = kWidestBoard;
    const int rows = isTall ? random.intBetween(kWindowRows + 2, kWindowRows + 5) : random.intBetween(7, kWindowRows);
    // Three is prime to the number of shapes, so that neighbours never share one.
    return {.sketch = {rows, cols, isPlain ? 0 : recipe.place * 3 % Sketch::shapeCount()}, .isTall = isTall};
}

/// The kinds that a derived level may draw on, in the order of the table of ingredients.
std::vector<const Ingredient*> knownIngredients(const Introductions& kinds, std::int64_t stage) {
    std::vector<const Ingredient*> known;
    for (const Ingredient& ingredient : ingredients()) {
        if (kinds.knows(ingredient.kind, stage)) known.push_back(&ingredient);
    }
    return known;
}

/// The few kinds that the levels of a stretch lean on; every level of it draws them alike.
std::vector<const Ingredient*> kindsOfTheStretch(std::vector<const Ingredient*> known, std::int64_t stage) {
    Random random(static_cast<std::uint32_t>(stage / kStretch) * 2654435761u + 1);
    random.shuffle(known);
    known.resize(std::min<std::size_t>(known.size(), kKindsOfAStretch));
    return known;
}

/// The kind whose turn it is: the levels walk through all known kinds with a stride that is prime to their number,
/// so that each comes back within as many levels as there are kinds, and neighbours are far apart in the table.
const Ingredient* kindOfTheTurn(const std::vector<const Ingredient*>& known, int place) {
    if (known.empty()) return nullptr;
    std::size_t stride = 7;
    while (std::gcd(stride, known.size()) != 1) ++stride;
    return known[static_cast<std::size_t>(place) * stride % known.size()];
}

/// Chooses what it asks for and what stands in the way, and lays them out: the kind whose turn it is, one of the
/// stretch's own and, later on, a third.
void compose(Composition& level, const Ingredient* turn, bool hasBelt, bool isSideways) {
    const std::vector<const Ingredient*> known = knownIngredients(level.introductions, level.recipe.stage);
    const std::vector<const Ingredient*> stretch = kindsOfTheStretch(known, level.recipe.stage);
    std::vector<const Ingredient*> chosen;
    const auto add = [&](const Ingredient* ingredient) {
        if (ingredient && goTogether(*ingredient, chosen, hasBelt, isSideways)) chosen.push_back(ingredient);
    };
    const auto pick = [&](const std::vector<const Ingredient*>& from, auto&& test) {
        std::vector<const Ingredient*> fitting;
        for (const Ingredient* each : from) {
            if (test(*each) && goTogether(*each, chosen, hasBelt, isSideways)) fitting.push_back(each);
        }
        if (!fitting.empty()) chosen.push_back(fitting[level.random.index(fitting.size())]);
    };
    const auto isGoal = [](const Ingredient& each) { return each.role == Role::Goal; };
    const auto isAny = [](const Ingredient&) { return true; };

    add(turn);
    pick(stretch, isAny);
    // A level that has nothing to collect yet asks for a thing, more often than for colours.
    if (std::ranges::none_of(chosen, [&](const Ingredient* each) { return isGoal(*each); }) && level.chance(0.7))
        pick(known, isGoal);
    if (level.chance(0.2 + 0.3 * level.progress)) pick(known, isAny);

    // What reshapes the board comes first, drinks before what could stand on their exits, and the kind whose turn
    // it is before the others can take its room.
    std::ranges::stable_sort(chosen, {}, [turn](const Ingredient* each) {
        return each->role == Role::Board ? 0 : each->way == Way::FallsOut ? 1 : each == turn ? 2 : 3;
    });
    for (const Ingredient* ingredient : chosen) {
        if (ingredient->role == Role::Goal && std::ssize(level.goals) >= kMostGoals) continue;
        const std::size_t before = level.footprint();
        ingredient->lay(level, *ingredient);
        // One that found no room leaves no trace.
        if (level.footprint() == before) continue;
        level.used.insert(nameOf(ingredient->kind));
        for (const KindKey also : ingredient->also) {
            if (also.section) level.used.insert(nameOf(also));
        }
    }
    if (level.goals.empty() || level.chance(0.2)) askForColors(level, level.goals.empty() ? level.between(1, 2) : 1);
}

int movesFor(const Composition& level, bool isTall) {
    const LevelRecipe& recipe = level.recipe;
    const double moves =
        (level.work * (isTall ? kTallWork : 1.0) + kSpareMoves) * traitsOf(recipe.difficulty).moves * recipe.moveFactor;
    return recipe.moves.value_or(std::clamp(static_cast<int>(std::lround(moves)), kFewestMoves, kMostMoves));
}

/// A level, and the kind whose turn it was.
struct Attempt {
    DerivedLevel level;
    const Ingredient* turn;
};

/// On a board of a plain shape when `isPlain`.
Attempt derive(const LevelRecipe& recipe, const Introductions& kinds, bool isPlain) {
    Random random(recipe.seed);
    const Ingredient* turn = kindOfTheTurn(knownIngredients(kinds, recipe.stage), recipe.place);
    // The board takes no turn or belt that the kind whose turn it is cannot live with.
    const bool keepsShape = turn && turn->role == Role::Board;
    const bool staysUpright =
        turn && turn->way != Way::Plain && turn->way != Way::KeepsTile && turn->way != Way::Spreads;
    Layout layout = layoutFor(recipe, random, kinds, !keepsShape && !staysUpright, isPlain);
    Composition level{.recipe = recipe,
                      .introductions = kinds,
                      .random = Random(random.next()),
                      .sketch = std::move(layout.sketch),
                      .progress = std::clamp((recipe.stage - 100) / double(kLastLevel - 100), 0.0, 1.0)};
    level.colors = chooseColors(level);
    const std::string where = level.where();

    bool hasBelt = !isPlain && !keepsShape && !(turn && turn->way == Way::Spreads) && !layout.isSideways &&
                   !layout.isTall && kinds.knows({"features", "conveyors"}, recipe.stage) && level.chance(kBeltOdds);
    if (hasBelt) {
        Json::Array belt;
        hasBelt = level.sketch.layBelt(belt, where);
        if (hasBelt) level.more.emplace_back("i", Json(Json::Array{{std::move(belt), where}}, where));
    }
    if (layout.isTall) level.more.emplace_back("10", Json(std::to_string(level.sketch.rows() - kWindowRows), where));
    if (hasBelt) level.used.insert("features/conveyors");
    if (layout.isTall) level.used.insert("features/scroll");
    if (layout.isSideways) level.used.insert("features/gravity");
    compose(level, turn, hasBelt, layout.isSideways);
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
    for (auto& [key, members] : level.byCell) level.more.emplace_back(key, Json(std::move(members), where));
    for (auto& [key, items] : level.lists) level.more.emplace_back(key, Json(std::move(items), where));
    if (!level.walls.empty()) {
        Json::Members walls;
        for (const auto& [cell, wall] : level.walls) walls.emplace_back(cell, Json(wall, where));
        level.more.emplace_back("b", Json(std::move(walls), where));
    }
    if (!level.more.empty()) source.emplace_back("more", Json(std::move(level.more), where));
    return {{{std::move(source), where}, std::move(level.used)}, turn};
}

}  // namespace

Difficulty difficultyOfLevel(std::int64_t number) {
    if (number % kSuperHardRhythm == 0) return Difficulty::SuperHard;
    if (number % kHardRhythm == 0) return Difficulty::Hard;
    return Difficulty::Normal;
}

DerivedLevel deriveLevel(const LevelRecipe& recipe, const Introductions& kinds) {
    Attempt attempt = derive(recipe, kinds, false);
    // A kind whose turn it is may find no room on a board of some shapes, or beside a belt: then the board is plain.
    if (attempt.turn && !attempt.level.kinds.contains(nameOf(attempt.turn->kind)))
        return derive(recipe, kinds, true).level;
    return std::move(attempt.level);
}

}  // namespace pack
