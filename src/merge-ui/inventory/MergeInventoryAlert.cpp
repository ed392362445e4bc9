/*
 * Runs the inventory dialog: a table of stored items, an optional shelf of producers on top of
 * them, and a line of tools below. reloadTableLayer turns the shelf's status and the inventory's
 * capacity into rows_, and the table's height and cell callbacks read that list. Scrolling comes
 * back through tableLayerDidScroll, which moves the shelf's picture and arrow and opens the shelf
 * when it is pulled far enough. Cells call back into the dialog to move an item onto the board's
 * page, unlock a slot or show an item's details. A guide may start once the dialog has been shown,
 * and the dialog stays disabled until it ends.
 */
#include "merge-ui/inventory/MergeInventoryAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/inventory/MergeInventoryCells.h"
#include "merge-ui/inventory/MergeInventoryConstant.h"
#include "merge-ui/inventory/MergeInventoryNodes.h"
#include "merge/MergeConfig.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideManager.h"
#include "merge/items/MergeTilePos.h"
#include "merge/storage/MergeInventoryData.h"
#include "merge/storage/MergeTilePageData.h"
#include "store/coins/CoinPayment.h"
#include "town/TownLevel.h"
#include "ui-lib/scroll/VTClipLayer.h"
#include "ui/Widgets.h"

namespace plumvale {
namespace {

using namespace MergeInventoryConstant;
using RowKind = MergeInventoryAlert::RowKind;
using ProduceListStatus = MergeInventoryAlert::ProduceListStatus;

constexpr char kBackground[] = "MergeLayer/Alert/MergeInventoryAlertBg_1.webp";
constexpr char kRowPicture[] = "MergeLayer/Alert/MergeInventoryAlertBg_2.webp";
constexpr char kInfoBand[] = "MergeLayer/Alert/MergeInventoryAlertBg_3.webp";
constexpr char kShelfPicture[] = "MergeLayer/Alert/MergeInventoryAlertBg_4.webp";
constexpr char kFrame[] = "MergeLayer/Alert/MergeInventoryAlertFrame.webp";

constexpr Color kTitleColor{255, 255, 217};
constexpr Color kTitleInk{178, 54, 0};
constexpr LabelStyle kInventoryTitleStyle{
    .size = 120, .color = kTitleColor, .outline = {kTitleInk, 5}, .shadow = {kTitleInk, 0, -5}, .fitWidth = 750};
constexpr LabelStyle kToolsTitleStyle{
    .size = 80, .color = kTitleColor, .outline = {kTitleInk, 4}, .shadow = {kTitleInk, 0, -4}, .fitWidth = 750};
constexpr LabelStyle kShelfInfoStyle{
    .size = 60, .outline = {{137, 7, 7}, 3}, .shadow = {{137, 7, 7}, 0, -3}, .fitWidth = 1030};
constexpr LabelStyle kTipStyle{.size = 100, .color = {99, 242, 255}, .outline = {{0, 108, 128}, 4}, .fitWidth = 500};

/// Pulled down this far beyond its top, in units, the shelf opens.
constexpr float kPullToExpand = 100;
/// The space of the header, the first row of the shelf and the arrow.
constexpr float kCollapsedShelf = kProduceCellHeight + kHeaderCellHeight + 100;

// Rounds up. If a row held four, 8 items would need (8 + 3) / 4 = 2 rows, 9 would need 3, and 0
// none.
int rowsFor(int count) {
    return (count + kItemCountPerRow - 1) / kItemCountPerRow;
}

int produceRowCount() {
    return rowsFor(MergeConfig::shareInstance()->getInventoryCount());
}

/// Collapsed, the shelf shows the row of the first place that the town has not opened yet.
int collapsedProduceRow() {
    const MergeConfig* config = MergeConfig::shareInstance();
    // Places count from 1 and rows from 0, hence the place - 1: with four in a row, a first locked
    // place 5 is in row 1. When the town has opened them all, the loop runs out and the first row
    // is shown.
    for (int place = 1; place <= config->getInventoryCount(); ++place) {
        if (config->getInventoryUnlockLevel(place) > currentTownLevel()) return (place - 1) / kItemCountPerRow;
    }
    return 0;
}

MergeTilePageData* page() {
    return DataManager::currentMergeData()->getTilePageData();
}

}  // namespace

MergeInventoryAlert::MergeInventoryAlert(MergeGuideID guideID)
    : AlertBoard({.backgroundFile = kBackground,
                  .offset = units(0, 160),
                  .closeFile = "MergeInventoryAlert/button_close.png",
                  .closePosition = {1320, 1600}}),
      inventory_(DataManager::currentMergeData()->getInventoryData()),
      guideID_(guideID) {
    // Registered here, before createView shows them by the same names.
    for (const char* picture : {kBackground, kRowPicture, kInfoBand, kShelfPicture, kFrame}) pictures_.add(picture);
}

MergeInventoryAlert::~MergeInventoryAlert() = default;

bool MergeInventoryAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    // The inventory is refreshed before anything is built, because the rows below come from its
    // capacity and popItem later reads its cache.
    inventory_->checkMainProduceItems();
    inventory_->reloadItemDatasCache();
    // The height of the opened shelf, with all producer rows, even while it is collapsed.
    // placeShelf uses it to find where the shelf ends.
    shelfHeight_ = static_cast<float>(kProduceCellHeight * produceRowCount() + 130);
    // None is decided once and stays: the shelf's nodes are then never made, and the methods that
    // would move them return early on it.
    status_ = MergeInventoryData::isProduceInventoryActive() ? ProduceListStatus::Collapsed : ProduceListStatus::None;

