#pragma once

#include <string>

#include "level/LevelTypes.h"

namespace plumvale {

/// The frames of pieces and goals. A piece without a colour has none: its name is empty.
class ElementRes {
public:
    static std::string getNormalElementFrameName(ColorValue color);
    static std::string getEffectElementFrameName(EffectType effect, ColorValue color);
    static std::string getWindmillElementFrameName(ColorValue color);
    static std::string getGoalFrameName(GoalType goal);
};

}  // namespace plumvale
