#pragma once

#include <vector>

#include "liveops/Reward.h"
#include "platform/purchases/IAPIds.h"
#include "store/PurchaseListening.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/screen/LayerBoard.h"

namespace plumvale {

class EndlessTreasureData;
class EndlessTreasureReward;
class IAPProductCfg;
class LabelExt;
class TreasureNode;

/// The mysterious treasure over the whole screen: a window of six steps of the chain laid out as a snake, each free or
/// sold, taken strictly in order; taking one moves the chain on. It sells the paid steps itself, and credits once a
/// purchase that a kill left pending.
class EndlessTreasureLayer : public LayerBoard {
public:
    static constexpr int kWindowSize = 6;

    static Scene* scene();
    static EndlessTreasureLayer* create();
    EndlessTreasureLayer();
    ~EndlessTreasureLayer() override;

    void load() override;
    bool createView() override;
    void enableLayer() override;
    void disableLayer() override;
    void onKeyBackClicked() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionFinished() override;

    /// In the chain's container.
    Vec2 getTreasureNodePosition(int place) const;
    const std::vector<Retained<TreasureNode>>& getTreasureNodes() const { return treasureNodes_; }
    LabelExt* getLockedInfoLabel() const { return lockedInfoLabel_; }

    void claimTreasureReward(TreasureNode* node);
    void checkPendingTransaction();

private:
    TreasureNode* createdTreasureNode(EndlessTreasureReward* step);
    /// Once the background has its place.
    /// Where the safe room is short, the chain shrinks into it under the title, which rises with the room's top.
    void fitIntoRoom(const Rect& room);
    void createTimer(float topBarY);
    void showLockedInfo(float y);
    void claimRewards(Vec2 point, const RewardList& rewards);
    void updateTreatureReward();
    void closeMenuItemAction();
    bool isCanHandleProduct(IAPProductCfg* cfg) const;
    /// The answer to a failed purchase, a moment after the store reported it.
    void purchaseFailedCallback(IAPProduct* product);
    void didPurchaseCompleted(IAPProductID productID);
    void claimBoughtStep();

    ScopedPictures pictures_;
    PurchaseListening purchases_;
    Retained<EndlessTreasureData> treasureData_;
    Node* background_ = nullptr;
    Node* treasureContainer_ = nullptr;
    LabelExt* lockedInfoLabel_ = nullptr;
    std::vector<Retained<TreasureNode>> treasureNodes_;
};

}  // namespace plumvale