    // Comes before the table, so the shelf's picture lies under the rows, and so its nodes exist
    // when the table first reports a scroll.
    if (status_ != ProduceListStatus::None) createShelf();
    table_ = VTTableLayer::create(unitSize(kTableWidth, kTableHeight), this);
    table_->didScrollCallback = [this](VTScrollLayer*) { tableLayerDidScroll(); };
    place(table_, this, {kMid - 6, kMid + 760}, anchor::kTop);
    // Added after the table, so the frame is drawn over the rows at its edges.
    place(pictures_.show(kFrame), this, {kMid, kMid - 160});
    createTitles();
    createToolItems();
    reloadTableLayer();
    return true;
}

void MergeInventoryAlert::createShelf() {
    // The clip has the table's size, so the picture is cut off at the same edges when it moves
    // with the rows.
    shelfClip_ = VTClipLayer::create(unitSize(kTableWidth, kTableHeight));
    place(shelfClip_, this, {kMid - 633, kMid - 757}, anchor::kBottomLeft);
    shelfBackground_ =
        place(pictures_.show(kShelfPicture), shelfClip_, {630, kTableHeight - kCollapsedShelf}, anchor::kBottom);

    expandButton_ = MenuItemSpriteExt::create("MergeInventoryAlert/icon_arrow_down.png",
                                              withClick([this] { changeProduceListStatusAction(); }));
    collapseButton_ = MenuItemSpriteExt::create("MergeInventoryAlert/icon_arrow_up.png",
                                                withClick([this] { changeProduceListStatusAction(); }));
    place(expandButton_, menu_, {kMid, kMid + 300});
    // Both arrows call the same toggle and only one shows at a time. The shelf starts collapsed,
    // so this one starts hidden.
    place(collapseButton_, menu_, {kMid, kMid + 300})->setVisible(false);
}

void MergeInventoryAlert::createTitles() {
    if (status_ != ProduceListStatus::None) {
        place(pictures_.show(kInfoBand), this, {kMid, kMid + 774}, anchor::kTop);
        place(makeText(mergeText("ItemInventory.Info1"), kShelfInfoStyle), this, {kMid, kMid + 720});
    }
    place(makeText(mergeText("ItemInventory.Title1"), kInventoryTitleStyle), this,
          {kMid, perLanguage(1670, {{lang::Hi, 1650}})});
    place(makeText(mergeText("ItemInventory.Title2"), kToolsTitleStyle), this, {kMid, -85});
}

