#pragma once

#include <cstdint>

#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"

namespace plumvale {

class TownLevelCfg;

/// The level of the town, which gates the features of the merge game, and the XP towards the next.
class TownLevel : public Coded<TrackedRecord> {
public:
    int getLevel() const { return level_; }
    /// Null once the last level has been reached.
    TownLevelCfg* getTownLevelCfg() const;

    std::int64_t getXP() const { return xp_; }
    std::int64_t getTotalXP() const { return totalXP_; }
    /// In percent.
    float getLevelProgress() const;
    /// Never raises the level: the player does, in a dialog.
    void addXP(int xp);

    bool canLevelUp() const;
    /// Goes up one level and credits the rewards, for the caller to fly in. Spare XP carries over. False, with nothing
    /// changed, while the XP falls short.
    bool levelUp();

private:
    void code(Fields& fields) override;

    int level_ = 1;
    std::int64_t xp_ = 0;
    std::int64_t totalXP_ = 0;
};

/// The level of the player's town.
int currentTownLevel();
/// The highest town level: the one after the last that the configuration lists.
int lastTownLevel();
/// Whether the package holds the town's levels. Without them the saved town is read as it stands, not against them.
bool isTownConfigured();

}  // namespace plumvale
