/*
 * Turns a level's tutorial dictionary into steps with parsed geometry, mask flags and booster
 * type. `GuideCfg` builds its steps while it is constructed, gives each the guide's ID and files
 * them by step ID, so later lookups only read the map. The text key and text height are worked out
 * from those stored values at each call.
 */
#include "liveops/guide/GuideCfg.h"

#include <algorithm>

#include "core/values/VTDictionary.h"
#include "engine/base/Log.h"
#include "engine/scene/View.h"
#include "level/config/CfgText.h"
#include "liveops/common/Lookup.h"
#include "liveops/guide/GuideGeometry.h"
#include "ui-lib/values/VTResValues.h"

namespace plumvale {
namespace {

/// A step's text stands this many points below the middle of the screen, unless the step moves it.
constexpr float kTextDrop = 30;

BoosterType readBoosterType(const VTDictionary& cfg) {
    return static_cast<BoosterType>(cfg.tryToGetIntValue("BoosterType"));
}

}  // namespace

// A step without "StepID" counts as step 1, the step from which `GuideData` starts.
GuideStepCfg::GuideStepCfg(int guideID, const VTDictionary& cfg)
    : guideID_(guideID),
      stepID_(cfg.tryToGetIntValue("StepID", 1)),
      boosterType_(readBoosterType(cfg)),
      designOffsetY_(cfg.tryToGetFloatValue("PositionY")),
      maskRects_(readRects(cfg.tryToGetArrayValue("MaskRects"))),
      maskTilePoints_(readPoints(cfg.tryToGetArrayValue("MaskPoints"))),
      maskLinePoints_(readPoints(cfg.tryToGetArrayValue("MaskLines"))),
      touchTilePoints_(readPoints(cfg.tryToGetArrayValue("TouchPoints"))),
      arrowPosition_(readPosition(cfg.tryToGetText("ArrowPosition"))),
      arrowTilePoint_(TilePoint::createWithString(cfg.tryToGetText("ArrowTilePoint"))),
      maskGoals_(cfg.tryToGetBoolValue("MaskGoals")),
      maskMoves_(cfg.tryToGetBoolValue("MaskMoves")),
      maskAnimal_(cfg.tryToGetBoolValue("MaskAnimal")),
      maskSpecials_(cfg.tryToGetBoolValue("MaskSpecials")),
      hiddenMaskLines_(cfg.tryToGetBoolValue("HiddenMaskLines")) {}

// Step 3 of guide 12 has the key "Guide_12_3".
std::string GuideStepCfg::getGuideContentKey() const {
    return formatText("Guide_%d_%d", guideID_, stepID_);
}

// Only the step's own offset is converted from the 1620x2880 resolution; the drop of 30 is taken
// off as it stands.
float GuideStepCfg::getGuidePositionY() const {
    return View::center().y - kTextDrop + VTResNumber::createFloatValue(designOffsetY_, kResolution1620x2880);
}

GuideCfg::GuideCfg(const VTDictionary& cfg)
    : guideID_(cfg.tryToGetIntValue("GuideID")), boosterType_(readBoosterType(cfg)) {
    const VTDictionary* steps = cfg.tryToGetDictionaryValue("Steps");
    // A guide without "Steps" stays valid but has no step to find.
    if (!steps) return;
    for (const auto& [name, stepCfg] : steps->each<VTDictionary>()) {
        GuideStepCfg* step = GuideStepCfg::createWithCfg(guideID_, stepCfg);
        // The key is the step's own ID, not its name in the dictionary. Of two steps with the same
        // ID, the one read later stays.
        steps_[step->getStepID()] = step;
    }
}

GuideStepCfg* GuideCfg::getGuideStepCfg(int stepID) const {
    return lookUp(steps_, stepID);
}

}  // namespace plumvale
