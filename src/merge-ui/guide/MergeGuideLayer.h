#pragma once

#include <functional>
#include <optional>

#include "merge-ui/guide/GuideBaseLayer.h"
#include "merge/guide/MergeGuideID.h"

namespace plumvale {

class MenuItemSpriteExt;
class MergeBuildingPanel;
class MergeGuideData;
class MergeGuideStepCfg;
class MergeItemData;
class MergeItemNode;
class MergeMenuItem;
class MergeOrderPanel;
class MergeTempInventoryPanel;

/// One run of a merge tutorial over its host: the merge scene, a dialog or the level map. It knows nothing of the
/// screen beneath. The host answers its callbacks, lifts what it asks for into the overlay and registers it with the
/// matching `setMask…`, reports what the player did, and in the end callback removes the overlay and records the
/// tutorial as finished.
///
/// Hosts make it through `MergeScreens` and call it only through virtual operations, so that they build without it.
class MergeGuideLayer : public GuideBaseLayer {
public:
    std::function<void(MergeGuideID)> endCallback;
    /// The centre of a board tile on screen. Unset, the board's own geometry is used.
    std::function<Vec2(int row, int col)> tilePositionCallback;
    /// The item on a tile, or null.
    std::function<MergeItemNode*(int row, int col)> itemNodeCallback;
    /// Each asks the host to lift an element; the host answers with the setter.
    std::function<void(int orderID)> orderCallback;
    std::function<void()> buildingCallback;
    std::function<void()> tempInventoryCallback;
    std::function<void()> inventoryCallback;
    /// The inventory button, where an item is dragged to.
    std::function<Node*()> inventoryNodeCallback;
    std::function<void()> shopCallback;
    std::function<void()> energyBoostCallback;
    /// The level map's merge button: lift it, and put it back.
    std::function<void()> mergeButtonCallback;
    std::function<void()> mergeButtonReleaseCallback;
    /// The order cards in the world, which every step's text leaves in sight.
    std::function<std::vector<Rect>()> orderBoxesCallback;

    /// Null without a run.
    static MergeGuideLayer* create(MergeGuideData* data, float scale);
    explicit MergeGuideLayer(float scale) : GuideBaseLayer(scale), boardScale_(scale) {}

    virtual void startGuide();
    /// Tears the step down and calls the end callback.
    virtual void endGuide();

    virtual MergeGuideData* getGuideData() const;
    /// In points. The bubble's base height is the host's board.
    virtual float getGuideInfoPositionX() const { return guideInfoPositionX_; }
    virtual float getGuideInfoPositionY() const { return guideInfoPositionY_; }
    virtual void setGuideInfoPositionX(float x);
    virtual void setGuideInfoPositionY(float y);
    /// The board's, which its tiles and a step's place over its middle are shown at; the overlay's own until set.
    void setBoardScale(float scale) { boardScale_ = scale; }

    // Whether the current step lets the player do this.

    virtual bool canTouchBeganAt(int row, int col) const;
    virtual bool canTouchEndedAt(int row, int col) const;
    virtual bool canTouchEndedAtInventory() const;
    virtual bool isCanCollectItem(MergeItemData* item) const;

    /// What the step on show asks of a player who follows it, in world space.
    struct StepAsk {
        /// Where the hand or a lifted button points: a tap where `from` and `to` meet, else a drag. Empty when the
        /// step points at nothing, and between steps.
        std::optional<HandStroke> stroke;
        /// Whether a tap anywhere goes on.
        bool anyTap = false;
    };
    virtual StepAsk getStepAsk() const;

    // What the player did.

    virtual void didMergeItem();
    virtual void didProduceItem();
    virtual void didSubmitOrder();
    virtual void didClickBuildingPanel();
    virtual void didClickTempInventoryPanel();
    virtual void didPushItemToInventory();
    virtual void didClickInventoryItem();
    virtual void didClickShopItem();
    virtual void didClickEnergyBoostItem();
    virtual void didCollectToolsItem();

    // What the host has lifted, for the step that asked. A setter keeps the element until the next one.

    virtual MergeOrderPanel* getMaskOrderPanel() const;
    virtual void setMaskOrderPanel(MergeOrderPanel* panel);
    virtual MergeBuildingPanel* getMaskBuildingPanel() const;
    virtual void setMaskBuildingPanel(MergeBuildingPanel* panel);
    virtual MergeTempInventoryPanel* getMaskTempInventoryPanel() const;
    virtual void setMaskTempInventoryPanel(MergeTempInventoryPanel* panel);
    virtual MenuItemSpriteExt* getMaskInventoryItem() const;
    virtual void setMaskInventoryItem(MenuItemSpriteExt* item);
    virtual MenuItemSpriteExt* getMaskShopItem() const;
    virtual void setMaskShopItem(MenuItemSpriteExt* item);
    virtual MergeMenuItem* getMaskMergeItem() const;
    virtual void setMaskMergeItem(MergeMenuItem* item);
    virtual MenuItemSpriteExt* getMaskEnergyBoostItem() const;
    virtual void setMaskEnergyBoostItem(MenuItemSpriteExt* item);

    void tapToContinueAction() override;
    /// The next step, or the end of the guide when there is none.
    void showNextGuideStep();
    /// On screen; (0, 0) for a null tile.
    Vec2 getMergeTilePosition(int row, int col) const;
    MergeItemNode* getMergeItemNode(int row, int col) const;

private:
    /// False when the step's target is missing, which ends the guide.
    bool applyBoardDrag(MergeGuideStepCfg& step);
    /// Whether the board shows the merge that the step asks for made: its item gone from where the drag begins, and
    /// the next level of it where the drag ends.
    bool isMergeMade(const MergeGuideStepCfg& step) const;
    bool applyBoardFull(MergeGuideStepCfg& step);
    bool applySelectedItem(MergeGuideStepCfg& step);
    void placeStepText(MergeGuideStepCfg& step);
    void keepStepTextClear();
    void tearDownStep();
    void nextStepAfter(float seconds);
    void clearStepTiles();
    /// A hole around a tile, in the overlay's space.
    Rect tileRect(int row, int col) const;
    float tileSize() const;

    Retained<MergeGuideData> guideData_;
    float guideInfoPositionX_ = 0;
    float guideInfoPositionY_ = 0;
    float boardScale_;
    Retained<MergeOrderPanel> maskOrderPanel_;
    Retained<MergeBuildingPanel> maskBuildingPanel_;
    Retained<MergeTempInventoryPanel> maskTempInventoryPanel_;
    Retained<MenuItemSpriteExt> maskInventoryItem_;
    Retained<MenuItemSpriteExt> maskShopItem_;
    Retained<MergeMenuItem> maskMergeItem_;
    Retained<MenuItemSpriteExt> maskEnergyBoostItem_;
};

}  // namespace plumvale
