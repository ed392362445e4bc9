#pragma once

#include "ui/animation/UISpineLoader.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace vantor2d {
class VTScrollLayer;
}  // namespace vantor2d

namespace plumvale {

class CommonVideoItem;
class RewardedVideo;
class SubmarineData;
class TowerNode;

/// The submarine tower of the day: each video watched to its end takes the submarine a storey up the tower and pays
/// that storey's coins, with a cool-down between two videos, until the top.
class SubmarineLayer : public AlertBoard {
public:
    static SubmarineLayer* create() { return buildAlert<SubmarineLayer>(); }
    SubmarineLayer();

    bool createView() override;
    void setEnabled(bool enabled) override;

    VTScrollLayer* getScrollLayer() const { return scrollLayer_; }
    TowerNode* getTowerNode() const { return towerNode_; }
    CommonVideoItem* getVideoMenuItem() const { return videoMenuItem_; }

    /// Seconds for a scroll between two content offsets, in points.
    float getTowerScrollTime(float from, float to) const;

protected:
    Node* createBackgroundNode() override;

private:
    void createTitle();
    void createSrollBg();
    void createTowerNode();
    void createVideoMenuItem();
    void checkTotalCollected();

    void onScrollLayerDidScroll(VTScrollLayer* scrollLayer);
    void onUpdateVideoAdStatus();
    void onVideoAdDidCompleted();
    /// Brings the view back to the stage the submarine leaves. The seconds it takes.
    float quickMoveToBegin(int stage);
    void delayShowClaimRewardLayer(float delay, Reward* reward);
    void showClaimRewardLayer(Reward* reward);
    void claimRewardLayerDidDismiss();

    ScopedSheet commonSheet_{"Common/Common"};
    ScopedSheet sheet_{"SubmarineLayer/SubmarineLayer"};
    ScopedPictures pictures_;
    ScopedSpine submarineSpine_{UISpineFileID::Submarine};
    ScopedSpine backgroundSpine_{UISpineFileID::SubmarineBackground};
    ScopedSpine seaSpine_{UISpineFileID::SubmarineSea};
    ScopedSpine lightSpine_{UISpineFileID::SubmarineLight};

    Retained<SubmarineData> submarineData_;
    VTScrollLayer* scrollLayer_ = nullptr;
    Node* scrollBgNode_ = nullptr;
    TowerNode* towerNode_ = nullptr;
    CommonVideoItem* videoMenuItem_ = nullptr;
    RewardedVideo* video_ = nullptr;
};

}  // namespace plumvale
