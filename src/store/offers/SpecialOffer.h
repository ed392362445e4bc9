#pragma once

#include "platform/purchases/IAPIds.h"

namespace plumvale {

/// The product of the player's special offer while its day lasts, else `None`.
IAPProductID runningSpecialOffer();
int specialOfferSecondsLeft();

}  // namespace plumvale
