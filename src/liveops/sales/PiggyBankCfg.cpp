/*
 * Reads one bank tier from its dictionary, where missing coin limits keep the member defaults.
 */
#include "liveops/sales/PiggyBankCfg.h"

namespace plumvale {

PiggyBankCfg::PiggyBankCfg(const VTDictionary& cfg) : PiggyBankCfg(cfg.tryToGetIntValue("ID", 1)) {
    minCoins_ = cfg.tryToGetIntValue("MinCoins", minCoins_);
    maxCoins_ = cfg.tryToGetIntValue("MaxCoins", maxCoins_);
    // Without its key this becomes 1, not the member default.
    multiply_ = cfg.tryToGetIntValue("Multiply", 1);
    off_ = cfg.tryToGetIntValue("OFF", 1);
}

}  // namespace plumvale
