#pragma once

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"
#include "level/LevelTypes.h"
#include "level/grid/Directions.h"

namespace plumvale {

class ElementDataCfg;

/// A new record of the kind at the cell, of the kind's own class, as a level file would give it.
ElementDataCfg* createKindCfg(int row, int col, ElementType kind);

/// The icon of a kind in a kind row.
MenuItem* createMenuItemWithElementType(ElementType kind);
/// Icons of one kind with one value, one colour, or a value and a direction; null where a kind has none.
MenuItem* createMenuItem(ElementType kind, int value);
MenuItem* createMenuItem(ElementType kind, ColorValue color);
MenuItem* createMenuItem(ElementType kind, int value, DirectionType direction);
/// A cover of that many layers; 0 is "空".
MenuItem* createCoverItem(CoverType type, int value);
MenuItem* createLockItem(LockedType type, int value);

}  // namespace plumvale
