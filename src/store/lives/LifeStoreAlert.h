/*
 * Declares the alert for getting lives back, whose parts are built in `createView` and then
 * updated by life count events, a tick and purchases. The node pointers are null until
 * `createView` has run, and the methods that show, enable or update the alert use them unchecked.
 */
#pragma once

#include "store/IAPAlert.h"

namespace plumvale {

class CommonIAPItem;
class IAPPromotionLayer;
class RewardedVideo;

/// Three ways to get lives back: for coins, for money and for a video. The running offers hang below it.
class LifeStoreAlert : public OfferAlert {
public:
    static LifeStoreAlert* create(TAPayScene payScene) { return buildAlert<LifeStoreAlert>(payScene); }
    explicit LifeStoreAlert(TAPayScene payScene);

    bool createView() override;
    void setEnabled(bool enabled) override;

protected:
    void runShowAlertAction(Animation animation) override;
    void runDismissAlertAction(Animation animation, bool callDone) override;

    bool isCanHandleProduct(IAPProductCfg* cfg) override;
    void updateProductPrice() override;

private:
    void createHeart();
    void createRows();
    Vec2 getCoinStoreItemShowPosition() const;
    Vec2 getCoinStoreItemHiddenPosition() const;

    // Serves both as the event's handler and as the first fill of the view.
    void listenLifeCountUpdated();
    void updateLifeTipLabel();
    void updateMenuItem();

    void refillLivesAction();
    void unlimitedLivesAction();
    void onVideoAdDidCompleted();
    void showCoinStore();

    // Declared before the other members, so it is destroyed after them.
    ScopedSheet sheet_{"Alert/LifeStoreAlert"};
    // Fixed at construction. It decides the reason given for spent coins and goes along with
    // purchases and to the coin store.
    TAPayScene payScene_;
    Retained<IAPProduct> unlimitedProduct_;

    LabelExt* tipLabel_ = nullptr;
    LabelExt* lifeCountLabel_ = nullptr;
    Node* unlimitedLifeSprite_ = nullptr;
    MenuItemSpriteExt* refillMenuItem_ = nullptr;
    CommonIAPItem* unlimitedMenuItem_ = nullptr;
    Node* coinStoreMenuItem_ = nullptr;
    RewardedVideo* video_ = nullptr;
    IAPPromotionLayer* promotionLayer_ = nullptr;
};

}  // namespace plumvale
