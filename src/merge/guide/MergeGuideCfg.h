#pragma once

#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "merge/ItemIds.h"
#include "merge/items/MergeTilePos.h"

namespace vantor2d {
class VTDictionary;
}

namespace plumvale {

/// What a step points at, or how it goes on.
enum class MergeGuideFlag {
    Building,
    TempInventory,
    Inventory,
    BoardFull,  ///< The player drags an item into the inventory.
    Shop,
    EnergyBoost,
    ToolsItem,  ///< The selected tool.
    Merge,      ///< The hub's button for the merge game.
    NewItem,    ///< The selected new item.
    CollectItem,
    TapToContinue,
    Count,
};

/// One step of a merge tutorial. Lengths are in design units. The overlay may aim a step at other tiles, as every run
/// has a copy of its own.
class MergeGuideStepCfg : public Object {
public:
    MergeGuideStepCfg(int guideID, const VTDictionary& cfg);
    static MergeGuideStepCfg* createWithCfg(int guideID, const VTDictionary* cfg) {
        return cfg ? make<MergeGuideStepCfg>(guideID, *cfg) : nullptr;
    }

    int getGuideID() const { return guideID_; }
    int getStep() const { return step_; }
    /// Of its text in the merge table.
    std::string getGuideContentKey() const;
    float getGuidePositionY() const { return guidePositionY_; }
    void setGuidePositionY(float y) { guidePositionY_ = y; }
    Vec2 getArrowPosition() const { return arrowPosition_; }
    MergeTilePos* getArrowTilePos() const { return arrowTilePos_; }
    /// What the dark mask leaves uncovered.
    const std::vector<Rect>& getMaskRects() const { return maskRects_; }
    const std::vector<Retained<MergeTilePos>>& getMaskTiles() const { return maskTiles_; }

    // Where the touch must begin and end; one tile for both means a double tap. An absent tile is at row 0, column 0.

    MergeTilePos* getBeganTilePos() const { return beganTilePos_; }
    void setBeganTilePos(MergeTilePos* tile) { beganTilePos_ = tile; }
    int getBeganTileRow() const { return beganTilePos_ ? beganTilePos_->getRow() : 0; }
    int getBeganTileCol() const { return beganTilePos_ ? beganTilePos_->getCol() : 0; }
    MergeTilePos* getEndedTilePos() const { return endedTilePos_; }
    void setEndedTilePos(MergeTilePos* tile) { endedTilePos_ = tile; }
    int getEndedTileRow() const { return endedTilePos_ ? endedTilePos_->getRow() : 0; }
    int getEndedTileCol() const { return endedTilePos_ ? endedTilePos_->getCol() : 0; }

    /// The item that is expected on those tiles.
    ItemID getGuideItemID() const { return guideItemID_; }
    ItemLevel getGuideItemLevel() const { return guideItemLevel_; }
    /// How many taps on a producer the step waits for.
    int getProduceItems() const { return produceItems_; }
    /// The order whose button it points at, or 0.
    int getGuideOrderID() const { return guideOrderID_; }

    bool has(MergeGuideFlag flag) const { return flags_[static_cast<std::size_t>(flag)]; }
    void set(MergeGuideFlag flag, bool isSet) { flags_[static_cast<std::size_t>(flag)] = isSet; }

    bool isGuideBuilding() const { return has(MergeGuideFlag::Building); }
    bool isGuideTempInventory() const { return has(MergeGuideFlag::TempInventory); }
    bool isGuideInventory() const { return has(MergeGuideFlag::Inventory); }
    bool isGuideBoardFull() const { return has(MergeGuideFlag::BoardFull); }
    bool isGuideShop() const { return has(MergeGuideFlag::Shop); }
    bool isGuideEnergyBoost() const { return has(MergeGuideFlag::EnergyBoost); }
    bool isGuideToolsItem() const { return has(MergeGuideFlag::ToolsItem); }
    bool isGuideMerge() const { return has(MergeGuideFlag::Merge); }
    bool isGuideNewItem() const { return has(MergeGuideFlag::NewItem); }
    bool isGuideCollectItem() const { return has(MergeGuideFlag::CollectItem); }
    bool isTapToContinue() const { return has(MergeGuideFlag::TapToContinue); }

private:
    int guideID_;
    int step_;
    float guidePositionY_;
    Vec2 arrowPosition_;
    Retained<MergeTilePos> arrowTilePos_;
    Retained<MergeTilePos> beganTilePos_;
    Retained<MergeTilePos> endedTilePos_;
    int produceItems_;
    int guideOrderID_;
    ItemID guideItemID_ = 0;
    ItemLevel guideItemLevel_ = 0;
    std::bitset<static_cast<std::size_t>(MergeGuideFlag::Count)> flags_;
    std::vector<Rect> maskRects_;
    std::vector<Retained<MergeTilePos>> maskTiles_;
};

/// A merge tutorial: its steps, numbered from 1.
class MergeGuideCfg : public Object {
public:
    explicit MergeGuideCfg(const VTDictionary& cfg);
    static MergeGuideCfg* createWithCfg(const VTDictionary* cfg) { return cfg ? make<MergeGuideCfg>(*cfg) : nullptr; }

    int getGuideID() const { return guideID_; }
    MergeGuideStepCfg* getGuideStepCfg(int step) const;

private:
    int guideID_;
    std::map<int, Retained<MergeGuideStepCfg>> steps_;
};

}  // namespace plumvale
