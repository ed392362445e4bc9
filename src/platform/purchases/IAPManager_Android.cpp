#include "platform/purchases/IAPManager_Android.h"

#include "app/DataManager.h"
#include "app/records/AppPurchase.h"
#include "app/save/SaveWriter.h"
#include "app/user/UserData.h"
#include "engine/system/JavaBridge.h"
#include "platform/purchases/IAPCallback.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPTransaction.h"

namespace plumvale {
namespace {

constexpr char kJavaClass[] = "IAP/IAPManager";

/// The user file is asked too, because the app file may have come back from an older backup.
bool wasReportedBefore(const std::string& transactionID) {
    return DataManager::sharedAppPurchase()->isAlreadyRewarded(transactionID) ||
           DataManager::currentUser()->hasCreditedTransaction(transactionID);
}

/// The first product of an order goes under the order's own id, the others under "id-1", "id-2" and so on.
std::vector<Retained<IAPTransaction>> transactionsOfKnownProducts(const std::vector<std::string>& identifiers,
                                                                  const std::string& orderID, int quantity) {
    std::vector<Retained<IAPTransaction>> transactions;
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        auto* transaction =
            IAPTransaction::create(i == 0 ? orderID : orderID + "-" + std::to_string(i), identifiers[i]);
        transaction->setQuantity(quantity);
        if (transaction->getProductCfg()) {
            transactions.push_back(transaction);
        } else {
            IAPCallback::purchaseFailed(nullptr, IAPErrorCode::InvalidProduct);
        }
    }
    return transactions;
}

}  // namespace

void IAPManager_Android::init() {
    JavaBridge::call(kJavaClass, "staticInit");
}

void IAPManager_Android::setSystemAlert(IAPSystemAlert mode) {
    JavaBridge::call(kJavaClass, "staticSetSystemAlert", mode);
}

void IAPManager_Android::updateAllPrices() {
    std::vector<std::string> identifiers;
    for (const IAPProductCfg* cfg : IAPManager::sharedInstance()->getAllProductCfgs()) {
        identifiers.push_back(cfg->getProductIdentifier());
    }
    if (!JavaBridge::tryCall(kJavaClass, "staticUpdateAllPrices", identifiers)) IAPCallback::updateAllPricesFailed();
}

void IAPManager_Android::purchaseProduct(IAPProduct* product) {
    if (!product || product->getProductIdentifier().empty()) {
        IAPCallback::purchaseFailed(product, IAPErrorCode::InvalidProduct);
    } else if (!JavaBridge::tryCall(kJavaClass, "staticPurchaseProduct", product->getProductIdentifier(),
                                    product->isConsumable())) {
        IAPCallback::purchaseFailed(product, IAPErrorCode::Unknown);
    }
}

void IAPManager_Android::showAlertPurchaseSuccess(const std::string& text) {
    JavaBridge::call(kJavaClass, "staticShowAlertPurchaseSuccess", text);
}

void IAPManager_Android::finishOrder(const std::string& transactionID) {
    JavaBridge::call(kJavaClass, "staticFinishOrder", transactionID);
}

void IAPManager_Android::pricesReceived(const std::vector<std::string>& identifiers,
                                        const std::vector<std::string>& prices) {
    for (std::size_t i = 0; i < std::min(identifiers.size(), prices.size()); ++i) {
        IAPProduct* product = IAPManager::sharedInstance()->getProduct(identifiers[i]);
        if (product && !prices[i].empty()) product->setLocalizedPrice(prices[i]);
    }
    IAPCallback::updateAllPricesCompleted();
}

void IAPManager_Android::purchaseFailed(const std::string& identifier, IAPErrorCode code) {
    IAPCallback::purchaseFailed(IAPManager::sharedInstance()->getProduct(identifier), code);
}

bool IAPManager_Android::purchaseCompleted(const std::string& identifier, const std::string& transactionID,
                                           int quantity, bool showAlert) {
    return orderCompleted({identifier}, transactionID, quantity, showAlert);
}

bool IAPManager_Android::orderCompleted(const std::vector<std::string>& identifiers, const std::string& transactionID,
                                        int quantity, bool showAlert) {
    if (identifiers.empty()) return false;
    if (wasReportedBefore(transactionID)) {
        purchaseFailed(identifiers.front(), IAPErrorCode::ProductRewarded);
        // Its record may still be on its way to the disk.
        SaveWriter::whenWritten([transactionID] { finishOrder(transactionID); });
        return false;
    }
    // An order of nothing but unknown products stays unrecorded, so that a later version can still honour it.
    const auto transactions = transactionsOfKnownProducts(identifiers, transactionID, quantity);
    if (transactions.empty()) return false;

    // The order's id goes into the same save as its pending entries: after a kill there is either both or neither.
    IAPProduct* firstProduct = transactions.front()->getProduct();
    const bool firstHasOrderID = transactions.front()->getTransactionID() == transactionID;
    DataManager::sharedAppPurchase()->addPurchased(
        firstHasOrderID ? transactions.front().get() : IAPTransaction::create(transactionID, firstProduct));
    IAPCallback::orderCompleted(transactions);

    // A kill before the write loses the order's record, and the store must then deliver it again.
    SaveWriter::whenWritten([transactionID, showAlert, rewards = firstProduct->getRewardDescription()] {
        finishOrder(transactionID);
        if (showAlert) showAlertPurchaseSuccess(rewards);
    });
    return true;
}

}  // namespace plumvale
