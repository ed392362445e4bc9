#pragma once

#include <map>
#include <string>

#include "editor/dialogs/EditerAlertBase.h"
#include "level/LevelTypes.h"

namespace vantor2d {
class VTScrollLayer;
}

namespace plumvale {

class MysteryBoxDataCfg;

/// What a mystery box gives: a weight for each of its twelve rewards on a strip that scrolls sideways, a strength for
/// the rewards that have one, how many targets it hits, and whether it is the level's default box.
class EditerMysteryBoxInfoAlert : public EditerAlertBase {
public:
    /// Null without a box.
    static EditerMysteryBoxInfoAlert* createWithCfg(MysteryBoxDataCfg* box) {
        return build<EditerMysteryBoxInfoAlert>(box);
    }
    EditerMysteryBoxInfoAlert() : EditerAlertBase({0.9f, 0.5f}) {}
    bool init(MysteryBoxDataCfg* box) { return initWithCfg(box); }
    bool initWithCfg(MysteryBoxDataCfg* box);

    virtual MysteryBoxDataCfg* getMysteryBoxDataCfg() const { return mysteryBoxCfg; }
    void setDefaultCfg(MenuItem* sender);

    /// Empty for a type that a box does not give.
    static std::string getRewardTypeFrameName(MysteryBoxRewardType type);

    EditBox* getRewardWeightBox(MysteryBoxRewardType type) const;
    EditBox* getRewardValueBox(MysteryBoxRewardType type) const;
    EditBox* getTargetCountBox() const { return targetCountBox; }

private:
    void addRewardColumn(MysteryBoxRewardType type, float x);

    Retained<MysteryBoxDataCfg> mysteryBoxCfg;
    std::map<MysteryBoxRewardType, EditBox*> rewardWeightBoxes;
    std::map<MysteryBoxRewardType, EditBox*> rewardValueBoxes;
    EditBox* targetCountBox = nullptr;
    VTScrollLayer* rewardScrollLayer = nullptr;
};

}  // namespace plumvale
