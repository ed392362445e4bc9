#pragma once

#include <functional>

#include "editor/canvas/EditerToolState.h"
#include "level/LevelTypes.h"

namespace plumvale {

class EditerLevelCfg;
class ElementDataCfg;

/// How the element tools place one kind: what it clears first, where it may not go, whether it keeps the lock of what
/// stood there, and how it sets an element already of its kind or makes a new one.
struct ElementPlacement {
    enum Clears : unsigned {
        kNothing = 0,
        kCoverAndPopsicle = 1U << 0,
        kTopCover = 1U << 1,
        kWaterCover = 1U << 2,
    };
    /// Changes the element at the cell in place; false when it is not one that the kind changes.
    using InPlace = std::function<bool(ElementDataCfg& current, const EditerToolState& tools)>;
    /// The new record; null places nothing.
    using Make = std::function<ElementDataCfg*(int row, int col, const EditerToolState& tools, EditerLevelCfg& level)>;

    ElementType kind;
    unsigned clears = kNothing;
    /// It may not stand on the animal's path.
    bool offPath = false;
    /// It takes the lock of the element that it replaces.
    bool keepsLock = true;
    InPlace inPlace;
    Make make;
};

/// The row of a kind; null for a kind that the element tools do not place by a tap.
const ElementPlacement* placementOf(ElementType kind);

}  // namespace plumvale