void MergeInventoryAlert::createToolItems() {
    const MergeConfig* config = MergeConfig::shareInstance();
    int placed = 0;
    for (ItemID id = item_id::kFirstTool; id <= item_id::kLastTool; ++id) {
        // Ids in the tool range without a configuration are skipped, and placed counts only the
        // tools made, so the columns have no gaps.
        if (!config->getItemGroupCfg(id)) continue;
        auto* tool = MergeInventoryToolNode::create(id, config->getItemMaxLevel(id));
        tool->infoCallback = [this](ItemID shown, ItemLevel level) { showItemInfoAlert(shown, level); };
        place(tool, this, {columnOf(placed++), -340});
    }
}

// The rows

void MergeInventoryAlert::reloadTableLayer() {
    rows_.clear();
    switch (status_) {
        case ProduceListStatus::Expanded:
            rows_.push_back(RowKind::Header);
            rows_.insert(rows_.end(), produceRowCount(), RowKind::Produce);
            // The table row of the first item row. With three producer rows it is 4, one header
            // and three rows; collapsed it is 2, and without a shelf 0.
            itemRowOffset_ = produceRowCount() + 1;
            break;
        case ProduceListStatus::Collapsed:
            rows_ = {RowKind::Header, RowKind::Produce};
            itemRowOffset_ = 2;
            break;
        case ProduceListStatus::None: itemRowOffset_ = 0; break;
    }
    // At least kMinRow item rows are listed, however small the capacity is.
    rows_.insert(rows_.end(), std::max(rowsFor(inventory_->getCapacity()), kMinRow), RowKind::Item);
    // rows_ and itemRowOffset_ must both be up to date by now, since the height and cell callbacks
    // work from them.
    table_->reloadData();
}

float MergeInventoryAlert::tableLayerHeightForRow(VTTableLayer*, int row) {
    if (row < 0 || row >= std::ssize(rows_)) return 0;
    switch (rows_[row]) {
        case RowKind::Header: return units(kHeaderCellHeight);
        case RowKind::Produce: return units(kProduceCellHeight);
        case RowKind::Item: return units(kItemCellHeight);
    }
    return 0;
}

VTTableLayerCell* MergeInventoryAlert::tableLayerCellForRow(VTTableLayer* table, int row) {
    if (row < 0 || row >= std::ssize(rows_)) return nullptr;
    const auto info = [this](ItemID id, ItemLevel level) { showItemInfoAlert(id, level); };
    switch (rows_[row]) {
        case RowKind::Header: {
            VTTableLayerCell* header = table->dequeueReusableCellWithIdentifier(kHeaderCellIdentifier);
            return header ? header : MergeInventoryHeaderCell::create();
        }
        case RowKind::Produce: {
            auto* cell = static_cast<MergeInventoryProduceCell*>(
                table->dequeueReusableCellWithIdentifier(kProduceCellIdentifier));
            // Callbacks are set only on a new cell. One taken back from the table was made here
            // before and still has them, so it needs just a reload.
            if (!cell) {
                cell = MergeInventoryProduceCell::create();
                cell->infoCallback = info;
                cell->produceCallback = [this](ItemID id, Vec2 point) { return popProduceItem(id, point); };
            }
            // Opened, the header takes row 0, so table row 3 shows producer row 2. Collapsed,
            // there is one producer row, and its content is chosen by collapsedProduceRow.
            cell->reload(status_ == ProduceListStatus::Expanded ? row - 1 : collapsedProduceRow());
            return cell;
        }
        case RowKind::Item: {
            auto* cell =
                static_cast<MergeInventoryItemCell*>(table->dequeueReusableCellWithIdentifier(kItemCellIdentifier));
            if (cell) {
                // The offset takes the shelf's rows off: with four of them, table row 5 is item
                // row 1. A new cell gets the same number at creation.
                cell->reload(row - itemRowOffset_);
                return cell;
            }
            cell = MergeInventoryItemCell::create(row - itemRowOffset_);
            cell->infoCallback = info;
            cell->newSlotCallback = [this](int) { unlockNewSlot(); };
            cell->popCallback = [this](int slot, Vec2 point) { return popItem(slot, point); };
            return cell;
        }
    }
    return nullptr;
}

