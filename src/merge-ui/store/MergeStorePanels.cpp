/*
 * Builds the two panels of the merge store and settles what is bought in them. A purchase runs one
 * way: a cell or button reports a tap, `payCallback` takes the coins, the reward goes to the
 * current user, the user data is saved, and `claimCallback` shows the reward. A watched video
 * enters the same path after the payment step. The base gives both panels their plate, menu and
 * video, while the shelf also ticks once a second to renew its items when their time is up.
 * `payCallback` and `claimCallback` are called without a test, so the dialog must set them before
 * the player can buy.
 */
#include "merge-ui/store/MergeStorePanels.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "merge-ui/store/MergeStoreCells.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeStoreData.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/time/TimerLabel.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

constexpr char kPanelPicture[] = "MergeLayer/Alert/MergeStoreBg_3.webp";
constexpr char kTitlePlate[] = "MergeLayer/Alert/MergeStoreTitleBg.webp";
constexpr LabelStyle kPanelTitleStyle{.size = 100, .outline = {{25, 91, 174}, 6}, .fitWidth = 900};
constexpr LabelStyle kRefreshStyle{.size = 70, .color = {171, 89, 50}, .fitWidth = 400};
constexpr LabelStyle kRefreshPriceStyle{
    .size = 70, .typeface = Typeface::Latin, .outline = {kBlueItemTitleOutlineColor, 4}};
// Both panels fill the grid of `offerSpot` exactly. A seventh offer, index 6, would start a third
// row 530 + 1200 = 1730 units below the top edge, beyond the foot of either panel.
constexpr int kOffersPerPanel = 6;
constexpr char kVideoTick[] = "refreshVideo";
constexpr char kShelfTick[] = "shelf";

/// Two rows of three.
Spot offerSpot(int index) {
    // The remainder picks the column and the quotient the row. Index 5 gives column 2 and row 1,
    // so it stands 490 right of the middle and 530 + 600 = 1130 below the top edge.
    return {kMid + 490 * (index % 3 - 1), kTopEdge - 530 - 600 * (index / 3)};
}

UserData* user() {
    return DataManager::currentUser();
}

}  // namespace

// Any panel

MergeStorePanel::MergeStorePanel() : storeData_(DataManager::currentMergeData()->getStoreData()) {}

MergeStorePanel::~MergeStorePanel() = default;

// Subclasses call this first: it sets the content size that edge-relative spots are measured from,
// and creates `menu_`. The menu is as large as the panel, so a button in it can use the same spots
// as a node placed on the panel itself.
bool MergeStorePanel::initPanel(Size size, const std::string& title) {
    setContentSize(units(size));
    setCascadeOpacity(true);
    place(NodeUtil::createBackgroundNode(kPanelPicture, getContentSize()), this, {0, 0}, anchor::kBottomLeft);
    Node* plate = place(NodeUtil::createBackgroundNode(kTitlePlate), this, {kMid, kTopEdge - 125});
    place(makeText(title, kPanelTitleStyle), plate, {kMid, 105});
    menu_ = place(VTScrollMenu::create(), this, {0, 0}, {anchor::kBottomLeft, 100});
    menu_->setContentSize(getContentSize());
    return true;
}

RewardedVideo* MergeStorePanel::attachVideo(VideoAdType placement, std::function<void()> paid) {
    // `lockCallback` is looked up when the video reports, not when it is attached. That lets the
    // dialog set it after `create()` has returned, although the subclasses attach their videos
    // while they are being initialised.
    video_ = RewardedVideo::attach(this, placement, std::move(paid), [this](bool enabled) {
        if (lockCallback) lockCallback(enabled);
    });
    return video_;
}

// Hides the menu instead of greying it out. The offer cells are children of the panel and not of
// this menu, so the overrides have to pass the flag on to them as well.
void MergeStorePanel::setEnabled(bool enabled) {
    menu_->setVisible(enabled);
}

void MergeStorePanel::updateVideoStatus() {
    if (video_) video_->refresh();
}

// Energy

MergeStoreEnergyPanel* MergeStoreEnergyPanel::create() {
    auto* panel = make<MergeStoreEnergyPanel>();
    return panel->initPanel() ? panel : nullptr;
}

