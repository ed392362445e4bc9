#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "pack/frame/Json.h"
#include "pack/levels/Introductions.h"

namespace pack {

enum class Difficulty { Normal = 1, Hard = 2, SuperHard = 3 };

/// The moves of a derived level lie between these.
constexpr int kFewestMoves = 10;
constexpr int kMostMoves = 45;

/// What a derived level is made from. The same recipe always gives the same level.
struct LevelRecipe {
    /// Its key in its pack, which is also its row in the tuning table: "101", "ChallengeLevel_2_5".
    std::string key;
    /// The main level that it stands beside: it decides which kinds it may use and how much it asks for.
    std::int64_t stage = 1;
    /// Its place in its pack, which chooses its board's shape, so that neighbours differ.
    int place = 1;
    Difficulty difficulty = Difficulty::Normal;
    std::uint32_t seed = 0;
    /// From the tuning table; otherwise the moves follow from what the goals ask for.
    std::optional<int> moves;
    /// Above 1 for a pack that plays more gently.
    double moveFactor = 1;
};

/// The difficulty of a main level: every fifth is hard and every thirtieth super hard.
Difficulty difficultyOfLevel(std::int64_t number);

struct DerivedLevel {
    /// In the form that a designer draws (docs/content.md), ready for `LevelDraft`.
    Json source;
    /// The kinds that it uses, as the introductions name them: "elements/11", "features/portals".
    std::set<std::string> kinds;
};

DerivedLevel deriveLevel(const LevelRecipe& recipe, const Introductions& kinds);

}  // namespace pack
