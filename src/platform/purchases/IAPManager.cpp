/*
 * Builds the list of products from the configuration and starts price requests and purchases
 * through `IAPManager_Android`. The lookups load the list themselves, so a caller need not do it
 * first. A purchase passes `PurchaseGuard`, leaves its analytics record and its coupon behind, and
 * only then goes to the store. Its outcome does not come back as a return value but through
 * `IAPCallback`, which can happen before the starting call has returned.
 */
#include "platform/purchases/IAPManager.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "engine/base/EngineThread.h"
#include "liveops/sales/LuckyCouponData.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/purchases/IAPManager_Android.h"
#include "platform/purchases/PurchaseGuard.h"

namespace plumvale {

IAPManager* IAPManager::sharedInstance() {
    static auto* const instance = new IAPManager;
    return instance;
}

// The products come first: the store's answers name them by identifier, and `isConsumable` can
// give a real answer to another thread only once they are loaded.
void IAPManager::init() {
    loadAllProducts();
    IAPManager_Android::init();
}

void IAPManager::setSystemAlert(IAPSystemAlert mode) {
    IAPManager_Android::setSystemAlert(mode);
}

// `products_` keeps the objects alive and the map holds bare pointers to them, so no product may
// leave the list while the map is in use. If two configurations share an identifier, the map keeps
// the later one.
void IAPManager::loadAllProducts() {
    if (loaded_) return;
    cfgs_ = DataConfig::shareInstance()->getAllIAPProductCfgArray();
    for (IAPProductCfg* cfg : cfgs_) {
        products_.push_back(IAPProduct::create(cfg));
        productsByIdentifier_[cfg->getProductIdentifier()] = products_.back();
    }
    // Last, because from here on other threads may read the lists.
    loaded_ = true;
}

IAPProduct* IAPManager::getProduct(IAPProductID id) {
    loadAllProducts();
    const auto found = std::ranges::find(products_, id, &IAPProduct::getProductID);
    return found == products_.end() ? nullptr : found->get();
}

IAPProduct* IAPManager::getProduct(const std::string& identifier) {
    loadAllProducts();
    const auto found = productsByIdentifier_.find(identifier);
    return found == productsByIdentifier_.end() ? nullptr : found->second;
}

IAPProductCfg* IAPManager::getProductCfg(IAPProductID id) {
    const IAPProduct* product = getProduct(id);
    return product ? product->getProductCfg() : nullptr;
}

IAPProductCfg* IAPManager::getProductCfg(const std::string& identifier) {
    const IAPProduct* product = getProduct(identifier);
    return product ? product->getProductCfg() : nullptr;
}

const std::vector<Retained<IAPProductCfg>>& IAPManager::getAllProductCfgs() {
    loadAllProducts();
    return cfgs_;
}

const std::vector<Retained<IAPProduct>>& IAPManager::getAllProducts() {
    loadAllProducts();
    return products_;
}

bool IAPManager::isConsumable(const std::string& identifier) {
    // Only the engine thread may load the configuration. It has done so before it starts the store.
    if (!loaded_ && !EngineThread::isCurrent()) return true;
    // Once `loaded_` is true this lookup only reads: the load returns at once, and the listed
    // products already hold their configurations.
    const IAPProductCfg* cfg = getProductCfg(identifier);
    return !cfg || cfg->isConsumable();
}

// The two runs of tiers lie ten apart, so Coins3 (3) gives Bundle3 (13), and 13 gives 3 again.
// This holds only while both runs have the same length and order.
IAPProductID IAPManager::getMatchedCoinsProductID(IAPProductID id) {
    constexpr int kCoinsToBundle = static_cast<int>(IAPProductID::Bundle1) - static_cast<int>(IAPProductID::Coins1);
    if (IAPProductCfg::isCoinStoreCoins(id)) return id + kCoinsToBundle;
    if (IAPProductCfg::isCoinStoreBundle(id)) return id + -kCoinsToBundle;
    return id;
}

// The flag goes up before the call, because a failed call reports to `IAPCallback` before it
// returns. It stays up until `setIsUpdatingPrices(false)`.
void IAPManager::updateAllPrices() {
    if (!std::exchange(updatingPrices_, true)) IAPManager_Android::updateAllPrices();
}

// An unknown id ends here without a report, whereas a null product given to the other overload is
// reported as `InvalidProduct`.
void IAPManager::purchaseProduct(IAPProductID id, TAEventPay* pay) {
    if (IAPProduct* product = getProduct(id)) purchaseProduct(product, pay);
}

void IAPManager::purchaseProduct(IAPProduct* product, TAEventPay* pay, LuckyCouponType coupon) {
    // One tap, one payment, and none for what is owned already.
    if (product && !PurchaseGuard::mayPurchase(product)) return;
    // Set after the guard, so that a refused tap does not replace the record of the purchase
    // before it.
    eventPay_ = pay;
    if (product) {
        // Saved before the store can answer, so that the answer finds it after a kill too.
        if (IAPProductCfg::takesCoupon(product->getProductID())) {
            // Called for `None` as well, so a coin-store purchase without a coupon is noted too.
            DataManager::currentUser()->getPurchaseData()->getLuckyCouponData()->beganPurchase(product->getProductID(),
                                                                                               coupon);
        }
        // Must precede the call below, which can report a failure before it returns.
        PurchaseGuard::started(*product);
    }
    // A null product is passed on deliberately: the Android side answers it with `InvalidProduct`.
    IAPManager_Android::purchaseProduct(product);
}

void IAPManager::restorePurchasedProducts() {
    IAPManager_Android::restorePurchasedProducts();
}

}  // namespace plumvale
