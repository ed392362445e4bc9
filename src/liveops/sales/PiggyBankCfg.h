#pragma once

#include "core/values/VTDictionary.h"

namespace plumvale {

/// One tier of the piggy bank.
class PiggyBankCfg : public Object {
public:
    explicit PiggyBankCfg(int tier) : piggyID_(tier) {}
    explicit PiggyBankCfg(const VTDictionary& cfg);
    /// For a tier that the configuration lacks.
    static PiggyBankCfg* create(int tier) { return make<PiggyBankCfg>(tier); }
    static PiggyBankCfg* createWithCfg(const VTDictionary* cfg) { return cfg ? make<PiggyBankCfg>(*cfg) : nullptr; }

    int getPiggyID() const { return piggyID_; }
    /// From how many coins the bank can be bought, and how many it holds.
    int getMinCoins() const { return minCoins_; }
    int getMaxCoins() const { return maxCoins_; }
    /// Coins for each new star.
    int getMultiply() const { return multiply_; }
    int getOff() const { return off_; }

private:
    int piggyID_;
    int minCoins_ = 3000;
    int maxCoins_ = 6000;
    int multiply_ = 100;
    int off_ = 50;
};

}  // namespace plumvale
