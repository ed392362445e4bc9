#pragma once

#include "core/values/VTDictionary.h"

namespace plumvale {

/// The coins of each stage of the submarine tower.
class SubmarineRewardCfg : public Object {
public:
    /// For a stage that the table lacks.
    static constexpr int kDefaultCoins = 30;

    explicit SubmarineRewardCfg(const VTArray& rows);
    static SubmarineRewardCfg* createWithCfg(const VTArray* rows) {
        return rows ? make<SubmarineRewardCfg>(*rows) : nullptr;
    }

    int getCoins(int stage) const { return coins_.contains(stage) ? coins_.at(stage) : kDefaultCoins; }
    int getTotalCoins() const;

private:
    std::map<int, int> coins_;
};

}  // namespace plumvale
