#pragma once

#include <functional>

#include "editor/canvas/EditerToolState.h"
#include "level/LevelTypes.h"
#include "level/grid/Directions.h"

namespace plumvale {

class EditerLevelCfg;
class ElementDataCfg;

/// Everything that the canvas knows of one element kind: how a kind row draws it, what a tap that places it clears
/// first, where it may not go, whether it keeps the lock of what stood there, how it sets an element already of its
/// kind or makes a new one, and the name shown over it while a grass lock hides it.
struct ElementKindRow {
    /// A picture of its own, or its view with these values at this scale.
    struct Icon {
        const char* frame = nullptr;
        int value = 1;
        DirectionType direction = DirectionType::None;
        float scale = 1;
    };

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
    /// Null for a kind that is placed by a drag or by a tool of its own.
    Make make;
    Icon icon = {};
    const char* hiddenName = nullptr;
};

/// The row of a kind; null for a kind that the canvas does not know.
const ElementKindRow* kindRowOf(ElementType kind);

}  // namespace plumvale
