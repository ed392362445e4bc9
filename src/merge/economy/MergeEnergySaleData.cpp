/*
 * Runs a rotation of energy sales, one type at a time. When no sale is active, offers are enabled
 * and the pause is over, the type moves on, the window opens and the products for that type are
 * put on offer. Completed purchases are recorded if they belong to an energy sale. The type is
 * saved with the rest, so the rotation continues after a restart, and it also decides which saved
 * products are accepted.
 */
#include "merge/economy/MergeEnergySaleData.h"

#include "app/save/FileConfig.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

// These keys name the fields in the save. A key that is changed no longer finds what existing
// saves hold under it.
constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_SaleType[] = "3";
constexpr char kCoderKey_AutoShowTime[] = "4";
constexpr char kCoderKey_ProductIDs[] = "5";
constexpr char kCoderKey_PurchasedProductIDs[] = "6";
constexpr char kCoderKey_Finished[] = "7";
constexpr char kCoderKey_FreeReward1[] = "8";
constexpr char kCoderKey_FreeReward2[] = "9";
constexpr char kCoderKey_ServerBeginDate[] = "10";

constexpr int kPauseBetweenSales = 12 * kSecondsPerHour;

// The default covers both the last type and None, so a player without an earlier sale starts with
// the buy-all, and the one-plus-two leads back to it.
EnergySaleType typeAfter(EnergySaleType type) {
    switch (type) {
        case EnergySaleType::BuyAll: return EnergySaleType::OnePlusOne;
        case EnergySaleType::OnePlusOne: return EnergySaleType::OnePlusTwo;
        default: return EnergySaleType::BuyAll;
    }
}

/// Each type has four products: the buy-all sells them at once, the others one of them, priced by what the player has
/// been willing to pay.
constexpr int kProductsOfAType = 4;

IAPProductID firstProductOf(EnergySaleType type) {
    switch (type) {
        case EnergySaleType::BuyAll: return IAPProductID::EnergySaleBuyAll1;
        case EnergySaleType::OnePlusOne: return IAPProductID::EnergySaleOnePlusOne1;
        case EnergySaleType::OnePlusTwo: return IAPProductID::EnergySaleOnePlusTwo1;
        default: return IAPProductID::None;
    }
}

std::vector<IAPProductID> productsOf(EnergySaleType type) {
    const IAPProductID first = firstProductOf(type);
    if (first == IAPProductID::None) return {};
    // The count of prices reached is the offset from the first product: a count of 2 gives the
    // third. Three thresholds go with four products, so a further threshold would need a further
    // product.
    if (type != EnergySaleType::BuyAll) return {first + countPricesReached({1.99f, 4.99f, 9.99f})};
    std::vector<IAPProductID> all;
    // This relies on the four product IDs of a type being consecutive, as do the offset above and
    // the range check in `isOfferedBy`.
    for (int i = 0; i < kProductsOfAType; ++i) all.push_back(first + i);
    return all;
}

/// Whether a sale of the type may offer the product.
bool isOfferedBy(EnergySaleType type, IAPProductID id) {
    const IAPProductID first = firstProductOf(type);
    // The whole range of the type is accepted, not just what `productsOf` would choose now, since
    // the player may have reached another price after the offer was made.
    const int index = static_cast<int>(id) - static_cast<int>(first);
    return first != IAPProductID::None && index >= 0 && index < kProductsOfAType;
}

}  // namespace

MergeEnergySaleData::MergeEnergySaleData()
    : BundleSale(SaveFile::named(FileConfig::kDataFileName_EnergySale),
                 TimeWindow(ClockBack::Restart, getSaleDuration())) {}

bool MergeEnergySaleData::checkActive() {
    if (isActive() || !FirebaseConfig::isIAPSpecialOfferEnable() || !window_.hasRestedFor(kPauseBetweenSales))
        return false;
    // The next type follows from the last one started, even if that was started directly: after a
    // one-plus-one comes the one-plus-two.
    activeSale(typeAfter(type_));
    return true;
}

void MergeEnergySaleData::activeSale(EnergySaleType type) {
    // The type stays set when the window closes, and `checkActive` needs it then to find the next
    // one.
    type_ = type;
    window_.open();
    offer(productsOf(type));
}

void MergeEnergySaleData::onCompletedPurchase(const IAPTransaction* transaction) {
    // The product check keeps purchases made elsewhere in the game out of this sale's record.
    if (transaction && IAPProductCfg::isEnergySale(transaction->getProductID()))
        recordPurchase(transaction->getProductID());
}

SaleDeal MergeEnergySaleData::getDeal() const {
    return dealOf(type_);
}

void MergeEnergySaleData::code(Fields& fields) {
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate, kCoderKey_ServerBeginDate);
    const auto isSale = [](EnergySaleType type) {
        return type >= EnergySaleType::None && type <= EnergySaleType::OnePlusTwo;
    };
    fields.known(kCoderKey_SaleType, type_, isSale, EnergySaleType::None, EnergySaleType::None);
    fields.positive(kCoderKey_AutoShowTime, autoShowTime_);
    // The check uses `type_`, so the type has to be read before both product lists. With the type
    // None it accepts no product.
    const auto isOffered = [this](IAPProductID id) { return isOfferedBy(type_, id); };
    products(fields, kCoderKey_ProductIDs, productIDs_, isOffered);
    products(fields, kCoderKey_PurchasedProductIDs, purchasedProductIDs_, isOffered);
    fields.flag(kCoderKey_Finished, finished_);
    fields.flag(kCoderKey_FreeReward1, freeReward1_);
    fields.flag(kCoderKey_FreeReward2, freeReward2_);
}

}  // namespace plumvale
