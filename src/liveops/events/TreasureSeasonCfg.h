#pragma once

#include "liveops/Reward.h"

namespace plumvale {

/// One level of the season pass, with its rewards on the free track and on the golden-ticket ("pro") track.
class TreasureSeasonCfgCell : public Object {
public:
    explicit TreasureSeasonCfgCell(const VTDictionary& cfg);

    int getID() const { return id_; }
    /// The medals that it takes to rise to this level from the one before.
    int getMedals() const { return medals_; }
    const RewardList& getFreeRewards() const { return freeRewards_; }
    const RewardList& getProRewards() const { return proRewards_; }

private:
    int id_;
    int medals_;
    RewardList freeRewards_;
    RewardList proRewards_;
};

/// The levels of one season. A level that it lacks is null and has no rewards.
class TreasureSeasonCfg : public Object {
public:
    explicit TreasureSeasonCfg(const VTArray& rows);
    static TreasureSeasonCfg* createWithCfg(const VTArray* rows) {
        return rows ? make<TreasureSeasonCfg>(*rows) : nullptr;
    }

    TreasureSeasonCfgCell* getCfgData(int level) const;
    RewardList getRewards(int level, bool pro) const;
    RewardList getFreeRewards(int level) const { return getRewards(level, false); }
    RewardList getProRewards(int level) const { return getRewards(level, true); }
    int getTotalMedals() const;
    int getTotalLevels() const { return static_cast<int>(cells_.size()); }

private:
    std::map<int, Retained<TreasureSeasonCfgCell>> cells_;
};

}  // namespace plumvale
