#pragma once

#include "ui/layout/GridNode.h"

namespace plumvale {

class Level;

inline constexpr const char* kGoalsSheet = "GameLayer/Goals";

enum class GoalCount { Target, Remaining };

/// A level's goals side by side, in the size that the dialogs show them. The caller holds `kGoalsSheet`.
GridNode* makeGoalRow(Level* level, GoalCount count);

}  // namespace plumvale
