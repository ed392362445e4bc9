#pragma once

#include <vector>

#include "engine/input/Listener.h"
#include "engine/scene/Layer.h"
#include "merge-ui/board/MergeBoardCallbacks.h"
#include "merge-ui/board/MergeItemLayer.h"
#include "merge-ui/board/MergeItemNode.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class MergeHint;
class MergeMatrixHint;
class MergeOrderManager;
class MergeOrderPanel;
class MergeTileTouch;

using ItemNodes = std::vector<Retained<MergeItemNode>>;

/// The merge board: one page of 7 x 9 tiles, a front over a file for each mechanic. The scene places it, forwards its
/// touches and answers its callbacks; the page holds no other part of the screen.
class MergeTilePageLayer : public Listening<Layer>, public MergeBoardCallbacks {
public:
    static MergeTilePageLayer* create(MergeTilePageData* page) { return build<MergeTilePageLayer>(page); }
    bool init(MergeTilePageData* page);
    ~MergeTilePageLayer() override;

    /// The parent of the tool dialogs.
    virtual Node* getGameLayer() const { return gameLayer_; }
    virtual void setGameLayer(Node* layer) { gameLayer_ = layer; }

    MergeTilePageData* getTilePageData() const { return tilePageData_; }
    MergeItemLayer* getItemLayer() const { return itemLayer_; }
    MergeItemNode* getMergeItemNode(int row, int col) const { return itemLayer_->getItemNode(row, col); }
    MergeItemNode* getSelectedItemNode() const { return selectedItemNode_; }
    MergeHint* getMergeHint() const { return mergeHint_; }
    bool isItemActioning() const { return !actioningItemNodes_.empty(); }
    MergeTilePos* getTilePos(Vec2 boardPoint) const { return MergeTileUtil::getTilePos(boardPoint); }
    /// The centre of a tile, on the screen.
    Vec2 getTileWorldPosition(int row, int col) const;

    void onEnter() override;
    void onExit() override;

    // ---- Keeping page, map and nodes in step: MergeTilePageLayer.cpp

    /// Into the page data and the item layer's map under its tile.
    void putItemNode(MergeItemNode* node);
    /// Out of both; the node stays on screen.
    void takeItemNode(MergeItemNode* node);
    /// A new node on the screen, the map and the page.
    MergeItemNode* addItemNode(MergeItemData* item);
    /// An item made on the board. It flies in from `from`, or grows on its tile without it, and settles after.
    struct Arrival {
        MergeTilePos* from = nullptr;
        float delay = 0;
        /// Announces it when the album has not seen it.
        bool albumTip = true;
        /// Shown after it has landed when the album's is not.
        TipType otherTip = TipType::None;
    };
    MergeItemNode* bringNewItem(MergeItemData* item, const Arrival& arrival);

    // ---- Reports, tips and the hint cycle: MergeTilePageLayer.cpp

    void reloadItemInfoPanel() { tell(onReloadItemInfoPanel); }
    void updateItemInfoPanel(MergeItemNode* node) { tell(onUpdateItemInfoPanel, node); }
    void showItemTipPanel(MergeItemNode* node) { tell(onShowItemTipPanel, node); }
    void hiddenItemTipPanel() { tell(onHiddenItemTipPanel); }
    /// Unless every item is a box or a currency.
    void itemDataDidChanged(MergeItemData* first, MergeItemData* second = nullptr);
    /// Whether the album sees the item for the first time.
    bool checkNewItemCollection(ItemID id, ItemLevel level);
    bool isGuidingNow() const { return isGuiding && isGuiding(); }

    void showTip(TipType type, int row, int col);
    void showTip(TipType type, Vec2 boardPoint);
    void delayShowTip(TipType type, int row, int col, float delay);

    void stopHint();
    void startHint();
    void restartHint();
    void checkHint();

    void startItemAction(MergeItemNode* node, float duration, ItemStatus status);
    void itemActionDidFinished(MergeItemNode* node);
    void didProduceNewItem(MergeItemNode* node);

    void selectItemNode(MergeItemNode* node);
    void unselectItemNode(bool notify);
    void checkItemTipPanel(MergeItemNode* node);
    void destroyItemNode(MergeItemNode* node, bool notify);

    void onItemChargeFinished(MergeTilePos* tile);
    void onItemUnlockFinished(MergeTilePos* tile);
    void onItemBubbleDisappear(MergeTilePos* tile);

    // ---- Touches: PageTouches.cpp

    void onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void clearTileTouch();
    void checkInventoryHint(Vec2 screenPoint);
    void disableItemsForUseRainbow();
    void disableItemsForUseScissors(MergeItemNode* scissors);
    void enableItemsForUseRainbow();
    void enableItemsForUseScissors(MergeItemNode* scissors);

    // ---- Drops and merges: PageDrops.cpp