// The producer shelf

void MergeInventoryAlert::changeProduceListStatusAction() {
    updateProduceListStatus(status_ == ProduceListStatus::Collapsed ? ProduceListStatus::Expanded
                                                                    : ProduceListStatus::Collapsed);
}

void MergeInventoryAlert::updateProduceListStatus(ProduceListStatus status) {
    if (status_ == ProduceListStatus::None) return;
    // Set before the rows are rebuilt and the table is moved, so a scroll report during those
    // steps sees the new status and does not open the shelf a second time.
    status_ = status;
    reloadTableLayer();
    const bool expanded = status == ProduceListStatus::Expanded;
    expandButton_->setVisible(!expanded);
    collapseButton_->setVisible(expanded);
    // Jumps to the top of the table. The minimum offset depends on the height of the rows, so this
    // has to follow reloadTableLayer.
    table_->setContentOffset({0, table_->minOffsetY()}, false);
    placeShelf(0);
}

float MergeInventoryAlert::pulledDown() const {
    // Zero at the top, positive when pulled beyond it, negative once the rows have scrolled up. In
    // units, a minimum of -500 and an offset of -620 give 120, enough to open the shelf.
    return inUnits(table_->minOffsetY() - table_->getContentOffset().y);
}

void MergeInventoryAlert::tableLayerDidScroll() {
    if (status_ == ProduceListStatus::None) return;
    const float pulled = pulledDown();
    // Done before the status may change, because updateProduceListStatus places the shelf anew for
    // the opened state.
    placeShelf(pulled);
    if (status_ == ProduceListStatus::Collapsed && pulled > kPullToExpand) {
        updateProduceListStatus(ProduceListStatus::Expanded);
    }
}

/// The arrow and the shelf's picture follow the rows that they belong to.
void MergeInventoryAlert::placeShelf(float pulled) {
    const float clipWidth = kTableWidth / 2.f;
    if (status_ == ProduceListStatus::Collapsed) {
        // A pull of 50 lowers the arrow by 50 units; scrolling the other way raises it by at most
        // 350. The picture follows in the same way with a limit of 450.
        expandButton_->setPosition(Spot{kMid, kMid + 300 - std::max(pulled, -350.f)}.in(getContentSize()));
        shelfBackground_->setPosition(units(clipWidth, kTableHeight - kCollapsedShelf - std::max(pulled, -450.f)));
        return;
    }
    // Stays 0 until the shelf's lower end reaches the table's bottom edge. With a shelf 500 units
    // taller than the table, a pull of -700 gives -200, and arrow and picture rise by 200.
    const float past = std::min(pulled - (kTableHeight - shelfHeight_), 0.f);
    collapseButton_->setPosition(Spot{kMid, kMid - 710 - std::max(past, -1350.f)}.in(getContentSize()));
    shelfBackground_->setPosition(units(clipWidth, -50 - std::max(past, -1500.f)));
}

// Taking out

bool MergeInventoryAlert::popItem(int slot, Vec2 point) {
    // Both checks come before any change, so a false result leaves the item in its slot.
    MergeItemData* item = inventory_->getItemDataCache(slot);
    if (!item) return false;
    MergeTilePos* tile = findFreeTile(point);
    if (!tile) return false;
    moveOntoPage(item, tile);
    inventory_->popItem(item, slot);
    return true;
}

