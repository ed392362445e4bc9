#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class IAPProduct;
class IAPProductCfg;
class IAPTransaction;

/// What a selling screen hears of the store while it is active: a completed purchase of a product that it takes is
/// credited and handed to it, a failed one and new prices are reported. Each answer comes a moment later, as an action
/// of the owner, so it stops with the owner. A dialog has this through `IAPAlert`; a full screen that sells holds one.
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
    /// Credits one purchase that was paid for earlier and that the owner takes, and gives it; null when there is none.
    /// Those that can no longer be credited leave the list on the way.
    static IAPTransaction* creditPending(const std::function<bool(IAPProductCfg*)>& takes);

private:
    void completed(IAPTransaction* transaction) const;

    SubscriptionGroup events_;
    Answers answers_;
};

}  // namespace plumvale
