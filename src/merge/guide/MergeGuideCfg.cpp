/*
 * Turns the config dictionaries of a merge tutorial into step objects that a run looks up by
 * number. The tutorial's constructor walks its "Steps" dictionary, builds a step from each row and
 * files it under the step's own number. The step's constructor reads the row's fields, among them
 * tiles, mask areas and one flag per key.
 */
#include "merge/guide/MergeGuideCfg.h"

#include "core/text/Format.h"
#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"
#include "liveops/common/Lookup.h"
#include "liveops/guide/GuideGeometry.h"

namespace plumvale {
namespace {

constexpr std::pair<MergeGuideFlag, const char*> kFlagKeys[] = {
    {MergeGuideFlag::Building, "GuideBuilding"},
    {MergeGuideFlag::TempInventory, "GuideTempInventory"},
    {MergeGuideFlag::Inventory, "GuideInventory"},
    {MergeGuideFlag::BoardFull, "GuideBoardFull"},
    {MergeGuideFlag::Shop, "GuideShop"},
    {MergeGuideFlag::EnergyBoost, "GuideEnergyBoost"},
    {MergeGuideFlag::ToolsItem, "GuideToolsItem"},
    {MergeGuideFlag::Merge, "GuideMerge"},
    {MergeGuideFlag::NewItem, "GuideNewItem"},
    {MergeGuideFlag::CollectItem, "GuideCollectItem"},
    {MergeGuideFlag::TapToContinue, "TapToContinue"},
};

// Texts from which no tile can be made are left out, so the result may be shorter than the list.
std::vector<Retained<MergeTilePos>> readTiles(const VTArray* texts) {
    std::vector<Retained<MergeTilePos>> tiles;
    for (const std::string& text : textsIn(texts)) {
        if (MergeTilePos* tile = MergeTilePos::createWithString(text)) tiles.push_back(tile);
    }
    return tiles;
}

}  // namespace

MergeGuideStepCfg::MergeGuideStepCfg(int guideID, const VTDictionary& cfg)
    : guideID_(guideID),
      step_(cfg.tryToGetIntValue("Step", 1)),
      guidePositionY_(cfg.tryToGetFloatValue("PositionY")),
      arrowPosition_(readPosition(cfg.tryToGetText("ArrowPosition"))),
      arrowTilePos_(MergeTilePos::createWithString(cfg.tryToGetText("ArrowTilePos"))),
      beganTilePos_(MergeTilePos::createWithString(cfg.tryToGetText("BeganTilePos"))),
      endedTilePos_(MergeTilePos::createWithString(cfg.tryToGetText("EndedTilePos"))),
      produceItems_(cfg.tryToGetIntValue("ProduceItems")),
      guideOrderID_(cfg.tryToGetIntValue("GuideOrderID")),
      maskRects_(readRects(cfg.tryToGetArrayValue("MaskRects"))),
      maskTiles_(readTiles(cfg.tryToGetArrayValue("MaskTiles"))) {
    // Id and level are joined by an underscore: "1203_4" gives item 1203 at level 4. With fewer
    // than two parts both stay 0, and further parts are ignored.
    if (const std::vector<int> item = splitValues(cfg.tryToGetText("GuideItem"), '_'); item.size() >= 2) {
        guideItemID_ = item[0];
        guideItemLevel_ = item[1];
    }
    for (const auto& [flag, key] : kFlagKeys) set(flag, cfg.tryToGetBoolValue(key));
}

std::string MergeGuideStepCfg::getGuideContentKey() const {
    // Step 2 of tutorial 3 has the key "MergeGuide_3_2".
    return util::Format("MergeGuide_{0}_{1}", guideID_, step_);
}

MergeGuideCfg::MergeGuideCfg(const VTDictionary& cfg) : guideID_(cfg.tryToGetIntValue("GuideID")) {
    const VTDictionary* steps = cfg.tryToGetDictionaryValue("Steps");
    if (!steps) return;
    for (const auto& [name, row] : steps->each<VTDictionary>()) {
        MergeGuideStepCfg* step = MergeGuideStepCfg::createWithCfg(guideID_, row);
        // The key is the number in the row, not the row's name. A row without "Step" counts as
        // step 1, and of two rows with the same number the one visited later stays.
        steps_[step->getStep()] = step;
    }
}

MergeGuideStepCfg* MergeGuideCfg::getGuideStepCfg(int step) const {
    // Null for a number without a step, which is how a run past its last step has no current one.
    return lookUp(steps_, step);
}

}  // namespace plumvale
