#pragma once

/// The z-orders of the level scene's children, back to front.
namespace plumvale::scene_order {

constexpr int kTopHub = 1;
constexpr int kBottomHub = 2;
constexpr int kBoosterMask = 3;
constexpr int kSelectedBooster = 4;
constexpr int kBoard = 5;
constexpr int kPopUp = 6;
constexpr int kFlight = 10;
constexpr int kEffect = 20;
constexpr int kGuide = 30;
constexpr int kWinStreakBack = 30;
constexpr int kWinStreakIcons = 40;
constexpr int kWinStreakFront = 50;
/// Level with the dialog that has just sold them.
constexpr int kExtraMoves = 2000;

}  // namespace plumvale::scene_order
