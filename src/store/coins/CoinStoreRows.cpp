/*
 * Turns a snapshot of what is on offer into the ordered rows of the coin store, and answers what a
 * row sells and how tall it is. `CoinStoreStock::current` gathers the state, and the two list
 * builders work from that alone, sharing the notices at the top and the offers. One table of row
 * ranges backs the lookups of a row's product, cell identifier and height.
 */
#include "store/coins/CoinStoreRows.h"

#include "app/records/AppInfo.h"
#include "platform/purchases/IAPProductCfg.h"
#include "store/offers/LuckyCoupon.h"
#include "store/offers/SpecialOffer.h"
#include "store/piggy/PiggyBankOffer.h"
#include "ui/counters/CounterParts.h"

namespace plumvale {
namespace {

using enum CoinStoreCellType;
using Rows = std::vector<CoinStoreCellType>;

constexpr CoinStoreCellType kBundles[] = {Bundle1, Bundle2, Bundle3, Bundle4, Bundle5, Bundle6};
constexpr CoinStoreCellType kCoinPacks[] = {Coins1, Coins2, Coins3, Coins4, Coins5, Coins6};

struct RowRange {
    CoinStoreCellType first;
    CoinStoreCellType last;
    CoinStoreRowKind kind;
    IAPProductID firstProduct = IAPProductID::None;
};

// Must stay in the order of the enum and cover all of it, because the search takes the first range
// whose end is not below the row. A kind without a third value has the same height with and
// without a coupon; coin packs grow from 304 to 374.
constexpr RowRange kRowRanges[] = {
    {Bundle1, Bundle6, {"BundleProductIdentifier", 847}, IAPProductID::Bundle1},
    {Coins1, Coins6, {"BasicProductIdentifier", 304, 374}, IAPProductID::Coins1},
    {RemoveAds, RemoveAds, {"RemoveAdsIdentifier", 238}},
    {MoreOffers, MoreOffers, {"MoreOffersIdentifier", 222}},
    {Header, Header, {"HeaderIdentifier", 100}},
    {Footer, Footer, {"FooterIdentifier", 70}},
    {SpecialOffer, SpecialOffer, {"SpecialOfferProductIdentifier", 847}},
    {PiggyBank, PiggyBank, {"PiggyBankProductIdentifier", 703}},
    {FreeCoins, FreeCoins, {"FreeCoinsIdentifier", 410}},
    {LuckyCoupon, LuckyCoupon, {"LuckyCouponIdentifier", 238}},
};

const RowRange& rangeOf(CoinStoreCellType row) {
    // Coins4 is 10, which is past Bundle6 at 6 but not past Coins6 at 12, so the coin packs' range
    // is found. A value beyond `LuckyCoupon` would match no range and leave nothing to
    // dereference.
    return *std::ranges::find_if(kRowRanges, [row](const RowRange& range) { return row <= range.last; });
}

Rows noticeRows(const CoinStoreStock& stock) {
    Rows rows{Header};
    if (stock.showsAds) rows.push_back(RemoveAds);
    if (stock.couponType != LuckyCouponType::None) rows.push_back(LuckyCoupon);
    return rows;
}

void appendOffers(Rows& rows, const CoinStoreStock& stock) {
    if (stock.specialOffer != IAPProductID::None) rows.push_back(SpecialOffer);
    if (stock.hasFullPiggyBank) rows.push_back(PiggyBank);
}

void append(Rows& rows, const auto& more) {
    rows.insert(rows.end(), std::begin(more), std::end(more));
}

// Keeps the order of `products`, repeats included, and drops a product that no bundle or coin pack
// row sells.
Rows productRows(const std::vector<IAPProductID>& products) {
    Rows all;
    append(all, kBundles);
    append(all, kCoinPacks);

    Rows rows;
    for (IAPProductID product : products) {
        if (const auto row = std::ranges::find(all, product, productOfRow); row != all.end()) rows.push_back(*row);
    }
    // With nothing usable featured, the short list still gets two bundles and two coin packs.
    return rows.empty() ? Rows{Bundle1, Bundle2, Coins1, Coins2} : rows;
}

}  // namespace

CoinStoreStock CoinStoreStock::current() {
    const PurchaseData* purchases = DataManager::currentUser()->getPurchaseData();
    CoinStoreStock stock{
        .showsAds = !DataManager::sharedAppInfo()->isAdRemoved(),
        .hasFreeCoins = isFreeCoinsVideoOffered(),
        .hasFullPiggyBank = PiggyBankOffer::isAdvertised(),
        .couponType = luckyCoupon()->isActive() ? luckyCoupon()->getCouponType() : LuckyCouponType::None,
        .specialOffer = runningSpecialOffer(),
        .featured = purchases->getFeaturedCoinsBundles(),
    };
    std::ranges::copy(purchases->getFeaturedCoins(), std::back_inserter(stock.featured));
    return stock;
}

Rows featuredRows(const CoinStoreStock& stock) {
    Rows rows = noticeRows(stock);
    if (stock.hasFreeCoins) rows.push_back(FreeCoins);
    appendOffers(rows, stock);
    append(rows, productRows(stock.featured));
    append(rows, Rows{MoreOffers, Footer});
    return rows;
}

Rows expandedRows(const CoinStoreStock& stock) {
    Rows rows = noticeRows(stock);
    appendOffers(rows, stock);
    append(rows, kBundles);
    if (stock.hasFreeCoins) rows.push_back(FreeCoins);
    append(rows, kCoinPacks);
    rows.push_back(Footer);
    return rows;
}

IAPProductID productOfRow(CoinStoreCellType row) {
    const RowRange& range = rangeOf(row);
    // Product ids must run in step with the rows: Coins4 is three after Coins1, so it gives the id
    // three after the first pack's. The ranges without a product hold a single row, so they add
    // zero to `None`.
    return range.firstProduct + (static_cast<int>(row) - static_cast<int>(range.first));
}

bool sellsProduct(CoinStoreCellType row) {
    // These two have no fixed product in the table, so the lookup alone would answer no for them.
    return row == SpecialOffer || row == PiggyBank || productOfRow(row) != IAPProductID::None;
}

const CoinStoreRowKind& kindOfRow(CoinStoreCellType row) {
    return rangeOf(row).kind;
}

}  // namespace plumvale
