/*
 * Gives the selling screens null-tolerant access to products and the way to start a purchase. The
 * getters go through the product's configuration and fall back to zero or an empty list when
 * either is missing.
 */
#include "store/Purchase.h"

#include "platform/NetworkManager.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/purchases/IAPManager.h"
#include "settings/NetworkErrorAlert.h"

namespace plumvale {
namespace {

const IAPProductCfg* cfgOf(const IAPProduct* product) {
    return product ? product->getProductCfg() : nullptr;
}

}  // namespace

IAPProduct* findProduct(IAPProductID id) {
    return IAPManager::sharedInstance()->getProduct(id);
}

std::string priceOf(const IAPProduct* product) {
    return product ? product->getPrice()->getString() : std::string();
}

int discountOf(const IAPProduct* product) {
    return cfgOf(product) ? cfgOf(product)->getDiscount() : 0;
}

int rewardCountOf(const IAPProduct* product, RewardType type) {
    return cfgOf(product) ? cfgOf(product)->getRewardCount(type) : 0;
}

RewardList rewardsOf(const IAPProduct* product) {
    return cfgOf(product) ? cfgOf(product)->getRewards() : RewardList();
}

void startPurchase(IAPProduct* product, TAPayScene scene, Level* level, LuckyCouponType coupon) {
    // Returns before the analytics event is made, so a missing product leaves no trace of a
    // payment.
    if (!product) return;
    TAEventPay* pay = TAEventPay::create(product, scene);
    pay->setLevel(level);
    IAPManager::sharedInstance()->purchaseProduct(product, pay, coupon);
}

// On false the alert is already on show, so the caller just has to stop.
bool requireNetwork(Node* host) {
    if (NetworkManager::isNetworkAvailable()) return true;
    NetworkErrorAlert::create()->showInNode(host);
    return false;
}

}  // namespace plumvale
