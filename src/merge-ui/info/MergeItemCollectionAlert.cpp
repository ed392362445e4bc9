/*
 * Shows one table of chains per category and pays out the visible side of a claim. Selecting a tab
 * goes through `switchItemCategory`, which shows or makes that category's table and has
 * `updateCellItems` refill the rows and scroll. All tables share this object as data source and
 * the single `rows_`, which holds the current category only. A claim comes back from a cell
 * through `onShowClaimReward`, which may schedule a delayed scroll to the next chain with a
 * reward.
 */
#include "merge-ui/info/MergeItemCollectionAlert.h"

#include <algorithm>

#include "merge-ui/info/MergeItemCategoryNode.h"
#include "merge-ui/info/MergeItemCollectionCell.h"
#include "merge/MergeConfig.h"
#include "merge/MergeConstants.h"
#include "merge/MergeItemCollection.h"
#include "ui/Kit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

// Marks the delayed scroll, so that a newer claim, a drag or a tab switch can find it and stop it.
constexpr int kFocusMoveTag = 100;
constexpr float kFocusMoveDelay = 0.8f;
constexpr std::string_view kCellIdentifier = "ItemCollectionIdentifier";
constexpr LabelStyle kClaimStyle{
    .size = 110, .typeface = Typeface::Latin, .color = Color{255, 252, 30}, .outline = {Color{210, 81, 28}, 4}};

}  // namespace

// The order of the categories is the order of the tabs from left to right, and also the order in
// which `createView` looks for a reward.
MergeItemCollectionAlert::MergeItemCollectionAlert()
    : AlertBoard({.backgroundFile = "MergeLayer/Alert/MergeItemCollectionBg_1.webp", .offset = units(0, -60)}),
      categories_{ItemCategoryID::Producers, ItemCategoryID::Goods, ItemCategoryID::Tools, ItemCategoryID::Rewards} {}

// Defined here because the header only forward-declares the tab class that `tabs_` holds.
MergeItemCollectionAlert::~MergeItemCollectionAlert() = default;

bool MergeItemCollectionAlert::createView() {
    if (!AlertBoard::createView()) return false;
    setAnimationType(Animation::Scale);

    auto* close = MenuItemSpriteExt::create(
        "MergeItemCollectionAlert/button_close.png", [this] { closeMenuItemAction(); }, unitSize(200, 200));
    placeCloseButton(close, menu_, {1380, 2325});
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        MergeItemCategoryNode* tab =
            MergeItemCategoryNode::create(categories_[i], [this](MenuItem* sender) { onSelectTabAction(sender); });
        place(tab, menu_, {285 + 275 * static_cast<float>(i), 2235}, anchor::kBottom);
        tabs_.emplace_back(tab);
    }
    panel_ =
        Scale9SpriteExt::createWithSpriteFrameName("MergeItemCollectionAlert/bg_2.png", {units(150, 150), Size{4, 4}});
    panel_->setPreferredSize(unitSize(1490, 2200));
    panel_->setCascadeOpacity(true);
    place(panel_, this, kCentered, 20);

    const MergeItemCollection* album = MergeItemCollection::sharedInstance();
    // Opens on the first category with something to claim: if only the third has a reward, the
    // third tab is shown. With none, the first tab is.
    const auto claimable = std::ranges::find_if(
        categories_, [album](ItemCategoryID category) { return album->checkUnclaimedReward(category); });
    switchItemCategory(claimable != categories_.end() ? *claimable : categories_.front());
    return true;
}

VTTableLayer* MergeItemCollectionAlert::getTable(ItemCategoryID category) const {
    const auto table = tables_.find(category);
    return table != tables_.end() ? table->second.get() : nullptr;
}

void MergeItemCollectionAlert::onSelectTabAction(Object* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (auto* tab = dynamic_cast<MergeItemCategoryNode*>(sender)) switchItemCategory(tab->getItemCategoryID());
}

void MergeItemCollectionAlert::cancelFocusMove() {
    stopActionByTag(kFocusMoveTag);
    focusMovePending_ = false;
}

void MergeItemCollectionAlert::switchItemCategory(ItemCategoryID category) {
    // A tap on the tab already shown changes nothing, so the table keeps its scroll position.
    if (category == currentCategory_) return;
    cancelFocusMove();
    // The remembered chain belongs to the category being left; the new one is searched from its
    // top row.
    focusChain_ = 0;
    // On the first call the current category is `None`, which has no table, so nothing is hidden.
    if (VTTableLayer* table = getTable(currentCategory_)) table->setVisible(false);
    currentCategory_ = category;
    if (VTTableLayer* table = getTable(category)) {
        table->setVisible(true);
    } else {
        table = VTTableLayer::create(unitSize(1400, 2065), this);
        // A drag by the player calls off the pending scroll, which would otherwise pull the list
        // from under the finger.
        table->willBeginDraggingCallback = [this](VTScrollLayer*) { cancelFocusMove(); };
        place(table, panel_, {kMid, kTopEdge - 50}, anchor::kTop);
        // Stored before `updateCellItems` runs, because that looks the table up here and returns
        // early without it.
        tables_[category] = table;
    }
    for (MergeItemCategoryNode* tab : tabs_) tab->switchMenuItem(tab->getItemCategoryID() == category);
    updateCellItems(true, false);
}