bool MergeStoreEnergyPanel::initPanel() {
    // The base must come first, because the cells are placed relative to the panel's size.
    if (!MergeStorePanel::initPanel({1560, 1490}, mergeText("MergeStore.EnergyTitle"))) return false;
    attachVideo(VideoAdType::MergeStoreEnergy, [this] { videoDidPay(); });
    for (int offer = 0; offer < kOffersPerPanel; ++offer) {
        auto* cell =
            MergeStoreEnergyCell::create(offer, [this](int coins, int energy) { purchaseEnergy(coins, energy); });
        cells_.push_back(place(cell, this, offerSpot(offer)));
    }
    // Has to follow the loop: the video cell is `cells_.front()`, which needs a filled vector.
    video_->drive(getAdEnergyCell()->getVideoItem());
    return true;
}

void MergeStoreEnergyPanel::setEnabled(bool enabled) {
    MergeStorePanel::setEnabled(enabled);
    for (MergeStoreEnergyCell* cell : cells_) cell->setEnabled(enabled);
}

// A false answer from `payCallback` means nothing was spent, so the method leaves before any
// energy is credited.
void MergeStoreEnergyPanel::purchaseEnergy(int coins, int energy) {
    if (!payCallback(coins, TACoinConsume::MergeStoreEnergy, TAPayScene::MergeStoreEnergy)) return;
    Reward* reward = Reward::create(RewardType::MergeEnergy, energy);
    user()->addReward(reward, true);
    // Saved with the coins at once: the board's next save writes the energy without the user file.
    DataManager::saveUserData();
    claimCallback(reward);
}

// No coins change hands here. The amount is read from cell 0 when the video pays, so the player
// gets what that cell offers.
void MergeStoreEnergyPanel::videoDidPay() {
    Reward* reward = Reward::create(RewardType::MergeEnergy, getAdEnergyCell()->getEnergy());
    user()->addReward(reward, true);
    DataManager::saveUserData();
    claimCallback(reward);
}

// The shelf

MergeStoreItemPanel* MergeStoreItemPanel::create() {
    auto* panel = make<MergeStoreItemPanel>();
    return panel->initPanel() ? panel : nullptr;
}

bool MergeStoreItemPanel::initPanel() {
    if (!MergeStorePanel::initPanel({1560, 1630}, mergeText("MergeStore.ItemTitle"))) return false;
    for (int index = 0; index < kOffersPerPanel; ++index) {
        auto* cell = MergeStoreItemCell::create();
        cell->purchaseCallback = [this](MergeStoreItemCell* bought) { purchaseStoreItem(bought); };
        cell->infoCallback = [this](ItemID id, ItemLevel level) { showItemInfo(id, level); };
        cells_.push_back(place(cell, this, offerSpot(index)));
    }
    // Needs the six cells in place, since it walks `cells_` and hands each one the store item of
    // the same index.
    reloadItemCells();
    createTimeBar();
    createRefreshItems();
    return true;
}

void MergeStoreItemPanel::createTimeBar() {
    auto* bar =
        place(Scale9SpriteExt::createStretched("MergeStoreAlert/timeBg.png", unitSize(1400, 129)), this, {kMid, 125});
    place(makeText(mergeText("MergeStore.Refresh"), kRefreshStyle), bar, {220, kMid});
    // The clock animation is optional: if it can't be loaded, the bar is built without it.
    if (auto* clock = loopSpine(UISpineFileID::Clock)) place(clock, bar, {480, kMid})->setScale(0.6f);
    timerLabel_ = place(TimerLabel::create(), bar, {720, kMid});
    schedule(kShelfTick, 1, [this] { updateTime(); });
    // Fills the label now, as the first tick comes a second later. If the shelf is already due it
    // is renewed here, which works because the cells were created before the time bar.
    updateTime();
}

