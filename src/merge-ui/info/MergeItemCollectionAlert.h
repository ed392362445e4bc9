#pragma once

#include <map>
#include <vector>

#include "merge/MergeTypes.h"
#include "ui-lib/scroll/VTTableLayer.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace plumvale {

class MergeItemCategoryNode;
class Reward;
class Scale9SpriteExt;

/// The album of every chain, in four tabs. A level that the player has obtained pays 5 coins once, and after the last
/// of a chain the album moves on by itself to the nearest chain that still has one. The town opens it; its
/// collect-reward callback flies the coins.
class MergeItemCollectionAlert : public AlertBoard, public VTTableLayerDataSource {
public:
    static MergeItemCollectionAlert* create() { return buildAlert<MergeItemCollectionAlert>(); }
    MergeItemCollectionAlert();
    ~MergeItemCollectionAlert() override;

    bool createView() override;

    void switchItemCategory(ItemCategoryID category);
    void onSelectTabAction(Object* sender);
    /// Reloads the rows, and brings the nearest chain with a reward to the top.
    void updateCellItems(bool reload, bool animated);
    void onShowClaimReward(Vec2 point, Reward* reward, ItemID chain);
    ItemCategoryID getCurrentCategory() const { return currentCategory_; }
    VTTableLayer* getTable(ItemCategoryID category) const;

    int tableLayerNumberOfRows(VTTableLayer* table) override;
    VTTableLayerCell* tableLayerCellForRow(VTTableLayer* table, int row) override;
    float tableLayerHeightForRow(VTTableLayer* table, int row) override;

protected:
    bool isShowCloseMenuItem() const override { return false; }
    bool isTouchOutsideToClose() const override { return false; }

private:
    void cancelFocusMove();
    /// The row of the nearest chain with a reward, searching out from `from`; -1 when there is none.
    int nearestClaimableRow(int from) const;

    ScopedSheet sheet_{"MergeLayer/Alert/MergeItemCollectionAlert"};
    Scale9SpriteExt* panel_ = nullptr;
    std::vector<Retained<MergeItemCategoryNode>> tabs_;
    std::map<ItemCategoryID, Retained<VTTableLayer>> tables_;
    std::vector<ItemID> rows_;
    std::vector<ItemCategoryID> categories_;
    ItemCategoryID currentCategory_ = ItemCategoryID::None;
    bool focusMovePending_ = false;
    ItemID focusChain_ = 0;
};

}  // namespace plumvale
