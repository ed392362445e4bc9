/*
 * Turns the highest price that the player has paid into decisions about what to offer next. A
 * completed purchase raises that price and is then passed on to three of the sale records. The
 * featured bundles and the special offer both pick their product through `firstDearerTier`, which
 * compares configured prices with it. The special offer runs on the device clock, and its end time
 * is corrected when the remaining time is asked for. The sale records are loaded through their
 * getters, and only `code` deals with what is stored for this record itself.
 */
#include "app/user/PurchaseData.h"

#include "liveops/common/SavedDomains.h"
#include "liveops/sales/HolidaySaleData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PlayOnOfferData.h"
#include "liveops/sales/WeekendSaleData.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr int kSpecialOfferSeconds = kSecondsPerDay;

}  // namespace

void PurchaseData::onCompletedPurchase(IAPTransaction* transaction) {
    if (!transaction || !transaction->getProduct()) return;
    // The date is set before the sales are told, so that each of them receives a transaction that
    // already carries it.
    transaction->setTransactionDate(deviceNow());
    assign(maxPaidUSD_, std::max(maxPaidUSD_, transaction->getProduct()->getPriceInUSD()));
    getHolidaySaleData()->onCompletedPurchase(transaction);
    getPlayOnOfferData()->onCompletedPurchase(transaction);
    getWeekendSaleData()->onCompletedPurchase(transaction);
}

void PurchaseData::setPurchasingProduct(IAPProduct* product) {
    purchasingProduct_ = product;
}

bool PurchaseData::isPaid() const {
    // The second test treats a positive amount that is equal to zero within float tolerance as
    // nothing paid.
    return maxPaidUSD_ > 0 && !VTNumber::isFloatEqual(maxPaidUSD_, 0);
}

IAPProductID PurchaseData::firstDearerTier(IAPProductID first, IAPProductID last) const {
    // `last` is the fallback and its price is never checked. The comparison is strict: with prices
    // of 2, 5 and 10 and a highest payment of 5, the third product is chosen. A product without a
    // configuration is passed over.
    for (IAPProductID id = first; id < last; id = id + 1) {
        const IAPProductCfg* cfg = IAPManager::sharedInstance()->getProductCfg(id);
        if (cfg && cfg->getPriceInUSD() > maxPaidUSD_) return id;
    }
    return last;
}

std::vector<IAPProductID> PurchaseData::getFeaturedCoinsBundles() const {
    // A player who has not paid gets `Bundle1` without any price lookup. For one who has outpaid
    // the first four, the pair is `Bundle5` and the id after it.
    const IAPProductID first =
        isPaid() ? firstDearerTier(IAPProductID::Bundle1, IAPProductID::Bundle5) : IAPProductID::Bundle1;
    return {first, first + 1};
}

std::vector<IAPProductID> PurchaseData::getFeaturedCoins() const {
    std::vector<IAPProductID> ids = getFeaturedCoinsBundles();
    // Replaces each bundle in place, so the coin packs keep the order of the bundles they match.
    std::ranges::transform(ids, ids.begin(), IAPManager::getMatchedCoinsProductID);
    return ids;
}

bool PurchaseData::checkNewSpecialOffer() {
    // A bought offer has its product set to `None` and so no longer counts as running, even if its
    // end time is still ahead.
    const bool isRunning = specialOfferProductID_ != IAPProductID::None && specialOfferTime_ > deviceNow();
    if (isRunning || !FirebaseConfig::isIAPSpecialOfferEnable()) return false;
    specialOfferProductID_ = firstDearerTier(IAPProductID::SpecialOffer1, IAPProductID::SpecialOffer4);
    specialOfferTime_ = deviceNow() + kSpecialOfferSeconds;
    // Forgets the last reminder, so that a new offer can be announced on the same day as the one
    // before.
    reminderSpecialOfferTime_ = kNoTime;
    dataChanged();
    return true;
}

// Looks only at the end time, which a purchase leaves in place, so callers must check the product
// as well. It can also change the record: if the clock goes back an hour just after a start, 90000
// seconds remain, the end moves to one day from now, and 86400 is returned. An offer that has run
// out gives 0.
int PurchaseData::getSpecialOfferRemainSeconds() {
    if (specialOfferTime_ <= 0) return 0;
    const int remain = wholeSeconds(specialOfferTime_ - deviceNow());
    // More than the whole offer means that the clock was set back.
    if (remain > kSpecialOfferSeconds) assign(specialOfferTime_, deviceNow() + kSpecialOfferSeconds);
    return std::clamp(remain, 0, kSpecialOfferSeconds);
}

bool PurchaseData::shouldReminderSpecialOffer() {
    return specialOfferProductID_ != IAPProductID::None && getSpecialOfferRemainSeconds() > 0 &&
           !isToday(reminderSpecialOfferTime_);
}

// The member stays null until its getter is called, so code in this class should go through the
// getter rather than the field.
LuckyCouponData* PurchaseData::getLuckyCouponData() {
    return loadOnce(luckyCouponData_);
}

HolidaySaleData* PurchaseData::getHolidaySaleData() {
    return loadOnce(holidaySaleData_);
}

PlayOnOfferData* PurchaseData::getPlayOnOfferData() {
    return loadOnce(playOnOfferData_);
}

WeekendSaleData* PurchaseData::getWeekendSaleData() {
    return loadOnce(weekendSaleData_);
}

void PurchaseData::saveExtraFiles() {
    // The first three save themselves on every change; this is their second chance after a failed write.
    saveLoaded({luckyCouponData_, holidaySaleData_, playOnOfferData_, weekendSaleData_});
}

// Keys "2", "5" and "6" are retired, and so are those of the holiday sale. Never reuse one.
void PurchaseData::code(Fields& fields) {
    // The price is a float in memory but is coded as a double, hence the local copy. When writing,
    // the trip to double and back leaves the value unchanged.
    double maxPaid = maxPaidUSD_;
    fields.always("1", maxPaid);
    maxPaidUSD_ = static_cast<float>(maxPaid);
    fields.known("3", specialOfferProductID_, productOrNoneOf(IAPProductCfg::isSpecialOffer), IAPProductID::None);
    fields.always("4", specialOfferTime_);
    fields.positive("9", reminderSpecialOfferTime_);
    if (fields.isReading()) adoptLegacyHolidaySale(*fields.coder());
}

/// Old versions kept the holiday sale here.
void PurchaseData::adoptLegacyHolidaySale(const VTCoder& coder) {
    const double endTime = coder.decodeDoubleForKey("7", kNoTime);
    const auto sale = coder.decodeEnumForKey<HolidaySaleID>("8");
    // Returning here, before the getter is called, also avoids loading the holiday record for
    // saves that hold no old sale.
    if (endTime <= 0 || sale == HolidaySaleID::None) return;
    getHolidaySaleData()->initWithCoder(sale, endTime, coder.decodeArrayForKey("11"),
                                        coder.decodeDoubleForKey("10", kNoTime));
}

}  // namespace plumvale
