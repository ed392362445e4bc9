#pragma once

#include <map>
#include <set>
#include <span>
#include <string>

#include "engine/system/Random.h"
#include "pack/frame/Json.h"
#include "pack/levels/Derivation.h"
#include "pack/levels/Sketch.h"

namespace pack {

/// A derived level as it is being composed.
struct Composition {
    using Cell = Sketch::Cell;

    const LevelRecipe& recipe;
    const Introductions& introductions;
    engine::Random random;
    Sketch sketch;
    /// From 0 at the end of the hand-made levels to 1 at the last level: how much it asks for.
    double progress;
    std::string colors;
    Json::Members goals;
    /// Keys of the level file that are written whole: the belt, the scroll, the animal's way.
    Json::Members more;
    /// Keys of the level file that hold something for each cell: "k" element info, "f" popsicles, "g" blankets,
    /// "h" louvers, "l" tarps.
    std::map<std::string, Json::Members> byCell;
    /// Keys of the level file that hold a list: "9" generators, "j" movable tiles, "m" portals, "r" coffers.
    std::map<std::string, Json::Array> lists;
    /// The walls of key "b", by cell, as four digits: type and strength of the top wall, then of the left.
    std::map<std::string, std::string> walls;
    /// The kinds that it uses, as the introductions name them: "elements/11".
    std::set<std::string> used;
    /// The moves that a fair player needs.
    double work = 0;

    bool knows(KindKey kind) const { return introductions.knows(kind, recipe.stage); }
    // The operands of a call or of `+` come in an order that the compiler chooses: give each draw a statement of its
    // own, so that a seed makes the same level with every compiler.
    int between(int low, int high) { return random.intBetween(low, high); }
    bool chance(double odds) { return random.unit() < odds; }
    /// Grows from `low` to `high` with the progress, give or take one, but never below `low`.
    int growing(int low, int high);
    /// Stronger things come later.
    int strength(int most);
    /// One of the level's colours, as its digit.
    std::string color();
    /// Adds to the goal of that name.
    void addGoal(const std::string& name, int count, double movesEach);
    void addInfo(Cell cell, const std::string& kindKey, const Json& info);
    void addWall(Cell cell, const std::string& wall, bool isLeft);
    /// How much has been laid: anything that a kind lays changes it.
    std::size_t footprint() const;
    std::string where() const { return "level " + recipe.key + " (derived)"; }
    Json text(const std::string& value) const { return {value, where()}; }
};

/// "row,col".
std::string cellName(Sketch::Cell cell);
/// The text with each "{c}" a colour of the level, drawn afresh, and each "{s}" the strength.
std::string filledIn(Composition& level, std::string text, int strength);

enum class Role {
    /// Asks the player for something: a goal.
    Goal,
    /// Stands in the way, or helps, without a goal of its own.
    Hindrance,
    /// Shapes the board itself, and so is laid before anything else.
    Board,
};
/// How it gets on with others: carpet spreads over the tiles of matches, drinks need exits below them, what an entrance
/// drops needs pieces that fall down, a large or tied thing names its cells as an upright board has them, and chains
/// and clouds leave the tile be.
enum class Way { Plain, Spreads, FallsOut, FallsIn, Upright, KeepsTile };

/// Things that are scattered over the board, each of which counts towards its goal.
struct Scattered {
    /// Null for a thing without a goal.
    const char* goal;
    /// See `filledIn`.
    const char* cell;
    int strongest;
    int fewestPairs;
    int mostPairs;
    /// What each stage past the first adds to its moves.
    double movesEachStage;
    /// What one of them adds to its goal: the candies of a pinata, the popcorn of a popper.
    int goalEach = 1;
    /// Its element info as a level file writes it, `{kind key: info}`, with the marks of `filledIn`.
    const char* info = nullptr;
};

struct Ingredient {
    /// As the table of kinds in docs/levels.md names it.
    const char* name;
    KindKey kind;
    Role role;
    Way way;
    void (*lay)(Composition&, const Ingredient&);
    /// The moves that a player spends on each thing that it lays: on each crate's stage, each drink that leaves a
    /// board nine rows high, each cell to cover.
    double movesEach;
    Scattered scattered{};
    /// Kinds that come with it: the flower that a bud opens into, the popcorn of a popper.
    KindKey also[2]{};
};

/// Everything that a derived level can ask for, put in its way or build its board with.
std::span<const Ingredient> ingredients();

}  // namespace pack
