#pragma once

#include "level/elements/ElementData.h"

namespace plumvale {

/// The record in play for a configured element, of the class of its kind: an element of type `Dice` is always a
/// `DiceData`, and so on. Colours that the file leaves open stay unset.
ElementData* createElementData(const ElementDataCfg* cfg);

}  // namespace plumvale
