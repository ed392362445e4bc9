/*
 * Chooses the dialog that follows a purchase from one table of makers, and hands the same table to
 * `AlertBoard`, so both routes end in the same dialogs.
 */
#include "store/results/PurchaseResults.h"

#include "platform/purchases/IAPTransaction.h"
#include "store/piggy/PiggyBankOpenAlert.h"
#include "store/results/PurchaseAlert.h"
#include "store/results/PurchaseSuccessLayer.h"

namespace plumvale {
namespace {

PurchaseResultAlerts resultAlerts() {
    return {
        .piggyBankOpened = &PiggyBankOpenAlert::create,
        .productUnlocked = [](IAPProductID id) { return PurchaseAlert::createWithProductID(id, true); },
        .goodsReceived = &PurchaseSuccessLayer::createIAPTransaction,
    };
}

}  // namespace

AlertBoard* createPurchaseResult(IAPTransaction* transaction) {
    // Read at once, so the transaction must not be null.
    const IAPProductID id = transaction->getProductID();
    if (IAPProductCfg::isPiggyBank(id)) return resultAlerts().piggyBankOpened();
    const bool isCollectedElsewhere = IAPProductCfg::isGoldenTicket(id) || IAPProductCfg::isEndlessSale(id);
    // Golden tickets and endless sales get only the notice of success, without a list of goods.
    return isCollectedElsewhere ? resultAlerts().productUnlocked(id) : resultAlerts().goodsReceived(transaction);
}

void connectPurchaseResultAlerts() {
    AlertBoard::setPurchaseResultAlerts(resultAlerts());
}

}  // namespace plumvale
