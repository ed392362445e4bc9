#pragma once

#include <functional>

#include "merge/ItemIds.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace vantor2d {
class VTLabelSpriteFrame;
class VTScrollMenu;
}  // namespace vantor2d

namespace plumvale {

class CommonCoinsItem;
class CommonVideoItem;
class MergeStoreItem;
class SpriteExt;

/// The square of one offer of the merge store, with its video or coin button below.
class MergeStoreCell : public Node {
public:
    virtual bool initCell();
    void setEnabled(bool enabled);

    CommonVideoItem* getVideoItem() const { return videoItem_; }
    CommonCoinsItem* getCoinItem() const { return coinItem_; }

protected:
    /// The video's `RewardedVideo` drives it.
    CommonVideoItem* createVideoItem();
    CommonCoinsItem* createCoinItem(std::function<void()> callback, int coins);

    VTScrollMenu* menu_ = nullptr;
    CommonVideoItem* videoItem_ = nullptr;
    CommonCoinsItem* coinItem_ = nullptr;
};

/// A pack of energy: offer 0 for a video, the others for coins.
class MergeStoreEnergyCell : public MergeStoreCell {
public:
    using PurchaseCallback = std::function<void(int coins, int energy)>;

    static MergeStoreEnergyCell* create(int offer, PurchaseCallback callback);
    using MergeStoreCell::initCell;
    bool initCell(int offer, PurchaseCallback callback);

    int getEnergy() const { return energy_; }
    int getCoins() const { return coins_; }
    /// In world space.
    Vec2 getEnergyIconPosition() const;

private:
    void purchaseAction();

    PurchaseCallback purchaseCallback_;
    int energy_ = 0;
    int coins_ = 0;
    SpriteExt* energyIcon_ = nullptr;
};

/// An item on the shelf, with how many are left of it.
class MergeStoreItemCell : public MergeStoreCell {
public:
    std::function<void(MergeStoreItemCell*)> purchaseCallback;
    std::function<void(ItemID, ItemLevel)> infoCallback;

    static MergeStoreItemCell* create();
    bool initCell() override;

    void reloadCell(MergeStoreItem* item);
    void updateCount();
    MergeStoreItem* getStoreItem() const { return storeItem_; }

private:
    void infoAction();
    void purchaseAction();

    Retained<MergeStoreItem> storeItem_;
    SpriteExt* itemSprite_ = nullptr;
    VTLabelSpriteFrame* countLabel_ = nullptr;
    Node* soldOutBadge_ = nullptr;
};

/// The button that renews the shelf for a video. It shows only whether one can be watched.
class MergeStoreAdRefreshItem : public MenuItemSpriteExt {
public:
    static MergeStoreAdRefreshItem* create() { return build<MergeStoreAdRefreshItem>(); }
    bool init();

    void showLoading();
    void showWatch(bool enabled);
    void showCD();

private:
    void showIcon(const std::string& frame, float scale, bool enabled);

    SpriteExt* icon_ = nullptr;
};

}  // namespace plumvale
