#pragma once

#include <functional>

#include "store/coins/CoinStoreTableCell.h"

namespace plumvale {

class RewardedVideo;

// The rows of the coin store that sell nothing.

constexpr int kCoinStoreAlertFreeCoins = 30;

/// Coins for a video. The store's offer drives its button.
class FreeCoinsCell : public CoinStoreTableCell {
public:
    FreeCoinsCell(const CoinStoreContext& context, RewardedVideo* video);
};

/// Says that any purchase ends the adverts.
class RemoveAdsTableCell : public CoinStoreTableCell {
public:
    explicit RemoveAdsTableCell(const CoinStoreContext& context);
};

/// The button that unfolds the whole list.
class MoreOffersTableCell : public CoinStoreTableCell {
public:
    MoreOffersTableCell(const CoinStoreContext& context, std::function<void()> moreOffersCallback);
};

/// What the coupon adds, and for how long.
class LuckyCouponTableCell : public CoinStoreTableCell {
public:
    explicit LuckyCouponTableCell(const CoinStoreContext& context);
    void reload(IAPProduct*) override;

private:
    Node* countdown_ = nullptr;
};

}  // namespace plumvale
