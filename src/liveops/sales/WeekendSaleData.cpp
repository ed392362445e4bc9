#include "liveops/sales/WeekendSaleData.h"

#include <algorithm>

#include "app/save/FileConfig.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/common/TakeRandom.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_SaleType[] = "3";
constexpr char kCoderKey_SaleID[] = "4";
constexpr char kCoderKey_ProductIDs[] = "5";
constexpr char kCoderKey_PurchasedProductIDs[] = "6";
constexpr char kCoderKey_Finished[] = "7";
constexpr char kCoderKey_FreeReward1[] = "8";
constexpr char kCoderKey_FreeReward2[] = "9";
constexpr char kCoderKey_PurchasedTier[] = "11";
constexpr char kCoderKey_DynamicTier[] = "12";
constexpr char kCoderKey_RandomSaleIDs[] = "13";
constexpr char kCoderKey_AutoShowTime[] = "a";

constexpr int kTopTier = 6;
constexpr int kFirstDesign = 1;

bool isDesign(int id) {
    return id >= kFirstDesign && id <= WeekendSaleData::kDesignCount;
}

/// What a weekend sale offers, at any tier.
bool isSaleProduct(IAPProductID id) {
    return IAPProductCfg::isWeekendSale(id);
}

IAPProductID productOfTier(int tier) {
    return IAPProductID::WeekendSale1 + ((tier < 0 ? kTopTier : std::clamp(tier, 1, kTopTier)) - 1);
}

}  // namespace

WeekendSaleData::WeekendSaleData()
    : BundleSale(SaveFile::named(FileConfig::kDataFileName_WeekendSale), TimeWindow(ClockBack::TrimWeeks)) {}

WeekendSaleType WeekendSaleData::getSaleType(int saleID) {
    return isDesign(saleID) ? WeekendSaleType::Single : WeekendSaleType::None;
}

void WeekendSaleData::checkActive() {
    if (isActive() || !FirebaseConfig::isIAPSpecialOfferEnable()) return;
    keepSettledWeekend();
    const double now = deviceNow();
    // A weekend that ends further ahead than a set-back reaches is one that a clock which ran ahead left there.
    const bool isSameWeekend =
        window_.isSet() && window_.begin <= now && now < window_.end && !isFarAhead(window_.end, now);
    const double start = getSaleStartTime();
    if (isSameWeekend || start < 0) return;

    const int saleID = drawSaleID();
    activeSale(getSaleType(saleID), saleID, start, getSaleEndTime());
}

/// A settled sale that the clock has been set back before begins now, as a running one does, and keeps its end: its
/// weekend stays settled however far back the clock went. Trimmed by whole weeks, as a running one is, the weekend in
/// which it was bought would sell again once the clock was put right.
void WeekendSaleData::keepSettledWeekend() {
    if (!isClockBeforeSale()) return;
    window_.begin = deviceNow();
    didChange();
}

int WeekendSaleData::drawSaleID() {
    if (randomSaleIDs_.empty()) {
        for (int id = kFirstDesign; id <= kDesignCount; ++id) randomSaleIDs_.push_back(id);
    }
    return takeRandom(randomSaleIDs_);
}

void WeekendSaleData::activeSale(WeekendSaleType type, int saleID, double beginDate, double endDate) {
    updateTiers();
    weekendSaleType_ = type;
    weekendSaleID_ = saleID;
    window_.open(beginDate, endDate);
    offer(type == WeekendSaleType::Single ? std::vector{productOfTier(dynamicTier_)} : std::vector<IAPProductID>());
}

void WeekendSaleData::updateTiers() {
    if (!hasSale()) {
        purchasedTier_ = countPricesReached({1.99f, 4.99f, 9.99f, 14.99f, 19.99f});
        dynamicTier_ = purchasedTier_ + 1;
    } else if (!purchasedProductIDs_.empty()) {
        if (purchasedTier_ < kTopTier && (purchasedTier_ < 1 || dynamicTier_ > purchasedTier_)) ++purchasedTier_;
        dynamicTier_ = purchasedTier_ + 1;
    } else if (dynamicTier_ > purchasedTier_) {
        --dynamicTier_;
    }
}

void WeekendSaleData::onCompletedPurchase(IAPTransaction* transaction) {
    const IAPProductCfg* product = transaction ? transaction->getProductCfg() : nullptr;
    if (product && product->isWeekendSale()) recordPurchase(product->getProductID());
}

SaleDeal WeekendSaleData::getDeal() const {
    return dealOf(weekendSaleType_);
}

/// A sale of one design that names none, its key missing among them, shows the first: there is no picture of none.
void WeekendSaleData::showOneDesign(const VTCoder& coder) {
    if (weekendSaleType_ != WeekendSaleType::Single || isDesign(weekendSaleID_)) return;
    weekendSaleID_ = kFirstDesign;
    coder.noteDamage(kCoderKey_SaleID, "names no design", std::to_string(kFirstDesign));
}

void WeekendSaleData::code(Fields& fields) {
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate);
    using enum WeekendSaleType;
    fields.known(kCoderKey_SaleType, weekendSaleType_, oneOf({None, Single, BuyAll, OnePlusOne, OnePlusTwo}), None,
                 None);
    // A sale shows one of the designs; a record without a sale names none.
    fields.known(
        kCoderKey_SaleID, weekendSaleID_, [](int id) { return id == 0 || isDesign(id); }, kFirstDesign, 0);
    if (fields.isReading()) showOneDesign(*fields.coder());
    products(fields, kCoderKey_ProductIDs, productIDs_, isSaleProduct);
    products(fields, kCoderKey_PurchasedProductIDs, purchasedProductIDs_, isSaleProduct);
    fields.flag(kCoderKey_Finished, finished_);
    fields.flag(kCoderKey_FreeReward1, freeReward1_);
    fields.flag(kCoderKey_FreeReward2, freeReward2_);
    boundedPositive(fields, kCoderKey_PurchasedTier, purchasedTier_, 0, kTopTier);
    // A tier above the one bought, or the top one.
    boundedPositive(fields, kCoderKey_DynamicTier, dynamicTier_, 0, kTopTier + 1);
    // The designs not yet drawn.
    fields.joined(kCoderKey_RandomSaleIDs, randomSaleIDs_, ",");
    if (fields.isReading() && std::erase_if(randomSaleIDs_, std::not_fn(isDesign)) > 0)
        fields.coder()->noteDamage(kCoderKey_RandomSaleIDs, "names no design");
    fields.positive(kCoderKey_AutoShowTime, autoShowTime_);
}

}  // namespace plumvale
