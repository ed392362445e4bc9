#pragma once

#include "ui-lib/text/Typesetting.h"
#include "ui/layout/Units.h"

namespace plumvale {

/// The room between a number and its unit, and between two such pairs: `gap` units where the language writes spaces,
/// none in Chinese and Japanese, whose durations run together as their texts do ("30分", "1日11時間").
inline float unitGap(float gap) {
    return currentTypesetting().writesSpaces ? units(gap) : 0;
}

}  // namespace plumvale
