/*
 * Runs a coupon that adds a percentage to bought coins and whose size follows from how the player
 * treated the one before. checkActive() works out the new size from the last coupon's type and
 * purchase flag, then opens the window and reports it to analytics. Beside the offer sits a mark,
 * a product and the coupon it was asked under, which beganPurchase() sets and a completed or
 * failed purchase clears. The mark is saved with the offer, and on reading it is checked against
 * the coupon type.
 */
#include "liveops/sales/LuckyCouponData.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/save/FileConfig.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"
#include "platform/purchases/IAPProductCfg.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/remote/FirebaseConfig.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginDate[] = "1";
constexpr char kCoderKey_EndDate[] = "2";
constexpr char kCoderKey_CouponType[] = "3";
constexpr char kCoderKey_CanAutoShow[] = "4";
constexpr char kCoderKey_DidPurchased[] = "5";
constexpr char kCoderKey_PurchasingProductID[] = "6";
constexpr char kCoderKey_PurchasingCouponType[] = "7";
constexpr char kCoderKey_ServerBeginDate[] = "8";

constexpr int kCouponLength = 2 * kSecondsPerDay;
constexpr int kCouponPause = 15 * kSecondsPerDay;
// Multiplied by the type's numeric value, so renumbering the types would change what each coupon
// pays: a type of value 3 gives 150 percent.
constexpr int kPercentPerType = 50;
constexpr LuckyCouponType kSmallest = LuckyCouponType::Plus50;
constexpr LuckyCouponType kLargest = LuckyCouponType::Plus200;

}  // namespace

LuckyCouponData::LuckyCouponData()
    : TimedOffer({FileConfig::getLuckyCouponFilePath(), FileConfig::getLuckyCouponFilePathForBackup()}, kCouponLength) {
}

void LuckyCouponData::checkActive() {
    // The level must be above the unlock level: at 75 nothing opens, at 76 a coupon can.
    if (isActive() || playerLevel() <= kCouponUnlockLevel || !FirebaseConfig::isIAPSpecialOfferEnable()) return;
    if (!window_.hasRestedFor(kCouponPause)) return;

    // Chosen while couponType_ still holds the last coupon, since the next size is counted from
    // it.
    couponType_ = nextCouponType();
    autoShow_ = true;
    open();
    const float maxPaid = DataManager::currentUser()->getPurchaseData()->getMaxPaidUSD();
    TAManager::luckyCoupon(TAEventLuckyCoupon::create(couponType_, playerLevel(), maxPaid));
}

LuckyCouponType LuckyCouponData::nextCouponType() const {
    // With no earlier coupon to step from, a player who has paid before starts at the smallest and
    // one who has not at the largest.
    if (!hasOffer()) return hasEverPaid() ? kSmallest : kLargest;
    // One step down after a used coupon, one up after an unused one. The step can leave the range,
    // as when the smallest was used, and the clamp then repeats the end value.
    const auto next = static_cast<LuckyCouponType>(static_cast<int>(couponType_) + (didPurchased_ ? -1 : 1));
    return std::clamp(next, kSmallest, kLargest);
}

int LuckyCouponData::getCouponRate(LuckyCouponType type) {
    // `None` and values outside the range give 0, so raiseCoins() returns the coins unchanged.
    return type >= kSmallest && type <= kLargest ? kPercentPerType * static_cast<int>(type) : 0;
}

int LuckyCouponData::raiseCoins(int coins, LuckyCouponType type) {
    // Multiplying before dividing keeps the fraction until the end, which is then dropped: 15
    // coins at 50 percent become 15 + 7 = 22.
    return coins + coins * getCouponRate(type) / 100;
}

void LuckyCouponData::didAutoShow() {
    autoShow_ = false;
    didChange();
}

void LuckyCouponData::onCompletedPurchase(IAPTransaction* transaction) {
    const IAPProductCfg* product = transaction ? transaction->getProductCfg() : nullptr;
    if (!product || !IAPProductCfg::takesCoupon(product->getProductID())) return;
    purchasingProductID_ = IAPProductID::None;
    purchasingCouponType_ = LuckyCouponType::None;
    markPurchased();
}

void LuckyCouponData::beganPurchase(IAPProductID product, LuckyCouponType type) {
    // A purchase of the product that was never answered, as one killed while the store's sheet showed, left its mark.
    if (type == LuckyCouponType::None) return onFailedPurchase(product);
    setPurchasing(product, type);
}

void LuckyCouponData::setPurchasing(IAPProductID product, LuckyCouponType type) {
    purchasingProductID_ = product;
    purchasingCouponType_ = type;
    didChange();
}

void LuckyCouponData::onFailedPurchase(IAPProductID product) {
    // A failure of another product leaves the mark to the purchase that it belongs to.
    if (product != purchasingProductID_) return;
    purchasingProductID_ = IAPProductID::None;
    purchasingCouponType_ = LuckyCouponType::None;
    didChange();
}

void LuckyCouponData::code(Fields& fields) {
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate, kCoderKey_ServerBeginDate);
    using enum LuckyCouponType;
    fields.known(kCoderKey_CouponType, couponType_, isCouponType, None, None);
    fields.flag(kCoderKey_CanAutoShow, autoShow_);
    fields.flag(kCoderKey_DidPurchased, didPurchased_);
    fields.known(kCoderKey_PurchasingProductID, purchasingProductID_, productOrNoneOf(IAPProductCfg::takesCoupon),
                 IAPProductID::None, IAPProductID::None);
    fields.known(kCoderKey_PurchasingCouponType, purchasingCouponType_, isCouponType, None, None);
    // Comes last because it compares two fields that must both have been read.
    if (fields.isReading()) holdToTheCouponOffered(*fields.coder());
}

/// A purchase is asked under the coupon that runs, and the next coupon is larger only after one that no purchase used,
/// which leaves no mark: so a mark's coupon is never above the coupon offered last, and one above would raise the
/// purchase's coins by more than any coupon that the player was given.
void LuckyCouponData::holdToTheCouponOffered(const VTCoder& coder) {
    // A mark of 1 under a coupon of 2 stands, while a mark of 4 is lowered to 2.
    if (purchasingCouponType_ <= couponType_) return;
    purchasingCouponType_ = couponType_;
    coder.noteDamage(kCoderKey_PurchasingCouponType, "is above the coupon offered",
                     std::to_string(static_cast<int>(couponType_)));
}

}  // namespace plumvale