    void didTouchEnded(Vec2 screenPoint);
    bool pushItemToInventory(MergeItemNode* node);
    void checkExchangeItem(MergeItemNode* node, int row, int col);
    void mergeItemNode(MergeItemNode* dragged, MergeItemNode* target);
    void checkUnlockItem(int fromRow, int fromCol, int toRow, int toCol);
    void checkNewCashItem(MergeItemNode* node);
    void checkNewBubbleItem(MergeItemNode* node);
    void checkMaxLevelItem(MergeItemNode* node);

    // ---- Producers, boxes and collecting: PageProduce.cpp

    void didDoubleTouch(MergeItemNode* node);
    bool produceNewItem(MergeItemNode* producer, bool tapped, float delay);
    void checkItemNode(MergeItemNode* node);
    void rollbackItemNode(MergeItemNode* node);
    void checkProduceNewItem(int row, int col);
    void checkAutoProduceItemNode(MergeItemNode* node);
    bool collectItem(MergeItemNode* node);
    void runCollectItemAction(MergeItemData* item);
    void runCollectItemAction(int row, int col, Reward* reward);
    void checkItemBubbleDisappear(MergeItemNode* node);

    // ---- Rainbows, scissors and choices: PageTools.cpp

    bool checkUseRainbowItem(MergeItemNode* target) const;
    bool checkUseScissorsItem(MergeItemNode* scissors, MergeItemNode* target) const;
    bool useRainbowItem(MergeItemNode* rainbow, MergeItemNode* target);
    void useScissorsItem(MergeItemNode* scissors, MergeItemNode* target);
    void createOptionItems(MergeItemData* choice);
    void useChoiceItem(MergeItemNode* choice, MergeItemData* option);
    void clearOptionsItems();

    // ---- What the scene and the panels ask: PageServices.cpp

    void checkOrderItems();
    void checkItemChecked(MergeItemNode* node);
    ItemNodes checkSubmitOrder(MergeOrderPanel* panel);
    void didSubmitOrder(MergeOrderPanel* panel, const ItemNodes& nodes);
    void onSellItemNode(MergeItemNode* node);
    void onDeleteItemNode(MergeItemNode* node);
    void onCancelItemNode(MergeItemNode* node);
    void onOpenItemNode(MergeItemNode* node);
    bool onItemDidCoinsSkip(MergeItemNode* node);
    bool onItemDidVideoSkip(MergeItemNode* node);
    void unlockBubbleItem(MergeItemNode* node);
    void popItemFromInventory();
    void onPopTempInventory(MergeItemData* item, Vec2 screenPoint);
    ItemList removeItems(ItemID id);

private:
    void afterMerge(MergeItemNode* target, int otherRow, int otherCol, bool otherTileFreed);
    void combineTools(MergeItemNode* dragged, MergeItemNode* target);
    void openToolAlert(MergeItemNode* tool, MergeItemNode* target);
    void openChoiceAlert(MergeItemNode* choice);
    void returnToTile(MergeItemNode* node, bool animateFrame);
    void countMerge();
    bool startBoxOpening(MergeItemNode* box);
    bool spendCoinsForSkip(MergeItemNode* node, int price, TACoinConsume scene, TAPayScene payScene);
    void removeItemNodeForGood(MergeItemNode* node);
    void restoreGreyedItems(MergeItemNode* dragged);
    /// Greys or restores what a dragged tool cannot act on: the scissors', or without them the rainbow's.
    void tintItemsForTool(MergeItemNode* scissors, bool grey);
    /// Takes the target out, changes its level and starts its upgrade; returns when that ends.
    float changeLevelWithTool(MergeItemNode* target, void (MergeItemData::*change)());
    /// One use of a rainbow or scissors: the last takes it off the board, any other sends it home.
    void spendToolUse(MergeItemNode* tool);
    void bubbleNodeLeaves(MergeItemNode* node);
    Vec2 toBoard(Vec2 screenPoint) const { return toLocal(screenPoint); }
    float tileSize() const { return MergeTileUtil::getTileSize(); }

    ScopedSheet boardSheet_{"MergeLayer/MergeGameLayer/MergeGameLayer"};
    Node* gameLayer_ = nullptr;
    Retained<MergeTilePageData> tilePageData_;
    Retained<MergeOrderManager> orderManager_;
    Retained<MergeMatrixHint> matrixHint_;
    Retained<MergeHint> mergeHint_;
    bool needCheckHint_ = true;
    Retained<MergeItemLayer> itemLayer_;
    Retained<MergeTileTouch> tileTouch_;
    Retained<MergeItemNode> selectedItemNode_;
    Retained<MergeItemNode> hintItemNode_;
    ItemNodes checkedItemNodes_;
    ItemNodes actioningItemNodes_;
};

}  // namespace plumvale
