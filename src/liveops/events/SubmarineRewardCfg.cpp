/*
 * Builds the map of stage to coins from configuration rows and totals it.
 */
#include "liveops/events/SubmarineRewardCfg.h"

#include "liveops/common/Lookup.h"

namespace plumvale {

SubmarineRewardCfg::SubmarineRewardCfg(const VTArray& rows) {
    for (const VTDictionary* row : rows.each<VTDictionary>()) {
        const int stage = row->tryToGetIntValue("ID");
        const int coins = row->tryToGetIntValue("Coins");
        // A repeated stage keeps its last coins; one skipped here gets the default from getCoins.
        if (stage > 0 && coins > 0) coins_[stage] = coins;
    }
}

int SubmarineRewardCfg::getTotalCoins() const {
    return sumOfValues(coins_);
}

}  // namespace plumvale
