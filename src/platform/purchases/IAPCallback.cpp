/*
 * Takes the store's answers and credits purchases in two stages. `orderCompleted` first saves the
 * transactions as pending, so that a paid order survives if the game is killed, and only then
 * announces them. `handlePendingTransaction` later grants the goods and clears the pending entry
 * in one save step, and reports the payment to analytics once that step is written. The coupon and
 * the payment record are attached to the transaction in the first stage, because the second may
 * run much later. Failures and deferrals update `PurchaseGuard` and inform listeners or the log.
 */
#include "platform/purchases/IAPCallback.h"

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "app/records/AppPurchase.h"
#include "app/save/SaveStep.h"
#include "app/save/SaveWriter.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "core/events/VTEventCenter.h"
#include "engine/base/Log.h"
#include "liveops/Reward.h"
#include "liveops/events/StarChallengeData.h"
#include "liveops/events/TreasureSeasonData.h"
#include "liveops/sales/EndlessSaleData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "liveops/sales/LuckyCouponData.h"
#include "liveops/sales/PiggyBankData.h"
#include "merge/MergeData.h"
#include "platform/analytics/TAEventPay.h"
#include "platform/analytics/TAManager.h"
#include "platform/purchases/IAPManager.h"
#include "platform/purchases/IAPTransaction.h"
#include "platform/purchases/PurchaseGuard.h"

