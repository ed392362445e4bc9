#pragma once

#include "merge/ItemIds.h"
#include "platform/analytics/TAIds.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace vantor2d {
class VTScrollLayer;
}

namespace plumvale {

class MergeStoreEnergyPanel;
class MergeStoreItemPanel;
class MergeStorePanel;

/// The merge game's shop: energy for a video or coins, and from town level 6 a shelf of items that is renewed every
/// six hours. It scrolls when the screen is too short for both panels.
class MergeStoreAlert : public AlertBoard {
public:
    static MergeStoreAlert* create() { return buildAlert<MergeStoreAlert>(); }
    MergeStoreAlert();

    bool createView() override;
    void setEnabled(bool enabled) override;
    float alertContainerScale() const override { return 1; }

    MergeStoreEnergyPanel* getEnergyPanel() const { return energyPanel_; }
    /// Null below town level 6.
    MergeStoreItemPanel* getItemPanel() const { return itemPanel_; }
    VTScrollLayer* getScrollLayer() const { return scrollLayer_; }
    float getPanelScale() const { return panelScale_; }

protected:
    Node* createBackgroundNode() override;
    bool isShowCloseMenuItem() const override { return false; }

private:
    void createPanels(float viewHeight, float contentHeight);
    void connect(MergeStorePanel* panel);
    bool payCoins(int coins, TACoinConsume reason, TAPayScene scene);
    void onShowClaimReward(Reward* reward);
    void onShowItemInfo(ItemID id, ItemLevel level);
    void updateVideoStatus();

    ScopedSheet sheet_{"MergeLayer/Alert/MergeStoreAlert"};
    ScopedPictures pictures_;
    VTScrollLayer* scrollLayer_ = nullptr;
    MergeStoreEnergyPanel* energyPanel_ = nullptr;
    MergeStoreItemPanel* itemPanel_ = nullptr;
    float panelScale_ = 1;
};

}  // namespace plumvale