bool MergeInventoryAlert::popProduceItem(ItemID id, Vec2 point) {
    MergeTilePos* tile = findFreeTile(point);
    // The producer is asked for only when a tile is free, so with a full board the inventory is
    // not touched.
    MergeItemData* producer = tile ? inventory_->getProduceItemData(id) : nullptr;
    if (!producer) return false;
    moveOntoPage(producer, tile);
    inventory_->popProduceItem(producer);
    return true;
}

// Gives the sound and the tip for a full board itself, so callers need only return false on null.
MergeTilePos* MergeInventoryAlert::findFreeTile(Vec2 point) {
    MergeTilePos* tile = page()->getEmptyTilePos();
    if (tile) return tile;
    playEffect(SoundEffect::MergeBoardFull);
    showTip(mergeText("MergeTip.BoardFull"), point);
    return nullptr;
}

void MergeInventoryAlert::moveOntoPage(MergeItemData* item, MergeTilePos* tile) {
    // The board flies it in from the inventory's button once the dialog has gone, and saves the page then.
    item->setPos(tile->getRow(), tile->getCol());
    page()->setItemData(item);
    page()->dataChanged();
}

void MergeInventoryAlert::unlockNewSlot() {
    const int price = inventory_->getNewSlotUnlockCoins();
    // A price below 1 skips the payment and the slot is free. Otherwise a failed payment returns
    // before anything is unlocked.
    if (price >= 1 &&
        !payCoinsOrOpenStore(this, price, TACoinConsume::MergeInventorySlot, TAPayScene::MergeInventorySlot)) {
        return;
    }
    inventory_->unlockNewSlot();
    // Saved after both the payment and the new slot, so the two are kept together.
    DataManager::saveUserData();
    // The larger capacity can need one more row, so the list of rows is rebuilt and not just the
    // cells.
    reloadTableLayer();
}

void MergeInventoryAlert::showTip(const std::string& text, Vec2 point) {
    // The point arrives in world space and is converted for the layer container.
    showFloatingTip(text, this, Spot(getLayerContainer()->toLocal(point)), kTipStyle);
}

void MergeInventoryAlert::showItemInfoAlert(ItemID id, ItemLevel level) {
    if (AlertBoard* info = MergeScreens::make(merge_screen::ItemInfo{.id = id, .level = level})) info->showInNode(this);
}

// The tutorial

void MergeInventoryAlert::showActionDone() {
    AlertBoard::showActionDone();
    // Without a guide id nothing is looked up. With one, checkGuide may still find no guide, and
    // showGuideLayer ignores the null.
    if (guideID_ == MergeGuideID::None) return;
    showGuideLayer(MergeGuideManager::sharedInstance()->checkGuide(guideID_));
}

void MergeInventoryAlert::showGuideLayer(MergeGuideData* guide) {
    if (!guide || guideLayer_) return;
    guideLayer_ = MergeScreens::make(merge_screen::Guide{.data = guide, .scale = 1});
    if (!guideLayer_) return;
    // Comes after the null check: only onDidEndGuide enables the dialog again, so disabling it
    // without a guide layer would leave it locked.
    setEnabled(false);
    place(guideLayer_, this, {0, 0}, {anchor::kBottomLeft, 20});
    guideLayer_->setGuideInfoPositionX(getContentSize().width / 2);
    // Set before startGuide, so that even a guide that ends at once enables the dialog again.
    guideLayer_->endCallback = [this](MergeGuideID id) { onDidEndGuide(id); };
    guideLayer_->startGuide();
}

void MergeInventoryAlert::onDidEndGuide(MergeGuideID id) {
    setEnabled(true);
    if (guideLayer_) guideLayer_->removeFromParent();
    // Cleared so that showGuideLayer can show another guide; it refuses while this is set.
    guideLayer_ = nullptr;
    MergeGuideManager::sharedInstance()->didFinishGuide(id);
}

}  // namespace plumvale
