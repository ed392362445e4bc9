#pragma once

namespace plumvale {

/// What a won level poured into the piggy bank: the coins that its new stars earned, and what the bank held before and
/// after. The bank stops at its capacity, so the coins may be more than it took.
struct PiggyBankDeposit {
    int collectCoins = 0;
    int coinsBefore = 0;
    int coinsAfter = 0;

    /// This deposit and one made after it, as one.
    PiggyBankDeposit joinedWith(const PiggyBankDeposit& later) const {
        return {.collectCoins = collectCoins + later.collectCoins,
                .coinsBefore = coinsBefore,
                .coinsAfter = later.coinsAfter};
    }
};

}  // namespace plumvale
