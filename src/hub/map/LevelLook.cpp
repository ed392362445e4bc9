/*
 * Keeps the map look of each listed difficulty in a constant table and finds it by a linear
 * search. Callers get a reference into that table, which lasts as long as the program.
 */
#include "hub/map/LevelLook.h"

namespace plumvale {
namespace {

using enum GameAnimationType;

// clang-format off
constexpr LevelLook kLooks[] = {
    // difficulty                folder                          z  number     aura            open, closed                                    current
    {LevelDifficulty::Normal,    "CommonLevel/Level/",           1, 120, 106,  None,           "",                      "",                      true},
    {LevelDifficulty::Hard,      "CommonLevel/HardLevel/",       2, 120, 110,  HardLevel,      "Effect_HardLevel",      "Effect_HardLevel2",     false},
    {LevelDifficulty::SuperHard, "CommonLevel/SuperHardLevel/",  3, 130, 125,  SuperHardLevel, "Effect_SuperHardLevel", "Effect_SuperHardLevel2", false},
};
// clang-format on

}  // namespace

const LevelLook& levelLookOf(LevelDifficulty difficulty) {
    for (const LevelLook& look : kLooks) {
        if (look.difficulty == difficulty) return look;
    }
    // The normal row must stay first, because a difficulty without a row of its own falls back to
    // it.
    return kLooks[0];
}

}  // namespace plumvale
