#pragma once

#include "platform/purchases/IAPIds.h"

namespace plumvale {

/// What a feature sells once: the season's golden ticket, the star challenge, the special offer, the packs of a sale
/// (the merge game's energy sales among them), the play-on offer and the steps of the endless chains. A second payment
/// for one of them would buy nothing more, or what the player meant to buy once. The coin store's goods, the lives and
/// the piggy bank, whose next purchase opens the next bank, sell again.
bool isSoldOnce(IAPProductID id);

/// Whether an order of `other` pays for the same thing as one of `id`, so that it holds `id` back: the endless chains
/// sell each step at its own price, and every one pays the step at hand.
bool isSameGood(IAPProductID id, IAPProductID other);

/// Whether the feature already has it as bought, so that a payment would buy nothing.
bool isOwned(IAPProductID id);

}  // namespace plumvale