// Widens the search by one row each way, trying the row below before the row above. From row 2 of
// 5 the order is 2, 3, 1, 4, 0, so a tie goes to the later row. The loop ends once both sides are
// out of range, and an empty list gives -1.
int MergeItemCollectionAlert::nearestClaimableRow(int from) const {
    const MergeItemCollection* album = MergeItemCollection::sharedInstance();
    const int count = static_cast<int>(rows_.size());
    for (int distance = 0; from + distance < count || from - distance >= 0; ++distance) {
        for (const int row : {from + distance, from - distance}) {
            if (row >= 0 && row < count && album->checkUnclaimedReward(rows_[row])) return row;
        }
    }
    return -1;
}

void MergeItemCollectionAlert::updateCellItems(bool reload, bool animated) {
    focusMovePending_ = false;
    VTTableLayer* table = getTable(currentCategory_);
    if (!table) return;
    if (reload) {
        // Refilled even for a table shown before, since `rows_` last described another category.
        // It must come before `reloadData`, as the data source methods read it.
        rows_ = MergeConfig::shareInstance()->getCollectionItemIDsByType(currentCategory_);
        table->reloadData();
    }
    // Starts from the chain just finished, or from row 0 when none is remembered or it isn't in
    // these rows.
    const auto focus = std::ranges::find(rows_, focusChain_);
    const int from = focusChain_ != 0 && focus != rows_.end() ? static_cast<int>(focus - rows_.begin()) : 0;
    if (const int row = nearestClaimableRow(from); row >= 0) return table->scrollRowToTop(row, animated);
    // With no reward left, a fresh list goes to its top, while a list already on show stays where
    // the player has it.
    if (reload) table->scrollRowToTop(0, animated);
}

void MergeItemCollectionAlert::onShowClaimReward(Vec2 point, Reward* reward, ItemID chain) {
    if (!reward) return;
    if (collectRewardCallback) {
        playEffect(SoundEffect::Reward);
        collectRewardCallback(point, reward);
    }
    // The text hangs on the parent, one layer above the alert, so it needs the alert's scale set
    // by hand and its point converted from world space.
    if (Node* parent = getParent()) {
        LabelExt* rise = makeText(formatText("+%d", kMergeItemCollectionCoins), kClaimStyle);
        rise->setPosition(parent->toLocal(point));
        rise->setScale(alertContainerScale());
        rise->setOpacity(0);
        parent->addChild(rise, alertZorder() + 1);
        rise->run(act::sequence(act::group(act::moveBy(0.7f, units(0, 50)), act::sineOut(act::fadeIn(0.2f))),
                                act::delay(0.3f), act::sineIn(act::fadeOut(0.2f)), act::removeSelf()));
    }
    // True once the chain has nothing more to claim, which relies on the cell updating the album
    // before it calls back. While levels remain, the list stays so the player can go on claiming
    // in it.
    if (!MergeItemCollection::sharedInstance()->checkUnclaimedReward(chain)) {
        stopActionByTag(kFocusMoveTag);
        focusChain_ = chain;
        focusMovePending_ = true;
        run(act::after(kFocusMoveDelay, [this] { updateCellItems(false, true); }), kFocusMoveTag);
    }
    // The claim came from the table on show, so only that category's dot can have changed.
    for (MergeItemCategoryNode* tab : tabs_) {
        if (tab->getItemCategoryID() == currentCategory_) tab->updateReminder();
    }
}

int MergeItemCollectionAlert::tableLayerNumberOfRows(VTTableLayer*) {
    return static_cast<int>(rows_.size());
}

VTTableLayerCell* MergeItemCollectionAlert::tableLayerCellForRow(VTTableLayer* table, int row) {
    const ItemID chain = rows_[row];
    if (auto* cell =
            dynamic_cast<MergeItemCollectionCell*>(table->dequeueReusableCellWithIdentifier(kCellIdentifier))) {
        cell->reload(chain);
        return cell;
    }
    MergeItemCollectionCell* cell = MergeItemCollectionCell::create(chain, std::string(kCellIdentifier));
    // Set once and kept through reuse: the cell passes its chain at the time of the claim, so a
    // recycled cell reports the chain it shows now.
    cell->claimCallback = [this](Vec2 point, Reward* reward, ItemID claimed) {
        onShowClaimReward(point, reward, claimed);
    };
    return cell;
}

// Uses the same formula as the cell's own size, so the two agree. A chain without a configuration
// takes no height.
float MergeItemCollectionAlert::tableLayerHeightForRow(VTTableLayer*, int row) {
    const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(rows_[row]);
    return chain ? units(MergeItemCollectionCell::heightFor(chain->getMaxLevel())) : 0;
}

}  // namespace plumvale
