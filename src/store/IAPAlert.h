#pragma once

#include <functional>

#include "platform/analytics/TAIds.h"
#include "platform/purchases/IAPTransaction.h"
#include "store/PurchaseListening.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// The base of every dialog that sells for money. While on stage it keeps its prices current, has the purchases that
/// it can handle credited, and reports a cancelled one. See store/Purchase.h for starting one.
class IAPAlert : public AlertBoard {
public:
    /// Set by the opener, which shows the goods. They have been credited by then.
    std::function<void(IAPTransaction*)> purchaseCompletedCallback;

    explicit IAPAlert(AlertOptions options = {});

    /// Off and on again around a selling dialog on top of this one, so that only the upper one answers.
    void addIAPPurchaseListener() { purchaseEvents_.setActive(true); }
    void removeIAPPurchaseListener() { purchaseEvents_.setActive(false); }

    /// Hands out one purchase that was paid for earlier. For a subclass's `showActionDone`.
    void checkPendingTransaction();

    bool isPurchaseSuccess() const { return purchasedTransaction_ != nullptr; }
    IAPTransaction* getPurchasedTransaction() const { return purchasedTransaction_; }
    void setPurchasedTransaction(IAPTransaction* transaction) { purchasedTransaction_ = transaction; }

    void onEnter() override;
    void onExit() override;

protected:
    /// Never asked about null.
    virtual bool isCanHandleProduct(IAPProductCfg*) { return false; }
    virtual void updateProductPrice() {}
    /// Hands the purchased transaction to the opener and closes.
    virtual void didPurchaseCompleted();
    /// Shows the goods over this dialog, and then looks for the next pending purchase.
    virtual void didPendingPurchaseCompleted(IAPTransaction* transaction);

    /// Keeps a credited transaction and ends it as a purchase made here.
    void completePurchase(IAPTransaction* transaction);
    /// The button that buys the product takes no tap, and looks it, while the product is paid for already.
    void sells(MenuItem* button, IAPProduct* product) { purchaseEvents_.sells(button, product); }

private:
    void purchaseFailedCallback(IAPProduct* product);

    PurchaseListening purchaseEvents_;
    Retained<IAPTransaction> purchasedTransaction_;
};

/// A selling dialog that looks for a pending purchase once it has appeared, and ends that like a fresh one.
class OfferAlert : public IAPAlert {
public:
    using IAPAlert::IAPAlert;

protected:
    void showActionDone() override;
    void didPendingPurchaseCompleted(IAPTransaction* transaction) override { completePurchase(transaction); }
};

}  // namespace plumvale