namespace plumvale {
namespace {

/// The coupon that was running when the purchase began holds, even if it ran out while the player was paying.
LuckyCouponType couponFor(IAPProductID id, LuckyCouponData& coupon) {
    // The remembered coupon counts only for the product it was remembered for. If another product
    // completes, the choice falls to the line below.
    if (coupon.getPurchasingProductID() == id && coupon.getPurchasingCouponType() != LuckyCouponType::None) {
        return coupon.getPurchasingCouponType();
    }
    // With no remembered coupon, the one active now applies, if there is one.
    return coupon.isActive() ? coupon.getCouponType() : LuckyCouponType::None;
}

// Writes the coupon type into the transaction, where `addGoods` reads it when the goods are
// granted, even if the coupon has ended by then. `onCompletedPurchase` comes last so that it sees
// the final type, and it is also called when no coupon applied.
void applyLuckyCoupon(IAPTransaction& transaction) {
    const IAPProductID id = transaction.getProductID();
    if (!IAPProductCfg::takesCoupon(id)) return;
    LuckyCouponData* coupon = DataManager::currentUser()->getPurchaseData()->getLuckyCouponData();
    if (const LuckyCouponType type = couponFor(id, *coupon); type != LuckyCouponType::None) {
        transaction.setCouponType(type);
    }
    coupon->onCompletedPurchase(&transaction);
}

// Completes the transaction before it enters the pending set. The flag matters later:
// `handlePendingTransaction` ignores a transaction without it.
void addPending(IAPTransaction& transaction) {
    transaction.setIsPending(true);
    TAEventPay* pay = IAPManager::sharedInstance()->getEventPay();
    // The current payment record may belong to another purchase, so it is attached only if the
    // product matches. Otherwise `reportPayment` creates one.
    if (pay && pay->isSameProduct(transaction.getProduct())) transaction.setEventPay(pay);
    applyLuckyCoupon(transaction);
    DataManager::sharedAppPurchase()->addPending(&transaction);
}

// Grants each reward of the product for the whole quantity. Only coins are affected by a coupon.
void addGoods(const IAPTransaction& transaction, UserData& user) {
    constexpr bool kDeferDisplay = true;
    const int quantity = transaction.getQuantity();
    for (Reward* reward : transaction.getProductCfg()->getRewards()) {
        if (reward->getType() == RewardType::Coins && transaction.getCouponType() != LuckyCouponType::None) {
            // The quantity is multiplied in before the coupon is applied: 500 coins at a quantity
            // of 2 go in as 1000. The new reward already holds the total, so unlike the branch
            // below it is claimed without a quantity.
            const int coins = LuckyCouponData::raiseCoins(reward->getCount() * quantity, transaction.getCouponType());
            user.claimReward(Reward::create(RewardType::Coins, coins), TACoinBonus::Purchase, kDeferDisplay);
        } else {
            user.claimReward(reward, TACoinBonus::Purchase, kDeferDisplay, quantity);
        }
    }
}

// The tests are independent, not a chain, so a product that matches several features informs each
// of them.
void tellSellingFeature(const IAPProductCfg& product, UserData& user) {
    if (product.isSpecialOffer()) user.getPurchaseData()->didPurchaseSpecialOffer();
    if (product.isEndlessTreasure()) user.getEndlessTreasureData()->didPurchased();
    if (product.isEndlessSale()) user.getEndlessSaleData()->didPurchased();
    if (product.isPiggyBank()) user.getPiggyBankData()->didPurchaseSuccess(product.getProductID());
    if (product.isStarChallenge()) user.getStarChallengeData()->didPurchased();
    if (product.isGoldenTicket()) {
        user.getTreasureSeasonData()->didPurchaseSuccess();
        DataManager::notifyLifeChanged();
    }
}

// The flag and the balance are passed in because they describe the player before the credit, and
// by now the user data has changed. A transaction with no record gets one with the scene `None`.
void reportPayment(IAPTransaction& transaction, bool isFirstPay, int coinsBefore) {
    if (!transaction.getEventPay())
        transaction.setEventPay(TAEventPay::create(transaction.getProduct(), TAPayScene::None));
    TAEventPay* pay = transaction.getEventPay();
    // An empty ID doesn't overwrite what the record already holds.
    if (!transaction.getTransactionID().empty()) pay->transactionID = transaction.getTransactionID();
    pay->isFirstPay = isFirstPay;
    pay->userCoins = coinsBefore;
    // Has to be set before the record is sent, as `TAManager::pay` multiplies the coins by it.
    pay->setQuantity(transaction.getQuantity());
    TAManager::pay(pay);
}

}  // namespace

// Both flags are updated before the event goes out, so a listener that asks the manager sees the
// update as finished.
void IAPCallback::updateAllPricesCompleted() {
    IAPManager::sharedInstance()->setIsUpdatingPrices(false);
    IAPManager::sharedInstance()->setDidUpdatePrices();
    VTEventCenter::post(kIAPCallbackEventUpdateAllPricesCompleted);
}

// Ends the update without marking the prices as updated.
void IAPCallback::updateAllPricesFailed() {
    IAPManager::sharedInstance()->setIsUpdatingPrices(false);
    VTEventCenter::post(kIAPCallbackEventUpdateAllPricesFailed);
}

// A transaction that is null or has no product configuration is ignored here, while
// `orderCompleted` dereferences its entries unchecked. Callers that go there directly must pass no
// null.
void IAPCallback::purchaseCompleted(IAPTransaction* transaction) {
    if (transaction && transaction->getProductCfg()) orderCompleted({transaction});
}

// Stores the order as pending and grants nothing yet. All its transactions are added within one
// save step, and the announcements wait until that step has closed.
void IAPCallback::orderCompleted(const std::vector<Retained<IAPTransaction>>& transactions) {
    {
        // The store forgets the order once this returns.
        const SaveStep step;
        for (IAPTransaction* transaction : transactions) addPending(*transaction);
        DataManager::saveAppData();
    }
    // A loop of its own, so the guard knows of every product in the order before the first
    // listener runs.
    for (IAPTransaction* transaction : transactions) PurchaseGuard::delivered(transaction->getProductID());
    for (IAPTransaction* transaction : transactions)
        VTEventCenter::post(kIAPCallbackEventPurchaseCompleted, transaction);
}

// A null product is allowed: the guard is then told `None` and the coupon is left alone.
// `ProductRewarded` skips both but is still logged.
void IAPCallback::purchaseFailed(IAPProduct* product, IAPErrorCode code) {
    // An order delivered again is refused as one already paid for, and says nothing of the purchase under way.
    if (code != IAPErrorCode::ProductRewarded) {
        PurchaseGuard::failed(product ? product->getProductID() : IAPProductID::None);
        if (product) {
            DataManager::currentUser()->getPurchaseData()->getLuckyCouponData()->onFailedPurchase(
                product->getProductID());
        }
    }
    if (code != IAPErrorCode::UserCancel) {
        Log::info("A purchase failed: " + errorCodeName(code));
    } else if (product && product->getProductCfg()) {
        VTEventCenter::post(kIAPCallbackEventPurchaseFailed, product);
    }
}

void IAPCallback::purchaseDeferred(IAPProduct*) {
    PurchaseGuard::heldBack();
    VTEventCenter::post(kIAPCallbackEventPurchaseDeferred);
}

// The pending flag makes this run once per transaction. It is cleared during the credit, so a
// second call with the same transaction returns at once.
void IAPCallback::handlePendingTransaction(IAPTransaction* pendingTransaction) {
    if (!pendingTransaction || !pendingTransaction->isPending()) return;
    // The pending set may be all that keeps it alive.
    const Retained<IAPTransaction> transaction = pendingTransaction;
    UserData* user = DataManager::currentUser();
    // This and the coin count are read before the credit, which can change both. A player with 200
    // coins who buys 1000 is reported with 200.
    const bool isFirstPay = !user->getPurchaseData()->isPaid();
    const int coinsBefore = user->getCoinCount();

    {
        // The goods and the forgotten entry, in one commit, with what the screens do of them.
        const SaveStep step;
        DataManager::sharedAppPurchase()->beginCrediting(transaction);
        transaction->setIsPending(false);
        // Set for any credited purchase, whatever the product.
        DataManager::sharedAppInfo()->setIsAdRemoved(true);
        user->addCreditedTransaction(transaction->getTransactionID());
        // Does nothing if the product has no configuration. The rest of the step still runs, so
        // the entry is cleared all the same.
        reward(transaction);
        user->getPurchaseData()->onCompletedPurchase(transaction);
        user->getMergeData()->getEnergySaleData()->onCompletedPurchase(transaction);
        DataManager::saveDataManager();
        if (transaction->getProduct()) {
            VTEventCenter::post(kIAPCallbackEventPendingPurchaseCompleted, box(transaction->getProductID()));
        }
    }
    // A kill before the write has the next launch credit it again, and report it then.
    SaveWriter::whenWritten(
        [transaction, isFirstPay, coinsBefore] { reportPayment(*transaction, isFirstPay, coinsBefore); });
}

// Grants the goods first and then informs the features that sell the product, so these find the
// rewards already claimed.
void IAPCallback::reward(IAPTransaction* transaction) {
    if (!transaction || !transaction->getProductCfg()) return;
    addGoods(*transaction, *DataManager::currentUser());
    tellSellingFeature(*transaction->getProductCfg(), *DataManager::currentUser());
}

// Used for the log text only. The default covers numbers that were cast from Java without a
// matching enum value.
std::string IAPCallback::errorCodeName(IAPErrorCode code) {
    switch (code) {
        case IAPErrorCode::UserCancel: return "UserCancel";
        case IAPErrorCode::SystemDisable: return "SystemDisable";
        case IAPErrorCode::InvalidProduct: return "InvalidProduct";
        case IAPErrorCode::ConnectionFailed: return "ConnectionFailed";
        case IAPErrorCode::RestoreFailed: return "RestoreFailed";
        case IAPErrorCode::ProductRewarded: return "ProductRewarded";
        case IAPErrorCode::ValidateFailed: return "ValidateFailed";
        case IAPErrorCode::ValidateCancel: return "ValidateCancel";
        case IAPErrorCode::ItemAlreadyOwned: return "ItemAlreadyOwned";
        default: return "Unknow";
    }
}

}  // namespace plumvale
