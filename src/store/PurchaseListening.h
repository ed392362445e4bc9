#pragma once

#include <functional>
#include <vector>

#include "engine/input/MenuItem.h"
#include "engine/scene/Node.h"
#include "platform/purchases/IAPProduct.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class IAPProductCfg;
class IAPTransaction;

/// What a selling screen hears of the store while it is active: a completed purchase of a product that it takes is
/// credited and handed to it, a failed one and new prices are reported. Each answer comes a moment later, as an action
/// of the owner, so it stops with the owner. A dialog has this through `IAPAlert`; a full screen that sells holds one.
/// A credited purchase is handed over only once its credit is on disk, so that no screen thanks the player for goods
/// that a kill, or a disk that stays full, could still take back: until then the owner takes no other.
class PurchaseListening {
public:
    struct Answers {
        /// Whether the owner takes a completed purchase of the product now. Never asked about null.
        std::function<bool(IAPProductCfg*)> takes;
        /// The purchase has been credited.
        std::function<void(IAPTransaction*)> credited;
        std::function<void(IAPProduct*)> failed;
        std::function<void()> pricesUpdated{};
    };

    PurchaseListening(Node& owner, Answers answers);

    /// Listening on also asks for the prices unless they are known.
    void setActive(bool active);
    /// Credits one purchase that was paid for earlier and that `takes` accepts, if there is one, and hands it to `tell`
    /// once the credit is on disk. Those that can no longer be credited leave the list on the way.
    void creditPending(const std::function<bool(IAPProductCfg*)>& takes, std::function<void(IAPTransaction*)> tell);

    /// Greys the button, which then takes no tap, while the game holds the purchase of its product back: while any
    /// purchase waits for the store's answer, or while its product is sold once and paid for already. A button handed
    /// over again, as a reused row's, sells the product that it is handed last.
    void sells(MenuItem* button, IAPProduct* product);

    /// Credits a pending purchase at once and runs `tell` once the credit is on disk. Should `owner` have gone by then,
    /// as a dialog that the player closed while a full disk held the credit back, the screen that held it thanks for
    /// the purchase in its place (`LayerBoard::thankForPurchase`), unless that has gone too.
    static void credit(Node& owner, IAPTransaction* transaction, std::function<void()> tell);

private:
    void completed(IAPTransaction* transaction);
    void creditAndTell(IAPTransaction* transaction, std::function<void(IAPTransaction*)> tell);
    void showWhatSells() const;

    struct Seller {
        Weak<MenuItem> button;
        Retained<IAPProduct> product;
    };

    Node& owner_;
    SubscriptionGroup events_;
    Answers answers_;
    std::vector<Seller> sellers_;
    /// A credited purchase waits for its write before it is handed over.
    bool isTelling_ = false;
};

}  // namespace plumvale
