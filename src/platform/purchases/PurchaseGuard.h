#pragma once

#include <set>

#include "core/Prelude.h"
#include "platform/purchases/IAPIds.h"

namespace plumvale {

class IAPProduct;

/// Which purchases may start now. One at a time: from the tap until the store answers, no other purchase starts, so
/// that a second tap pays nothing. And what a feature sells once (see SoldOnce.h) takes no second payment while it is
/// owned, while an order of it is held back or unanswered, or while a paid order of it waits to be credited. Engine
/// thread only; nothing of it is saved, since after a restart the store has delivered what it held back or left
/// unanswered, or refuses it itself.
///
/// A store may never answer: its sheet lost when the system ended it, a connection dropped. So the wait ends by
/// itself, in game time, which stands still while the store's sheet covers the game (a phone's game is in the
/// background then): after `kLongestAnswerSeconds`, or `kAnswerAfterComingBackSeconds` once the game is in front
/// again. An answer that comes later is still taken, and answers nothing under way then; until it comes, a good sold
/// once stays held, since it may yet pay.
class PurchaseGuard {
public:
    /// Longer than any store takes to answer while the game is in front and uncovered, with or without a payment.
    static constexpr float kLongestAnswerSeconds = 60;
    /// A store answers as its sheet goes, and the game comes back to the front as it goes.
    static constexpr float kAnswerAfterComingBackSeconds = 3;

    static bool mayPurchase(const IAPProduct* product);
    /// Whether it is sold once and paid for already, or may be: under way, held back, unanswered once the wait for the
    /// store has ended, waiting to be credited, or owned. A button that sells it shows this from the tap on.
    static bool isPaidFor(const IAPProduct* product);
    /// Whether a purchase waits for the store's answer.
    static bool isUnderWay() { return underWay_ != IAPProductID::None; }

    /// The store has been asked.
    static void started(const IAPProduct& product);
    /// The store has held back the payment of the purchase under way, to deliver it at a later moment.
    static void heldBack();
    /// It refused or cancelled the purchase of `id`, or one that it did not name.
    static void failed(IAPProductID id);
    /// An order of `id` has arrived.
    static void delivered(IAPProductID id);
    /// The game is in front again, after the background or the store's own sheet.
    static void cameToTheFront();

private:
    static void waitForAnswer(float seconds);
    static void answered();
    static void changed();

    static inline IAPProductID underWay_ = IAPProductID::None;
    /// Those of orders that the store held back, or had not answered when the wait for it ended: a later answer may
    /// still pay them.
    static inline std::set<IAPProductID> unsettled_;
};

}  // namespace plumvale
