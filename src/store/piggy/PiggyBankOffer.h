#pragma once

#include "platform/purchases/IAPProduct.h"

namespace plumvale {

/// The piggy bank as it is on sale at one moment.
struct PiggyBankOffer {
    /// From 1, also while no bank runs.
    int tier = 1;
    int savedCoins = 0;
    int minCoins = 0;
    int maxCoins = 0;
    bool isDiscount = false;
    /// What a tap buys; null when the store lacks it.
    Retained<IAPProduct> product;
    /// During a discount, the product whose price is struck through.
    Retained<IAPProduct> originalProduct;

    static PiggyBankOffer current();
    /// Whether a full bank is waiting to be bought: only then do the stores advertise it.
    static bool isAdvertised();
};

}  // namespace plumvale
