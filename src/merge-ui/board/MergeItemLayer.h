#pragma once

#include <map>

#include "engine/scene/Layer.h"
#include "merge/storage/MergeTilePageData.h"

namespace plumvale {

class MergeItemNode;
class SpriteExt;

/// The board's item nodes by tile key, the selection frame and the marks of tiles that an order is waiting for. The
/// map is the board's view of what stands where: taking a node out of it leaves the node on screen.
class MergeItemLayer : public Layer {
public:
    /// Resting items add their sheet's number, so that items of one sheet are drawn together.
    enum LayerZOrder {
        kCheckedBgZOrder = 0,
        kSelectedZOrder = 100000,
        kItemZOrder = 200000,
        kActioningZOrder = 300000,
        kSubmitZOrder = 500000,
    };

    explicit MergeItemLayer(MergeTilePageData* page);

    const std::map<int, Retained<MergeItemNode>>& getItemNodes() const { return itemNodes_; }
    MergeItemNode* getItemNode(int row, int col) const;
    MergeItemNode* getItemNode(int key) const;
    /// Under the node's own tile.
    void setItemNode(MergeItemNode* node);
    void removeItemNode(MergeItemNode* node);
    void removeItemNode(int key);
    void removeItemNode(int row, int col);

    /// At its tile, at rest.
    void addItemNodeInLayer(MergeItemNode* node);
    void reorderItemNodeActioning(MergeItemNode* node) { reorderItemNode(node, kActioningZOrder); }
    void reorderItemNodeNormal(MergeItemNode* node) { reorderItemNode(node, kItemZOrder); }
    void reorderItemNode(MergeItemNode* node, LayerZOrder zOrder);

    void showSelected(bool animated);
    void showSelected(int row, int col, bool animated);
    void hiddenSelected();
    SpriteExt* getSelectedSprite() const { return selected_; }

    void showCheckedBg(int row, int col);
    void hiddenCheckedBg(int row, int col);
    void hiddenAllCheckedBg();

private:
    Retained<MergeTilePageData> page_;
    std::map<int, Retained<MergeItemNode>> itemNodes_;
    Retained<SpriteExt> selected_;
    std::map<int, Retained<SpriteExt>> checkedBgs_;
};

}  // namespace plumvale
