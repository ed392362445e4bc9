#pragma once

#include <vector>

#include "liveops/FeatureIds.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

enum class CoinStoreCellType {
    Bundle1 = 1,
    Bundle2,
    Bundle3,
    Bundle4,
    Bundle5,
    Bundle6,
    Coins1,
    Coins2,
    Coins3,
    Coins4,
    Coins5,
    Coins6,
    RemoveAds,
    MoreOffers,
    Header,
    Footer,
    SpecialOffer,
    PiggyBank,
    FreeCoins,
    LuckyCoupon,
};

/// Everything that decides which rows the coin store has.
struct CoinStoreStock {
    bool showsAds = false;
    bool hasFreeCoins = false;
    bool hasFullPiggyBank = false;
    LuckyCouponType couponType = LuckyCouponType::None;
    IAPProductID specialOffer = IAPProductID::None;
    std::vector<IAPProductID> featured{};

    static CoinStoreStock current();
};

/// Top to bottom: the short list that the store opens with, and the one behind "more offers".
std::vector<CoinStoreCellType> featuredRows(const CoinStoreStock& stock);
std::vector<CoinStoreCellType> expandedRows(const CoinStoreStock& stock);

/// `None` for a row that is no bundle or coin pack.
IAPProductID productOfRow(CoinStoreCellType row);
bool sellsProduct(CoinStoreCellType row);

/// What the rows of one cell class share.
struct CoinStoreRowKind {
    const char* identifier;
    /// In units.
    float height;
    float heightWithCoupon = height;
};

const CoinStoreRowKind& kindOfRow(CoinStoreCellType row);

}  // namespace plumvale
