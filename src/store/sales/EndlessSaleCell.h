#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "liveops/sales/EndlessSaleReward.h"
#include "platform/purchases/IAPProduct.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/pictures/ScopedPictures.h"

namespace plumvale {

class CommonIAPItem;
class RewardNode;
class StoreFreeItem;
class StoreLockedIAPItem;

/// How a dialog of the endless sale draws its cells. Lengths are in units.
struct EndlessSaleCellOptions {
    /// The width of each button.
    float buttonSize = 520;
    /// Of the buttons and the tick, from the cell's bottom, in its middle.
    float buttonPositionY = 145;
    float buttonScale = 1;
    float rewardsSpacing = 10;
    float rewardsPositionY = 430;
    /// Zero or less is no limit.
    float rewardsWidth = 0;
    /// Large pictures; the locked one is left out of an open cell. Either may be empty.
    std::string background{};
    std::string lockedBackground{};
};

/// One cell of the endless sale's chain, with the button that its state calls for: claimed, free (locked or open) or
/// paid (locked or open). A paid cell that has been bought counts as free. The dialog answers its taps.
class EndlessSaleCell : public Node {
public:
    std::function<void(IAPProduct*)> buyCallback;
    std::function<void(EndlessSaleCell*)> claimCallback;
    std::function<void()> lockedCallback;

    /// Hands the buy button, with its product, to `made` now if it is there and else once it is made.
    void onBuyButton(std::function<void(MenuItem*, IAPProduct*)> made);

    static EndlessSaleCell* create(const EndlessSaleCellOptions& options, EndlessSaleReward* reward) {
        return build<EndlessSaleCell>(options, reward);
    }
    bool init(const EndlessSaleCellOptions& options, EndlessSaleReward* reward);

    virtual void setEnabled(bool enabled);
    virtual void updatePriceLabel();

    EndlessSaleReward* getEndlessSaleReward() const { return endlessSaleReward_; }
    /// Null for a free cell, or when the store lacks the product.
    IAPProduct* getProduct() const { return product_; }
    const std::vector<RewardNode*>& getRewardNodes() const { return rewardNodes_; }

    /// Shows the tick in place of the button.
    void claimReward();
    /// Its button opens.
    void unlockCell();
    /// The open picture takes the place of the locked one, where the two differ.
    void unlockCellCg();
    /// In the world: the right end of the cell's button, where its lock was.
    Vec2 getLockeckSpritePosition() const;

protected:
    virtual void createCellBg();
    virtual void createRewards();
    virtual void createItem();

private:
    void showClaimed();
    void showBuyItem();
    void showFreeItem();
    void showLockedBuyItem();
    void placeButton(MenuItemSpriteExt* button);

    void buyItemAction();
    void freeItemAction();
    void lockedBuyItemAction();

    EndlessSaleCellOptions options_;
    Retained<EndlessSaleReward> endlessSaleReward_;
    Retained<IAPProduct> product_;
    ScopedPictures pictures_;
    Menu* menu_ = nullptr;
    Node* cellBackground_ = nullptr;
    // Each is made when it is first needed.
    CommonIAPItem* buyMenuItem_ = nullptr;
    StoreLockedIAPItem* lockedMenuItem_ = nullptr;
    StoreFreeItem* freeMenuItem_ = nullptr;
    Node* tick_ = nullptr;
    std::vector<RewardNode*> rewardNodes_;
    std::function<void(MenuItem*, IAPProduct*)> buyButtonMade_;
};

}  // namespace plumvale
