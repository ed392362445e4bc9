#include "merge/economy/MergeEnergySaleData.h"

#include "app/save/FileConfig.h"
#include "liveops/common/Player.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_SaleType[] = "3";
constexpr char kCoderKey_AutoShowTime[] = "4";
constexpr char kCoderKey_ProductIDs[] = "5";
constexpr char kCoderKey_PurchasedProductIDs[] = "6";
constexpr char kCoderKey_Finished[] = "7";
constexpr char kCoderKey_FreeReward1[] = "8";
constexpr char kCoderKey_FreeReward2[] = "9";

constexpr int kPauseBetweenSales = 12 * kSecondsPerHour;

EnergySaleType typeAfter(EnergySaleType type) {
    switch (type) {
        case EnergySaleType::BuyAll: return EnergySaleType::OnePlusOne;
        case EnergySaleType::OnePlusOne: return EnergySaleType::OnePlusTwo;
        default: return EnergySaleType::BuyAll;
    }
}

/// A single product is priced by what the player has been willing to pay.
std::vector<IAPProductID> productsOf(EnergySaleType type) {
    constexpr IAPProductID kBuyAll = IAPProductID::EnergySaleBuyAll1;
    const int tier = countPricesReached({1.99f, 4.99f, 9.99f});
    switch (type) {
        case EnergySaleType::BuyAll: return {kBuyAll, kBuyAll + 1, kBuyAll + 2, kBuyAll + 3};
        case EnergySaleType::OnePlusOne: return {IAPProductID::EnergySaleOnePlusOne1 + tier};
        case EnergySaleType::OnePlusTwo: return {IAPProductID::EnergySaleOnePlusTwo1 + tier};
        default: return {};
    }
}

}  // namespace

MergeEnergySaleData::MergeEnergySaleData()
    : BundleSale(SaveFile::named(FileConfig::kDataFileName_EnergySale),
                 TimeWindow(ClockBack::Restart, getSaleDuration())) {}

bool MergeEnergySaleData::checkActive() {
    if (isActive() || !FirebaseConfig::isIAPSpecialOfferEnable() || !window_.hasRestedFor(kPauseBetweenSales))
        return false;
    activeSale(typeAfter(type_));
    return true;
}

void MergeEnergySaleData::activeSale(EnergySaleType type) {
    type_ = type;
    window_.open();
    offer(productsOf(type));
}

void MergeEnergySaleData::onCompletedPurchase(const IAPTransaction* transaction) {
    if (transaction && IAPProductCfg::isEnergySale(transaction->getProductID()))
        recordPurchase(transaction->getProductID());
}

SaleDeal MergeEnergySaleData::getDeal() const {
    return dealOf(type_);
}

void MergeEnergySaleData::code(Fields& fields) {
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate);
    const auto isSale = [](EnergySaleType type) {
        return type >= EnergySaleType::None && type <= EnergySaleType::OnePlusTwo;
    };
    fields.known(kCoderKey_SaleType, type_, isSale, EnergySaleType::None, EnergySaleType::None);
    fields.positive(kCoderKey_AutoShowTime, autoShowTime_);
    fields.numbers(kCoderKey_ProductIDs, productIDs_);
    fields.numbers(kCoderKey_PurchasedProductIDs, purchasedProductIDs_);
    fields.flag(kCoderKey_Finished, finished_);
    fields.flag(kCoderKey_FreeReward1, freeReward1_);
    fields.flag(kCoderKey_FreeReward2, freeReward2_);
}

}  // namespace plumvale
