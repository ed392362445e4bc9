/*
 * Carries a sale of a few products from its offer to its end. Purchases and claims change the
 * purchased list and the free-copy flags, then pass through settle(), which decides whether the
 * sale is finished and reports the change. isActive() does the same when it finds the time over
 * with nothing owed, so even a query can finish the sale.
 */
#include "liveops/sales/BundleSale.h"

#include "liveops/common/Lookup.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPProduct.h"
#include "platform/purchases/IAPProductCfg.h"

namespace plumvale {

bool BundleSale::isActive() {
    if (finished_ || !hasSale() || !window_.isSet()) return false;
    if (window_.followClock()) didChange();
    if (!window_.hasEnded() || hasUnclaimedRewards()) return true;
    settle();
    return false;
}

bool BundleSale::checkFinished() {
    // An empty product list counts as sold out, since 0 equals 0.
    const bool isSoldOut = getPurchasedCount() == std::ssize(productIDs_);
    if (hasUnclaimedRewards() || !(isSoldOut || window_.hasEnded())) return false;
    finished_ = true;
    return true;
}

void BundleSale::didAutoShow() {
    autoShowTime_ = deviceNow();
    didChange();
}

bool BundleSale::isProductPurchased(IAPProductID product) const {
    return listHolds(purchasedProductIDs_, product);
}

int BundleSale::getPurchasedCount() const {
    // Counts offered products rather than entries of the purchased list, so the result can be
    // compared with the size of the offer.
    return std::ranges::count_if(productIDs_, [this](IAPProductID product) { return isProductPurchased(product); });
}

RewardList BundleSale::getUnclaimedRewards() const {
    // The flags add up to 0, 1 or 2 copies, each worth the rewards of the first product: with both
    // set, a reward of 30 becomes 60.
    const int copies = freeReward1_ + freeReward2_;
    const IAPProduct* product = copies > 0 ? IAPManager::sharedInstance()->getProduct(getFirstProductID()) : nullptr;
    if (!product || !product->getProductCfg()) return {};

    RewardList rewards;
    for (const Reward* reward : product->getProductCfg()->getRewards()) {
        rewards.push_back(Reward::create(reward->getType(), copies * reward->getCount()));
    }
    return rewards;
}

void BundleSale::claimFreeReward_1() {
    freeReward1_ = false;
    settle();
}

void BundleSale::claimFreeReward_2() {
    freeReward2_ = false;
    settle();
}

void BundleSale::claimUnclaimedRewards() {
    freeReward1_ = freeReward2_ = false;
    settle();
}

void BundleSale::offer(std::vector<IAPProductID> products) {
    productIDs_ = std::move(products);
    purchasedProductIDs_.clear();
    autoShowTime_ = kNoTime;
    freeReward1_ = freeReward2_ = finished_ = false;
    didChange();
}

void BundleSale::recordPurchase(IAPProductID product) {
    if (listHolds(productIDs_, product)) markPurchased(product);
    settle();
}

void BundleSale::markPurchased(IAPProductID product) {
    const SaleDeal deal = getDeal();
    for (const IAPProductID offered : productIDs_) {
        // Under BuyAll one purchase records the whole offer, so with three products the count
        // reaches 3 and settle() finds the sale sold out.
        const bool isBought = offered == product || deal == SaleDeal::BuyAll;
        if (isBought && !isProductPurchased(offered)) purchasedProductIDs_.push_back(offered);
    }
    if (deal != SaleDeal::OnePlusOne && deal != SaleDeal::OnePlusTwo) return;
    freeReward1_ = true;
    // The |= keeps a second copy that still waits from an earlier purchase.
    freeReward2_ |= deal == SaleDeal::OnePlusTwo;
    // A purchase that completes after the end still owes its free copies.
    finished_ = false;
}

void BundleSale::settle() {
    // Comes before didChange(), so that the reported change includes finished_.
    checkFinished();
    didChange();
}

}  // namespace plumvale
