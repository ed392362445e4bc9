#pragma once

#include <functional>
#include <optional>

#include "core/Prelude.h"

namespace plumvale {

class LevelCfg;
class VTRadioMenu;

/// How a row of colours follows the level's colours, which the info screen may have changed.
struct ColorRowRule {
    /// Entries that are no colour of the level's ("random", "none", a picture): never greyed.
    std::function<bool(int tag)> isFixed;
    /// Selections that stand whatever the level's colours.
    std::function<bool(int tag)> keeps;
    /// What a selection that the level lost becomes; without it, the first colour left.
    std::optional<int> fallback;
};

/// Greys the colours that the level lacks, and moves a selection off them. With no colour left the selection stays as
/// it was: there is nothing to move it to.
void syncColorRow(VTRadioMenu* menu, int& selection, const ColorRowRule& rule, const LevelCfg& level);

}  // namespace plumvale
