#pragma once

#include <string>

#include "app/DeviceTime.h"
#include "liveops/FeatureIds.h"
#include "liveops/common/Fields.h"
#include "platform/purchases/IAPProduct.h"

namespace plumvale {

class TAEventPay;

/// One purchase, from the store's report until its goods are credited.
class IAPTransaction : public Coded<VTCoding> {
public:
    IAPTransaction() = default;
    IAPTransaction(std::string transactionID, IAPProductID productID);
    IAPTransaction(std::string transactionID, IAPProduct* product);
    /// With an identifier that is not on sale, the transaction has no product.
    IAPTransaction(std::string transactionID, const std::string& productIdentifier);
    static IAPTransaction* create(const auto&... arguments) { return make<IAPTransaction>(arguments...); }

    /// The store's id for the purchase; empty when it gave none.
    const std::string& getTransactionID() const { return transactionID_; }
    /// For a saved one whose own id does not read: the id that it was kept under.
    void setTransactionID(std::string id) { transactionID_ = std::move(id); }
    IAPProductID getProductID() const { return productID_; }
    /// Null when the product is not on sale.
    IAPProduct* getProduct() const;
    IAPProductCfg* getProductCfg() const;
    std::string getProductIdentifier() const;

    int getQuantity() const { return quantity_; }
    void setQuantity(int quantity) { quantity_ = quantity; }
    LuckyCouponType getCouponType() const { return couponType_; }
    void setCouponType(LuckyCouponType type) { couponType_ = type; }
    /// Paid, and not yet credited.
    bool isPending() const { return pending_; }
    void setIsPending(bool pending) { pending_ = pending; }
    double getTransactionDate() const { return date_; }
    void setTransactionDate(double date) { date_ = date; }

    /// The analytics record of the screen that sold it. It is not saved.
    TAEventPay* getEventPay() const { return eventPay_; }
    void setEventPay(TAEventPay* eventPay);

private:
    void code(Fields& fields) override;

    std::string transactionID_;
    IAPProductID productID_ = IAPProductID::None;
    int quantity_ = 1;
    LuckyCouponType couponType_ = LuckyCouponType::None;
    bool pending_ = false;
    double date_ = kNoTime;
    mutable Retained<IAPProduct> product_;
    Retained<TAEventPay> eventPay_;
};

}  // namespace plumvale
