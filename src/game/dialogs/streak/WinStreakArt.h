#pragma once

#include <string>

namespace plumvale {

inline constexpr const char* kWinStreakSheet = "Alert/WinStreak/WinStreakAlert";

/// The picture of a step of the streak, from 1: its box is open once the player has that many wins.
std::string winStreakBoxFrame(int step, int wins);

}  // namespace plumvale
