#pragma once

// The measures that the tower, its bar and the dialog share. Lengths are in units, times in seconds.

namespace plumvale {

/// The height of one storey of the tower, and the distance between two stages of the bar.
constexpr float kStageSpacing = 374;
constexpr float kTowerBodyHeight = kStageSpacing;
/// How far above the bottom of the view a stage is brought: a storey and a half.
constexpr float kStageAboveViewBottom = 1.5f * kTowerBodyHeight;
constexpr float kAnimateEaseRate = 1.8f;

}  // namespace plumvale
