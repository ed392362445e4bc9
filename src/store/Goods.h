#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "liveops/Reward.h"
#include "platform/purchases/IAPIds.h"
#include "ui/text/LabelStyle.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class IAPProduct;

// The pieces from which the stores show what a product contains.

/// The boosters of a product, by their number.
RewardList boostersOf(const IAPProduct* product);

/// From 1 to 6, for a bundle of the coin store.
constexpr int bundleNumberOf(IAPProductID id) {
    return static_cast<int>(id) - static_cast<int>(IAPProductID::Bundle1) + 1;
}

/// Unlimited lives as the offers read them: whole hours, rounded down, or the minutes while shorter than an hour, so
/// that half an hour never reads as thirty hours or as none.
struct LivesAmount {
    int number = 0;
    bool inHours = false;

    /// "Hours.Short" or "Minutes.Short", of the date texts.
    std::string_view unitKey() const { return inHours ? "Hours.Short" : "Minutes.Short"; }
    /// The stem of the sign's picture below a digit set's prefix.
    std::string_view unitStem() const { return inHours ? "hour" : "minute"; }
};
LivesAmount livesAmountOf(int minutes);

/// The icons and digits for goods that a sheet has below its frame prefix, such as "CoinStoreLayer/".
struct GoodsArt {
    const char* prefix;

    Node* icon(RewardType type) const;
    /// "x3"; for a timed reward its whole hours, or its minutes when it is shorter than one.
    Node* amount(RewardType type, int count) const;
};

/// Digit pictures that run so many units into one another.
VTLabelSpriteFrame* makeDigits(const std::string& text, const std::string& prefix, float overlap);

/// The large white amount of coins, plain or behind a coin.
Node* makeCoinsAmount(int coins);
Node* makeCoinsAmountWithIcon(int coins);

/// The product's price in one of the picture fonts, no wider than so many units.
LabelExt* makePriceLabel(const std::string& font, const IAPProduct* product, float fitWidth, float scale = 1);

/// One line, in which whatever stands between two '#' has the second style. Lengths are in units.
Node* makeHighlightedLine(const std::string& text, const LabelStyle& plain, const LabelStyle& highlight, float spacing,
                          float fitWidth);

/// Gold with a brown rim: a coupon's percentage within a line.
inline constexpr LabelStyle kCouponRateStyle{
    .gradient = {{252, 249, 134}, {255, 231, 0}}, .outline = {{156, 48, 0}, 5}, .shadow = {{156, 48, 0}, 0, -4}};

/// White, with an outline and a shadow of one colour.
constexpr LabelStyle inkedStyle(PerLanguage size, Color ink, float outline = 5, float drop = 4) {
    return {.size = size, .outline = {ink, outline}, .shadow = {ink, 0, -drop}};
}

}  // namespace plumvale
