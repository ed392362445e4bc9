#pragma once

#include <vector>

#include "liveops/Reward.h"
#include "store/IAPAlert.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/tips/FloatingTip.h"

namespace plumvale {

class CommonIAPItem;
class IAPProduct;
class LuckyWheel;

/// A lucky wheel sold by the spin: each purchase of its product turns it once, to one of seven rewards or to the
/// jackpot on segment 0. It stays open for the next purchase.
class PaidSpinAlert : public IAPAlert {
public:
    static PaidSpinAlert* create() { return buildAlert<PaidSpinAlert>(); }
    PaidSpinAlert();

    /// The reward of table row index + 1, for segments 1 to 7; null outside.
    static Reward* testGetSpinReward(int index);
    static RewardList testGetJackpotRewards();
    /// Whether a spin may stop on the segment now.
    static bool acceptsSegment(int segment);

    bool createView() override;
    void setEnabled(bool enabled) override;
    void onTouchEnded(Touch& touch) override;

    LuckyWheel* getWheel() const { return wheel_; }

protected:
    Node* createBackgroundNode() override;
    void showActionDone() override;
    bool isTouchOutsideToClose() const override { return false; }
    bool isCanHandleProduct(IAPProductCfg* cfg) override;
    void updateProductPrice() override;
    void didPurchaseCompleted() override;
    void didPendingPurchaseCompleted(IAPTransaction* transaction) override;

private:
    void createWheel();
    void buyMenuItemAction();
    void jackpotMenuItemAction();
    void showJackpotRewardInfo();
    void runSpinAction();
    void spinActionDone(int segment);

    ScopedSheet commonSheet_{"Common/Common"};
    ScopedSheet sheet_{"Alert/PaidSpinAlert/PaidSpinAlert"};
    ScopedPictures pictures_;
    Retained<IAPProduct> product_;
    LuckyWheel* wheel_ = nullptr;
    MenuItemSpriteExt* jackpotButton_ = nullptr;
    Menu* jackpotMenu_ = nullptr;
    CommonIAPItem* buyButton_ = nullptr;
    TipSlot jackpotTip_;
};

}  // namespace plumvale
