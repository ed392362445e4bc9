#pragma once

#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "liveops/FeatureIds.h"
#include "platform/purchases/IAPProduct.h"

namespace plumvale {

class TAEventPay;

/// The products on sale, their prices, and the start of a purchase. Results arrive later through `IAPCallback`.
/// Engine thread only, but for `isConsumable`.
class IAPManager : public Object {
public:
    static IAPManager* sharedInstance();

    void init();
    void setSystemAlert(IAPSystemAlert mode);

    /// Builds the lists from the configuration, once. They never change afterwards.
    void loadAllProducts();
    IAPProduct* getProduct(IAPProductID id);
    IAPProduct* getProduct(const std::string& identifier);
    IAPProductCfg* getProductCfg(IAPProductID id);
    IAPProductCfg* getProductCfg(const std::string& identifier);
    const std::vector<Retained<IAPProductCfg>>& getAllProductCfgs();
    /// In the order of their configurations.
    const std::vector<Retained<IAPProduct>>& getAllProducts();
    /// True for an unknown product. Safe from any thread.
    bool isConsumable(const std::string& identifier);
    /// The bundle that goes with a coin pack, and the other way round. Any other id is its own match.
    static IAPProductID getMatchedCoinsProductID(IAPProductID id);

    /// Does nothing while a request is out.
    void updateAllPrices();
    bool isUpdatingPrices() const { return updatingPrices_; }
    void setIsUpdatingPrices(bool updating) { updatingPrices_ = updating; }
    bool isPricesUpdated() const { return pricesUpdated_; }
    void setDidUpdatePrices() { pricesUpdated_ = true; }

    /// Does nothing for an id that is not on sale, nor while `PurchaseGuard` says no.
    void purchaseProduct(IAPProductID id, TAEventPay* pay);
    /// `coupon` is the lucky coupon that the selling screen shows with a coin-store product, or `None`.
    void purchaseProduct(IAPProduct* product, TAEventPay* pay, LuckyCouponType coupon = LuckyCouponType::None);
    /// The analytics record of the last purchase that was started, or null.
    TAEventPay* getEventPay() const { return eventPay_; }
    void restorePurchasedProducts();

private:
    std::atomic<bool> loaded_ = false;
    std::vector<Retained<IAPProductCfg>> cfgs_;
    std::vector<Retained<IAPProduct>> products_;
    std::map<std::string, IAPProduct*> productsByIdentifier_;

    bool updatingPrices_ = false;
    bool pricesUpdated_ = false;
    Retained<TAEventPay> eventPay_;
};

}  // namespace plumvale
