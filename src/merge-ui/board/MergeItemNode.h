#pragma once

#include "merge-ui/board/MergeTileNode.h"
#include "merge/items/MergeItemData.h"
#include "ui/screen/Listening.h"

namespace engine {
class ProgressView;
}

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class SpriteExt;
class UISpineAnimation;

/// The picture of one board item with all that the player must see of its state, and the short animations that the
/// board plays on it. It runs the item's timers and posts an event with its tile when one ends. Each animation returns
/// the seconds until the item may be treated as idle again.
class MergeItemNode : public Listening<MergeTileNode> {
public:
    static MergeItemNode* createWithData(MergeItemData* item) { return build<MergeItemNode>(item); }
    virtual bool initWithData(MergeItemData* item);
    bool init(MergeItemData* item) { return initWithData(item); }

    MergeItemData* getItemData() const { return item_; }
    void setItemData(MergeItemData* item) { item_ = item; }
    ItemID getItemID() const { return item_ ? item_->getItemID() : 0; }
    ItemLevel getItemLevel() const { return item_ ? item_->getItemLevel() : 0; }
    ItemStatus getStatus() const { return item_ ? item_->getStatus() : ItemStatus::AtRest; }
    void setStatus(ItemStatus status);
    bool isStatusExchangeable() const;
    bool isLocked() const { return item_ && item_->isLocked(); }

    // The tile is the item's.
    int getRow() const override { return item_ ? item_->getRow() : 0; }
    int getCol() const override { return item_ ? item_->getCol() : 0; }
    void setRow(int row) override;
    void setCol(int col) override;
    void setPos(int row, int col) override;
    int getWidth() const override { return item_ ? item_->getWidth() : 0; }
    int getHeight() const override { return item_ ? item_->getHeight() : 0; }

    void exchange(MergeItemNode* other);
    void merge(MergeItemNode* other);
    bool canMerge(MergeItemNode* other) const;

    // ---- Drawing its state: MergeItemNode.cpp

    void updateNode();
    void updateIconSprite();
    virtual std::string getIconSpriteFrameName() const;
    void showMax();
    void hiddenMax();
    void showEnergy();
    void hiddenEnergy();
    void updateEnergyAnimation();
    void showProduce();
    void hiddenProduce();
    void showExclamation();
    void hiddenExclamation();
    void showCount();
    void hiddenCount();
    void showLocked();
    void hiddenLocked();
    void showChecked();
    void hiddenChecked();
    void setChecked(bool checked);
    /// Grey while a dragged tool cannot act on it.
    void enableNode();
    void disableNode();

    // ---- Timers: MergeItemNodeTimers.cpp

    void showClock();
    void hiddenClock();
    bool isClockShown() const { return clockShown_; }
    void showBubble();
    void hiddenBubble();

    // ---- Animations: MergeItemNodeActions.cpp

    void runTapAction();
    float runMoveAction();
    float runUpgradeAction(float delay);
    void runDismissAction();
    float runDestoryAction();
    float runRollbackAction();
    float runCancelAction();
    /// Flies in from another tile.
    float runProduceAction(MergeTilePos* from, float delay);
    /// From a point of the item layer.
    float runPopAction(Vec2 from);
    /// Appears on its own tile.
    float runProduceAction(float delay);
    float runAccelerateAction();
    void runCreateAction(float delay, bool super);
    void runBubbleDisappearAction();
    float runUnlockBubbleAction();
    float runSubmitOrderAction(Vec2 target, float endScale);
    /// Lowers the lock at once, and redraws it after the delay.
    void runUnlockAction(float delay);
    void startBubbleIdleAction();
    void stopBubbleIdleAction();

    void runHintAction(MergeTilePos* other);
    void runMergeHintAction(MergeTilePos* other);
    void runLockedHintAction();
    void runInventoryHintAction();
    void stopHintAction();
    void showHintAnimation();
    void hiddenHintAnimation();

    Node* getOverlayNode() const { return overlayNode_; }
    Node* getIconNode() const { return iconNode_; }
    SpriteExt* getIconSprite() const { return iconSprite_; }

private:
    /// The badges that sit on the overlay or the node, by the design table.
    enum class Badge { Max, Exclamation, ClockBackground, CountBackground, Checked, Bubble };
    static constexpr int kBadgeCount = 6;

    /// Made on first use, and then only shown.
    SpriteExt* showBadge(Badge which);
    void hideBadge(Badge which);
    SpriteExt* existing(Badge which) const { return badges_[static_cast<int>(which)]; }
    Node* parentOf(Badge which) const;
    /// A point of the design of a one-tile item, on this node.
    Vec2 designPoint(float x, float y) const;
    void tintIcon(Color color);
    void updateClock();
    void updateBubble();
    void redrawLock();

    Retained<MergeItemData> item_;
    Retained<Node> overlayNode_;
    Retained<Node> iconNode_;
    Retained<SpriteExt> iconSprite_;
    Retained<UISpineAnimation> energyAnimation_;
    Retained<UISpineAnimation> produceAnimation_;
    Retained<SpriteExt> badges_[kBadgeCount];
    Retained<ProgressView> clockProgress_;
    bool clockShown_ = false;
    Retained<VTLabelSpriteFrame> bubbleLabel_;
    Retained<SpriteExt> lockedSprite_;
    Retained<VTLabelSpriteFrame> countLabel_;
    bool hintShown_ = false;
    Retained<UISpineAnimation> hintAnimation_;
};

}  // namespace plumvale
