#pragma once

#include <string_view>

#include "level/LevelTypes.h"

namespace plumvale {

// The element types that have classes or element info of their own, all in one table.

class ElementData;
class ElementDataCfg;

/// Reads an element cell into the configuration class of its type.
ElementDataCfg* createElementCfg(int row, int col, std::string_view cell);

/// The key of a type's entry in the element info; null for a type that has none.
const char* elementInfoKey(ElementType type);

/// The record in play for a configured element, of the class of its kind: an element of type `Dice` is always a
/// `DiceData`, and so on. Colours that the file leaves open stay unset.
ElementData* createElementData(const ElementDataCfg& cfg);

}  // namespace plumvale
