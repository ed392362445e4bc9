#pragma once

#include <vector>

#include "merge-ui/guide/GuideLift.h"
#include "merge/economy/MergeEnergyBoostData.h"
#include "merge/guide/MergeGuideID.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class MergeGuideData;
class MergeGuideLayer;
class SpriteExt;

/// Where the player chooses how much energy each producer tap spends, for items of higher levels. Each tap on the
/// switch moves to the next level, stores it and tells the merge board. Its tutorial shows the switch.
class MergeEnergyBoostAlert : public AlertBoard {
public:
    static MergeEnergyBoostAlert* create() { return buildAlert<MergeEnergyBoostAlert>(); }
    MergeEnergyBoostAlert();

    bool createView() override;

    void switchMenuItemAction();
    void updateInfo();
    void updateView();

    void showGuideLayer(MergeGuideData* guide);
    void onDidEndGuide(MergeGuideID id);
    void onMaskEnergyBoostItem();
    MergeGuideLayer* getGuideLayer() const { return guideLayer_; }

    EnergyBoost getLevel() const { return level_; }
    MenuItemSpriteExt* getSwitchMenuItem() const { return switchMenuItem_; }

protected:
    void showActionDone() override;

private:
    ScopedSheet sheet_{"MergeLayer/Alert/MergeEnergyBoostAlert"};
    ScopedPictures pictures_;
    EnergyBoost level_ = EnergyBoost::Off;
    LabelExt* infoLabel_ = nullptr;
    SpriteExt* countSprite_ = nullptr;
    std::vector<SpriteExt*> energySprites_;
    MenuItemSpriteExt* switchMenuItem_ = nullptr;
    MergeGuideLayer* guideLayer_ = nullptr;
    GuideLift liftedSwitch_;
};

/// The merge board's button that shows the boost's level and opens its dialog; the board sets its action.
class MergeEnergyBoostMenuItem : public Listening<MenuItemSpriteExt> {
public:
    static MergeEnergyBoostMenuItem* create() { return build<MergeEnergyBoostMenuItem>(); }
    bool init();

    /// Follows the stored level.
    void updateItem();
    EnergyBoost getLevel() const { return level_; }
    std::string getNormalSpriteFrameName() const;
    std::string getIconSpriteFrameName() const;

private:
    SpriteExt* icon_ = nullptr;
    EnergyBoost level_ = EnergyBoost::Off;
};

}  // namespace plumvale
