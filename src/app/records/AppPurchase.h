#pragma once

#include <functional>
#include <string>

#include "app/save/FileRecord.h"
#include "core/values/VTDictionary.h"

namespace plumvale {

class IAPProductCfg;
class IAPTransaction;

/// The store's transactions, by id. *Purchased* ones are all that the store ever reported, so that none pays twice;
/// *pending* ones still wait for a screen to credit them. A transaction without an id is never stored.
class AppPurchase : public TrackedRecord {
public:
    /// Also stamps the transaction's date.
    void addPurchased(IAPTransaction* transaction);
    void removePurchased(IAPTransaction* transaction);
    bool isAlreadyRewarded(const std::string& transactionID) const { return purchased_.contains(transactionID); }
    bool isAlreadyRewarded(IAPTransaction* transaction) const;
    const VTDictionary* getPurchasedTransactions() const { return &purchased_; }
    bool isOnlyOnePurchase() const { return purchased_.count() == 1; }

    void addPending(IAPTransaction* transaction);
    void removePending(IAPTransaction* transaction);
    void removePending(const std::string& transactionID);
    const VTDictionary* getPendingTransactions() const { return &pending_; }
    /// The first pending transaction whose product the caller can show, or null. Drops the stale entries that it
    /// passes: those that are no longer pending or whose product is gone.
    IAPTransaction* findPending(const std::function<bool(IAPProductCfg*)>& canHandle);

    /// Takes a transaction that is being credited out of the pending set. Saves go on listing it as pending until the
    /// user file with its goods goes into a commit, which takes the credits with `saveCredits`, and a commit that
    /// fails gives them back: so the app file never drops the entry in a commit before the one that holds the goods.
    void beginCrediting(IAPTransaction* transaction);
    Retained<VTDictionary> saveCredits();
    void keepCredits(const VTDictionary& credits);

    bool isEmpty() const { return purchased_.empty() && pending_.empty() && unsavedCredits_.empty(); }

    void encodeWithCoder(VTCoder* coder) override;
    void initWithCoder(VTCoder* coder) override;

private:
    VTDictionary purchased_;
    VTDictionary pending_;
    VTDictionary unsavedCredits_;
};

}  // namespace plumvale
