#pragma once

#include "liveops/Reward.h"
#include "ui/text/LabelStyle.h"

namespace plumvale {

/// How a sale writes a count under a reward: the number, and the unit of a time.
struct AmountRowStyle {
    LabelStyle count;
    LabelStyle unit;
};

/// "1500" coins, "x3" of a booster, or "2" and "h" of unlimited lives, standing on one line.
Node* makeAmountRow(RewardType type, int count, const AmountRowStyle& style);

/// A square of 150 units: the reward's icon, so scaled, with its count along the bottom.
Node* makeSaleRewardCell(RewardType type, int count, float iconScale, const AmountRowStyle& style);

/// White with a red rim and a soft shadow.
inline constexpr LabelStyle kRedRimStyle{.outline = {{166, 29, 29}, 4}, .shadow = {{90, 10, 10, 135}, 0, -4}};

/// The holiday sales' usual count.
inline constexpr AmountRowStyle kRedAmountStyle{
    .count = kRedRimStyle.sized(70).inFace(Typeface::Latin),
    .unit = kRedRimStyle.sized({70, {{lang::Ru, 80}, {lang::Cjk, 55}, {lang::Vi, 60}}}),
};

}  // namespace plumvale
