#pragma once

#include <map>
#include <optional>

#include "core/Prelude.h"
#include "engine/base/Geometry.h"
#include "level/LevelTypes.h"
#include "level/grid/TilePoint.h"

namespace vantor2d {
class VTDictionary;
}

namespace plumvale {

/// One step of a level's tutorial: what stays uncovered, where the arrow points and what may be touched.
class GuideStepCfg : public Object {
public:
    GuideStepCfg(int guideID, const VTDictionary& cfg);
    static GuideStepCfg* createWithCfg(int guideID, const VTDictionary* cfg) {
        return cfg ? make<GuideStepCfg>(guideID, *cfg) : nullptr;
    }

    int getGuideID() const { return guideID_; }
    int getStepID() const { return stepID_; }
    BoosterType getBoosterType() const { return boosterType_; }
    /// The key of the step's text, and the height on the screen at which it is shown.
    std::string getGuideContentKey() const;
    float getGuidePositionY() const;

    const std::vector<Rect>& getMaskRects() const { return maskRects_; }
    const TilePoints& getMaskTilePoints() const { return maskTilePoints_; }
    const TilePoints& getMaskLinePoints() const { return maskLinePoints_; }
    const TilePoints& getTouchTilePoints() const { return touchTilePoints_; }
    Vec2 getArrowPosition() const { return arrowPosition_; }
    std::optional<TilePoint> getArrowTilePoint() const { return arrowTilePoint_; }

    bool isMaskGoals() const { return maskGoals_; }
    bool isMaskMoves() const { return maskMoves_; }
    bool isMaskAnimal() const { return maskAnimal_; }
    /// The special pieces on the board stay uncovered too, wherever the step before has left them.
    bool isMaskSpecials() const { return maskSpecials_; }
    bool isHiddenMaskLines() const { return hiddenMaskLines_; }

private:
    int guideID_;
    int stepID_;
    BoosterType boosterType_;
    float designOffsetY_;
    std::vector<Rect> maskRects_;
    TilePoints maskTilePoints_;
    TilePoints maskLinePoints_;
    TilePoints touchTilePoints_;
    Vec2 arrowPosition_;
    std::optional<TilePoint> arrowTilePoint_;
    bool maskGoals_;
    bool maskMoves_;
    bool maskAnimal_;
    bool maskSpecials_;
    bool hiddenMaskLines_;
};

/// The tutorial of one level.
class GuideCfg : public Object {
public:
    explicit GuideCfg(const VTDictionary& cfg);
    static GuideCfg* createWithCfg(const VTDictionary* cfg) { return cfg ? make<GuideCfg>(*cfg) : nullptr; }

    int getGuideID() const { return guideID_; }
    BoosterType getBoosterType() const { return boosterType_; }
    GuideStepCfg* getGuideStepCfg(int stepID) const;

private:
    int guideID_;
    BoosterType boosterType_;
    std::map<int, Retained<GuideStepCfg>> steps_;
};

}  // namespace plumvale
