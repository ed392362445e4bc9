#pragma once

#include <map>
#include <vector>

#include "app/save/FileConfig.h"
#include "town/TownBuildingData.h"
#include "town/TownLevel.h"

namespace plumvale {

/// Main buildings are numbered from 1, and each hands out the items of one main producer. The others only give XP.
constexpr int kTownMaxMainBuildingID = 18;
constexpr int kTownSubBuildingID = 1001;
constexpr int kTownMaxSubBuildingID = 1006;

/// The player's town; `DataManager::currentTownData()` is the one instance.
class TownData : public Coded<FileRecord> {
public:
    TownData() : Coded(FileConfig::kDataFileName_Town) {}
    static TownData* create() { return loadRecord<TownData>(); }

    /// The main buildings, then the others.
    static std::vector<int> getBuildingIDs();
    /// The merge chain of a main building.
    static ItemID getBuildingItemID(int buildingID);

    TownLevel* getTownLevel() const { return townLevel_; }
    /// Never null.
    TownBuildingData* getBuildingData(int buildingID);
    /// The one to show the player, of those asked for so far: the newest that can be upgraded, else the newest that is
    /// unfinished, else the newest. Never null.
    TownBuildingData* getCurrentBuildingData();
    bool canUpgradeBuilding();

    /// Hands out the producer items that the buildings owe and the player lacks, and saves the merge game.
    void checkMergeDataSync();

private:
    void code(Fields& fields) override;
    /// Takes each building back within the XP that the town has collected, noting it as damage.
    void holdToTotalXP(Fields& fields);
    std::vector<TrackedRecord*> trackedParts() const override;

    Retained<TownLevel> townLevel_ = make<TownLevel>();
    std::map<int, Retained<TownBuildingData>> buildings_;
};

}  // namespace plumvale
