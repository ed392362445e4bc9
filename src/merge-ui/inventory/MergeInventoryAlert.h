#pragma once

#include <vector>

#include "merge/ItemIds.h"
#include "merge/guide/MergeGuideID.h"
#include "ui-lib/scroll/VTTableLayer.h"
#include "ui/pictures/ScopedPictures.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/AlertBoard.h"

namespace vantor2d {
class VTClipLayer;
}

namespace plumvale {

class MergeGuideData;
class MergeGuideLayer;
class MergeInventoryData;
class MergeItemData;
class MergeTilePos;

/// What the player has stored: slots of items, four to a row, whose items go back onto the first free tile of the
/// board; more slots for coins; the whole tools; and from town level 30 a shelf of the main producers. It moves what
/// is taken out onto the board's page at once, and the board shows it once the dialog has gone.
class MergeInventoryAlert : public AlertBoard, public VTTableLayerDataSource {
public:
    enum class ProduceListStatus { None = 0, Collapsed = 1, Expanded = 2 };
    enum class RowKind { Item = 1, Produce = 2, Header = 3 };

    /// With the tutorial that it goes on with, or `None`.
    static MergeInventoryAlert* create(MergeGuideID guideID = MergeGuideID::None) {
        return buildAlert<MergeInventoryAlert>(guideID);
    }
    explicit MergeInventoryAlert(MergeGuideID guideID);
    ~MergeInventoryAlert() override;

    bool createView() override;
    /// Null unless a tutorial runs over the dialog.
    MergeGuideLayer* getGuideLayer() const { return guideLayer_; }

    int tableLayerNumberOfRows(VTTableLayer*) override { return static_cast<int>(rows_.size()); }
    VTTableLayerCell* tableLayerCellForRow(VTTableLayer* table, int row) override;
    float tableLayerHeightForRow(VTTableLayer* table, int row) override;

    /// The point, in world space, is where a tip rises when the board is full.
    bool popItem(int slot, Vec2 point);
    bool popProduceItem(ItemID id, Vec2 point);
    void unlockNewSlot();
    void showItemInfoAlert(ItemID id, ItemLevel level);
    void updateProduceListStatus(ProduceListStatus status);
    void reloadTableLayer();

    ProduceListStatus getProduceListStatus() const { return status_; }
    VTTableLayer* getTableLayer() const { return table_; }
    int getItemRowOffset() const { return itemRowOffset_; }
    const std::vector<RowKind>& getRows() const { return rows_; }

protected:
    void showActionDone() override;

private:
    void createShelf();
    void createTitles();
    void createToolItems();
    void changeProduceListStatusAction();
    void tableLayerDidScroll();
    /// How far the table is pulled down from its top, in units.
    float pulledDown() const;
    void placeShelf(float pulled);
    /// The first free tile of the board; with none, the tip that says so.
    MergeTilePos* findFreeTile(Vec2 point);
    void moveOntoPage(MergeItemData* item, MergeTilePos* tile);
    void showTip(const std::string& text, Vec2 point);
    void showGuideLayer(MergeGuideData* guide);
    void onDidEndGuide(MergeGuideID id);

    ScopedSheet sheet_{"MergeLayer/Alert/MergeInventoryAlert"};
    ScopedPictures pictures_;
    Retained<MergeInventoryData> inventory_;
    MenuItemSpriteExt* expandButton_ = nullptr;
    MenuItemSpriteExt* collapseButton_ = nullptr;
    VTClipLayer* shelfClip_ = nullptr;
    Node* shelfBackground_ = nullptr;
    VTTableLayer* table_ = nullptr;
    std::vector<RowKind> rows_;
    ProduceListStatus status_ = ProduceListStatus::None;
    /// In units.
    float shelfHeight_ = 0;
    int itemRowOffset_ = 0;
    MergeGuideID guideID_;
    MergeGuideLayer* guideLayer_ = nullptr;
};

}  // namespace plumvale
