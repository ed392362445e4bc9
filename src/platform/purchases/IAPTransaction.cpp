#include "platform/purchases/IAPTransaction.h"

#include "liveops/common/SavedDomains.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/purchases/IAPManager.h"

namespace plumvale {

IAPTransaction::IAPTransaction(std::string transactionID, IAPProductID productID)
    : transactionID_(std::move(transactionID)), productID_(productID) {}

IAPTransaction::IAPTransaction(std::string transactionID, IAPProduct* product)
    : IAPTransaction(std::move(transactionID), product ? product->getProductID() : IAPProductID::None) {
    product_ = product;
}

IAPTransaction::IAPTransaction(std::string transactionID, const std::string& productIdentifier)
    : IAPTransaction(std::move(transactionID), IAPManager::sharedInstance()->getProduct(productIdentifier)) {}

IAPProduct* IAPTransaction::getProduct() const {
    if (!product_) product_ = IAPManager::sharedInstance()->getProduct(productID_);
    return product_;
}

IAPProductCfg* IAPTransaction::getProductCfg() const {
    return getProduct() ? product_->getProductCfg() : nullptr;
}

std::string IAPTransaction::getProductIdentifier() const {
    return getProduct() ? product_->getProductIdentifier() : "";
}

void IAPTransaction::setEventPay(TAEventPay* eventPay) {
    eventPay_ = eventPay;
}

void IAPTransaction::code(Fields& fields) {
    fields.text("tid", transactionID_);
    // A product that the package does not sell can be neither credited nor shown: it reads as none, which an order
    // of such a product keeps from the store's report, and which credits nothing.
    fields.known("pid", productID_, isProductOrNone, IAPProductID::None);
    fields.value("4", pending_);
    // The store reports an order of one or more, and each is paid: a quantity outside that would pay nothing, or more
    // than the order held.
    fields.bounded("5", quantity_, 1, kMostCount, 1);
    fields.known("6", couponType_, isCouponType, LuckyCouponType::None, LuckyCouponType::None);
    fields.always("3", date_);
    if (fields.isReading()) product_ = nullptr;
}

}  // namespace plumvale
