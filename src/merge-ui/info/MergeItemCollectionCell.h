#pragma once

#include <functional>
#include <vector>

#include "engine/input/MenuItem.h"
#include "merge/MergeItemCollection.h"
#include "ui-lib/scroll/VTTableLayerCell.h"

namespace vantor2d {
class VTScrollMenu;
}

namespace plumvale {

class LabelExt;
class Reward;
class Scale9SpriteExt;
class SpriteExt;
class UISpineAnimation;

/// One level of a chain in the album: unknown, seen and faded, waiting under a cover to be claimed, or claimed.
class MergeItemCollectionMenuItem : public MenuItem {
public:
    static MergeItemCollectionMenuItem* create(MenuCallback callback);
    virtual bool initNode(MenuCallback callback);
    virtual ItemID getItemID() const { return itemID_; }
    virtual ItemLevel getItemLevel() const { return itemLevel_; }
    virtual CollectionStatus getCollectionStatus() const { return status_; }

    void reload(ItemID id, ItemLevel level, CollectionStatus status);
    void setArrowVisible(bool visible);
    void showItemSprite();
    void hiddenItemSprite();
    void showCoverSprite();
    void hiddenCoverSprite();
    void showRewardAnimation();
    void hiddenRewardAnimation();

private:
    void updateNode();

    ItemID itemID_ = 0;
    ItemLevel itemLevel_ = 0;
    CollectionStatus status_{};
    SpriteExt* itemSprite_ = nullptr;
    SpriteExt* coverSprite_ = nullptr;
    SpriteExt* arrowSprite_ = nullptr;
    UISpineAnimation* rewardAnimation_ = nullptr;
};

/// The album's row of one chain: its name with how many levels the player has, and its levels in rows of four.
class MergeItemCollectionCell : public VTTableLayerCell {
public:
    /// Where the coins rose from, what they were, and the chain.
    std::function<void(Vec2, Reward*, ItemID)> claimCallback;

    static MergeItemCollectionCell* create(ItemID chain, const std::string& identifier);
    bool initWithItemID(ItemID chain, const std::string& identifier);
    /// In units, for a chain of so many levels.
    static float heightFor(ItemLevel levels);

    virtual void setEnabled(bool enabled);
    void reload(ItemID chain);
    void onClaimRewardAction(Object* sender);

private:
    void updateCell();

    Scale9SpriteExt* background_ = nullptr;
    SpriteExt* titleBackground_ = nullptr;
    LabelExt* titleLabel_ = nullptr;
    VTScrollMenu* menu_ = nullptr;
    std::vector<Retained<MergeItemCollectionMenuItem>> entries_;
    ItemID chain_ = 0;
};

}  // namespace plumvale
