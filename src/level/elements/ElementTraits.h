#pragma once

#include "level/LevelTypes.h"

namespace plumvale {

/// Which locks a kind of element can wear.
enum class LockRule {
    Never,
    Obstacle,  ///< Any but ice and thread.
    Piece,     ///< Depends on the piece's colour and effect.
};

/// Which clearings next to an unlocked element damage it.
enum class NeighborHit { Never, Line, LineOrTarget, Any };

/// What is the same for every element of a type.
struct ElementTraits {
    enum Flag {
        kFalls = 1 << 0,
        kMatches = 1 << 1,
        kIndestructible = 1 << 2,
        kClearedWhole = 1 << 3,  ///< A clear-all hit takes all its stages at once.
        kStopsWater = 1 << 4,
        kStopsGrass = 1 << 5,
        kStopsCarpet = 1 << 6,
    };

    ElementType type;
    int rowCount;
    int colCount;
    int flags;
    LockRule lockRule;
    NeighborHit neighborHit;
    GoalType goal = GoalType::None;
    /// The count that it adds to when it starts on the board. That of a paint bucket depends on its colour.
    GeneratorType generator = GeneratorType::None;
    BlanketType blanket = BlanketType::None;

    bool has(Flag flag) const { return (flags & flag) != 0; }
};

/// A number that names no kind gets the traits of a one-cell thing that falls and does nothing else.
const ElementTraits& traitsOf(ElementType type);

}  // namespace plumvale
