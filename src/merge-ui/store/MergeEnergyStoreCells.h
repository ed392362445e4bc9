#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Menu;
}

namespace plumvale {

class MenuItemSpriteExt;
class RewardedVideo;

/// One deal of the energy store: its amount of energy on a plate, and the button that pays for it.
class MergeEnergyStoreBaseCell : public Node {
public:
    explicit MergeEnergyStoreBaseCell(int amount) : amount_(amount) {}

    virtual void setEnabled(bool enabled);
    virtual bool initNode();
    int getAmount() const { return amount_; }
    /// In world space: where the energy bought here sets off.
    Vec2 getEnergyIconPosition() const;
    MenuItemSpriteExt* getButton() const { return button_; }

protected:
    virtual void itemMenuItemAction() {}

    int amount_;
    Menu* menu_ = nullptr;
    MenuItemSpriteExt* button_ = nullptr;
    Node* energyIcon_ = nullptr;
};

/// The deal for a rewarded video. While the video plays, it locks the dialog through `setEnabled`.
class MergeEnergyStoreAdCell : public MergeEnergyStoreBaseCell {
public:
    using RefillCallback = std::function<void(Vec2 from, int amount)>;

    static MergeEnergyStoreAdCell* create(int amount, std::function<void(bool)> setDialogEnabled);
    MergeEnergyStoreAdCell(int amount, std::function<void(bool)> setDialogEnabled);

    bool initNode() override;
    RewardedVideo* getVideo() const { return video_; }

    RefillCallback refillCallback;

private:
    std::function<void(bool)> setDialogEnabled_;
    RewardedVideo* video_ = nullptr;
};

/// A deal for coins.
class MergeEnergyStoreCoinCell : public MergeEnergyStoreBaseCell {
public:
    using RefillCallback = std::function<void(Vec2 from, int amount, int coins)>;

    static MergeEnergyStoreCoinCell* create(int amount, int coins);
    MergeEnergyStoreCoinCell(int amount, int coins) : MergeEnergyStoreBaseCell(amount), coins_(coins) {}

    bool initNode() override;
    int getCoins() const { return coins_; }

    RefillCallback refillCallback;

protected:
    void itemMenuItemAction() override;

private:
    int coins_;
};

}  // namespace plumvale
