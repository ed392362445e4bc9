#include "app/records/AppPurchase.h"

#include "platform/purchases/IAPTransaction.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Purchased[] = "t";
constexpr char kCoderKey_Pending[] = "2";

bool hasID(const IAPTransaction* transaction) {
    return transaction && !transaction->getTransactionID().empty();
}

/// An entry that is not a transaction's record damages the file: it may be a purchase paid for. So does one kept under
/// another id than its own, as the game never keeps one: it is kept under its own, so that two entries of one
/// transaction are one, or, where its own does not read, takes the id that it was kept under.
void decodeTransactions(const VTCoder& coder, const char* key, VTDictionary& transactions) {
    transactions.clear();
    const VTDictionary* saved = coder.decodeDictionaryForKey(key);
    if (!saved) return;
    for (const auto& [id, entry] : *saved) {
        auto* record = dynamic_cast<VTCoder*>(entry.get());
        if (!record) {
            coder.noteDamage(key, "holds something other than a record");
            continue;
        }
        IAPTransaction* transaction = record->decodeAs<IAPTransaction>();
        if (transaction->getTransactionID() != id) coder.noteDamage(key, "holds a transaction under another id");
        if (!hasID(transaction)) transaction->setTransactionID(id);
        transactions.set(transaction, transaction->getTransactionID());
    }
}

}  // namespace

void AppPurchase::addPurchased(IAPTransaction* transaction) {
    if (!hasID(transaction)) return;
    transaction->setTransactionDate(deviceNow());
    purchased_.set(transaction, transaction->getTransactionID());
    dataChanged();
}

void AppPurchase::removePurchased(IAPTransaction* transaction) {
    if (!hasID(transaction)) return;
    purchased_.remove(transaction->getTransactionID());
    dataChanged();
}

bool AppPurchase::isAlreadyRewarded(IAPTransaction* transaction) const {
    return hasID(transaction) && isAlreadyRewarded(transaction->getTransactionID());
}

void AppPurchase::addPending(IAPTransaction* transaction) {
    if (!hasID(transaction)) return;
    pending_.set(transaction, transaction->getTransactionID());
    dataChanged();
}

void AppPurchase::removePending(IAPTransaction* transaction) {
    if (hasID(transaction)) removePending(transaction->getTransactionID());
}

void AppPurchase::removePending(const std::string& transactionID) {
    if (!pending_.contains(transactionID)) return;
    pending_.remove(transactionID);
    dataChanged();
}

IAPTransaction* AppPurchase::findPending(const std::function<bool(IAPProductCfg*)>& canHandle) {
    for (const auto& [id, transaction] : pending_.each<IAPTransaction>()) {
        if (!transaction->isPending() || !transaction->getProductCfg()) {
            removePending(id);
        } else if (canHandle(transaction->getProductCfg())) {
            // Crediting takes it out of the set, and the caller still has to show it.
            ReleasePool::hold(transaction);
            return transaction;
        }
    }
    return nullptr;
}

void AppPurchase::beginCrediting(IAPTransaction* transaction) {
    if (!hasID(transaction)) return;
    // A copy, because the original is about to lose its pending flag.
    unsavedCredits_.set(make<IAPTransaction>(*transaction), transaction->getTransactionID());
    removePending(transaction);
}

Retained<VTDictionary> AppPurchase::saveCredits() {
    const Retained<VTDictionary> credits = make<VTDictionary>(&unsavedCredits_);
    if (unsavedCredits_.empty()) return credits;
    unsavedCredits_.clear();
    dataChanged();
    return credits;
}

void AppPurchase::keepCredits(const VTDictionary& credits) {
    if (credits.empty()) return;
    unsavedCredits_.set(&credits);
    dataChanged();
}

void AppPurchase::encodeWithCoder(VTCoder* coder) {
    if (!purchased_.empty()) coder->encodeDictionaryForKey(&purchased_, kCoderKey_Purchased);
    VTDictionary owed(&pending_);
    owed.set(&unsavedCredits_);
    if (!owed.empty()) coder->encodeDictionaryForKey(&owed, kCoderKey_Pending);
}

void AppPurchase::initWithCoder(VTCoder* coder) {
    // Written only while it holds a purchase.
    coder->expectSomeKey();
    decodeTransactions(*coder, kCoderKey_Purchased, purchased_);
    for (const auto& [id, transaction] : purchased_.each<IAPTransaction>()) transaction->setIsPending(false);
    decodeTransactions(*coder, kCoderKey_Pending, pending_);
}

}  // namespace plumvale