void MergeStoreItemPanel::createRefreshItems() {
    refreshItem_ = MenuItemSpriteExt::create(
        Scale9SpriteExt::createStretched("MergeStoreAlert/buttonBg_1.png", unitSize(250, 118)),
        withClick([this] { refreshAction(); }));
    place(refreshItem_, menu_, {kRightEdge - 360, 125});
    auto* price = GridNode::create(units(5), SpriteExt::create("Common/CoinsNumber/coins.png"),
                                   makeText(std::to_string(kStoreRefreshCoins), kRefreshPriceStyle));
    price->getChildren().front()->setScale(0.7f);
    price->setPerfectWidth(units(200));
    place(price, refreshItem_, {kMid, kMid + 4});

    attachVideo(VideoAdType::MergeStoreRefresh, [this] {
        refreshItems(true);
        video_->refresh();
    });
    videoRefreshItem_ = place(MergeStoreAdRefreshItem::create(), menu_, {kRightEdge - 160, 125});
    // Chooses one of three faces for the button: a cooldown while seconds remain, then watch if a
    // video is ready, otherwise loading. The old tick is dropped first, so that only the cooldown
    // keeps one running. That tick asks the video to refresh once the seconds reach zero.
    video_->updateStatusCallback = [this] {
        unschedule(kVideoTick);
        if (video_->secondsUntilAllowed() > 0) {
            videoRefreshItem_->showCD();
            schedule(kVideoTick, 1, [this] {
                if (video_->secondsUntilAllowed() <= 0) video_->refresh();
            });
        } else if (RewardedVideo::isReady()) {
            videoRefreshItem_->showWatch(true);
        } else {
            videoRefreshItem_->showLoading();
        }
    };
    video_->startOnTap(videoRefreshItem_);
}

void MergeStoreItemPanel::setEnabled(bool enabled) {
    MergeStorePanel::setEnabled(enabled);
    for (MergeStoreItemCell* cell : cells_) cell->setEnabled(enabled);
}

// The seconds are read twice on purpose: once to see whether the shelf is due, and again after a
// possible renewal, so that the label shows the new countdown and not the expired one.
void MergeStoreItemPanel::updateTime() {
    if (storeData_->getRefreshSeconds() <= 0) refreshItems(false);
    timerLabel_->updateTimerLabel(storeData_->getRefreshSeconds());
}

// The data is renewed before the cells are reloaded, otherwise they would keep showing the
// previous items. `force` is true for a renewal paid with coins or a video, and false when the
// time ran out.
void MergeStoreItemPanel::refreshItems(bool force) {
    storeData_->refreshItems(force);
    storeData_->didReminder();
    reloadItemCells();
}

void MergeStoreItemPanel::reloadItemCells() {
    for (int index = 0; index < std::ssize(cells_); ++index) {
        MergeStoreItemCell* cell = cells_[index];
        MergeStoreItem* item = storeData_->getStoreItem(index);
        // An index without a store item hides its cell, and a later reload that finds one brings
        // it back.
        cell->setVisible(item != nullptr);
        if (item) cell->reloadCell(item);
    }
}

void MergeStoreItemPanel::showItemInfo(ItemID id, ItemLevel level) {
    if (infoCallback) infoCallback(id, level);
}

void MergeStoreItemPanel::refreshAction() {
    if (!payCallback(kStoreRefreshCoins, TACoinConsume::MergeStoreRefresh, TAPayScene::MergeStoreRefresh)) return;
    refreshItems(true);
    // Saved with the coins at once: the board's next save writes the new shelf without the user file.
    DataManager::saveUserData();
}

void MergeStoreItemPanel::purchaseStoreItem(MergeStoreItemCell* cell) {
    MergeStoreItem* item = cell->getStoreItem();
    // Tested before paying, so that a tap on an empty or sold-out cell costs nothing.
    if (!item || item->isSoldOut()) return;
    if (!payCallback(item->getStoreCoins(), TACoinConsume::MergeStoreItem, TAPayScene::MergeStoreItem)) return;
    // Merge items wait in the temporary inventory.
    Reward* reward = Reward::create(RewardType::MergeItem, 1, item->getItemID(), item->getItemLevel());
    user()->addReward(reward, false);
    // The item counts the purchase before the cell redraws its count, and both happen before the
    // save.
    item->didPurchase();
    cell->updateCount();
    DataManager::saveUserData();
    claimCallback(reward);
}

}  // namespace plumvale
