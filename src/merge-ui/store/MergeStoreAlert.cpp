/*
 * Lays out the shop as a scrolling column: the energy panel on top and, when the item shelf is
 * active, the item panel beneath it. `createView` works out one scale for both panels from the
 * screen's height, then the height of the content, and `createPanels` places them from the top
 * down. The panels get callbacks for paying, claiming and locking, so coins, pop-ups and the
 * dialog's state are handled here. Locking has to be passed on to the panels as well as to the
 * base.
 */
#include "merge-ui/store/MergeStoreAlert.h"

#include <algorithm>

#include "app/DataManager.h"
#include "core/time/VTDateOnline.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/store/MergeStorePanels.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeStoreData.h"
#include "store/coins/CoinPayment.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui/Widgets.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

constexpr char kBackground[] = "MergeLayer/Alert/MergeStoreBg_1.webp";
constexpr char kTopPicture[] = "MergeLayer/Alert/MergeStoreBg_2.webp";

// In units. From a 16:9 screen's height down to a 2:3 screen's, the panels shrink with the screen, to the smallest
// scale that short screens take.
constexpr float kTallScreen = 2880;
constexpr float kShortScreen = 2430;
constexpr float kTopBand = 300;
constexpr float kPanelsTop = 200;
/// Above the panels and below them.
constexpr float kPanelsMargins = kPanelsTop + 120;
constexpr float kEnergyPanelHeight = 1490;
constexpr float kItemPanelHeight = 1630;
constexpr float kPanelGap = 20;
constexpr float kSmallestPanelScale = 0.7f;

}  // namespace

MergeStoreAlert::MergeStoreAlert() {
    for (const char* picture : {kBackground, kTopPicture, "MergeLayer/Alert/MergeStoreBg_3.webp",
                                "MergeLayer/Alert/MergeStoreTitleBg.webp"}) {
        pictures_.add(picture);
    }
}

Node* MergeStoreAlert::createBackgroundNode() {
    // An empty node as large as the view. The visible background is placed in `createView`, where
    // the height below the top band is known.
    return Node::create(View::size());
}

bool MergeStoreAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Bottom);
    const float height = inUnits(View::size().height);
    // What is left for the shop under the top band and the screen's safe edge; the background, the
    // close button and the scroll area all hang from this height.
    const float viewHeight = height - kTopBand - inUnits(CommonUtil::getSafeTopEdge());
    const bool hasShelf = MergeStoreData::isStoreItemActive();

    // On a shorter screen the panels shrink by as much as it is shorter, but not beyond reading.
    const float shortness = std::clamp((kTallScreen - height) / (kTallScreen - kShortScreen), 0.f, 1.f);
    panelScale_ = 1 - shortness * (1 - kSmallestPanelScale);
    const float panels = kEnergyPanelHeight + (hasShelf ? kItemPanelHeight : 0);
    // With both panels at full scale this is 320 + 3120 = 3440. The gap between the panels is not
    // added; it comes out of the margins, leaving 100 units below the shelf. The content is at
    // least as high as the view, so a short column still starts at the top.
    const float contentHeight = std::max(viewHeight, kPanelsMargins + panels * panelScale_);

    place(pictures_.show(kBackground), this, {kMid, viewHeight}, anchor::kTop);
    auto* close = MenuItemSpriteExt::create(
        "MergeStoreAlert/button_close.png", [this] { closeMenuItemAction(); }, unitSize(120, 120));
    place(close, menu_, {kRightEdge - 100, viewHeight - 100});
    createPanels(viewHeight, contentHeight);
    place(pictures_.show(kTopPicture), this, {kMid, viewHeight + 20}, {anchor::kTop, 1});
    VTDateOnline::updateServerTimeIfNeeded();
    return true;
}

void MergeStoreAlert::createPanels(float viewHeight, float contentHeight) {
    const float width = inUnits(View::size().width);
    scrollLayer_ = VTScrollLayer::create(unitSize(width, viewHeight), unitSize(width, contentHeight));
    scrollLayer_->setDirection(VTScrollLayer::Direction::Vertical);
    place(scrollLayer_, this, {kMid, viewHeight}, anchor::kTop);
    // The panels are placed down from `contentHeight`, so the scroll starts at its lower limit to
    // show the top of the column first.
    scrollLayer_->setContentOffset({0, scrollLayer_->minOffsetY()}, false);

    MergeStoreData* store = DataManager::currentMergeData()->getStoreData();
    energyPanel_ = MergeStoreEnergyPanel::create();
    connect(energyPanel_);
    place(energyPanel_, scrollLayer_, {kMid, contentHeight - kPanelsTop}, anchor::kTop)->setScale(panelScale_);
    if (MergeStoreData::isStoreItemActive()) {
        // The shelf is brought up to date before the panel that shows it is created.
        store->refreshItems(false);
        store->didReminder();
        itemPanel_ = MergeStoreItemPanel::create();
        connect(itemPanel_);
        itemPanel_->infoCallback = [this](ItemID id, ItemLevel level) { onShowItemInfo(id, level); };
        // The energy panel takes up its scaled height here. At a scale of 0.7 the shelf starts 200
        // + 1043 + 20 = 1263 units below the content's top.
        const float top = contentHeight - kPanelsTop - kEnergyPanelHeight * panelScale_ - kPanelGap;
        place(itemPanel_, scrollLayer_, {kMid, top}, anchor::kTop)->setScale(panelScale_);
    }
}

void MergeStoreAlert::connect(MergeStorePanel* panel) {
    panel->payCallback = [this](int coins, TACoinConsume reason, TAPayScene scene) {
        return payCoins(coins, reason, scene);
    };
    panel->claimCallback = [this](Reward* reward) { onShowClaimReward(reward); };
    // A panel's unlock is ignored once the dialog has been dismissed, while a lock goes through at
    // any time.
    panel->lockCallback = [this](bool enabled) { setEnabled(enabled && !isDidDismiss()); };
}

void MergeStoreAlert::setEnabled(bool enabled) {
    AlertBoard::setEnabled(enabled);
    // Either panel can be null: both are before `createPanels` has run, and the item panel stays
    // so without an active shelf.
    if (energyPanel_) energyPanel_->setEnabled(enabled);
    if (itemPanel_) itemPanel_->setEnabled(enabled);
}

void MergeStoreAlert::updateVideoStatus() {
    energyPanel_->updateVideoStatus();
    if (itemPanel_) itemPanel_->updateVideoStatus();
}

// What the panels ask for

bool MergeStoreAlert::payCoins(int coins, TACoinConsume reason, TAPayScene scene) {
    // The result goes back to the panel that asked, which learns from it whether the coins were
    // paid.
    return payCoinsOrOpenStore(this, coins, reason, scene, [this] { updateVideoStatus(); });
}

void MergeStoreAlert::onShowClaimReward(Reward* reward) {
    auto* claim = ClaimRewardsLayer::create(reward);
    if (!claim) return;
    // Energy flies to the top bar; items are in the temporary inventory already.
    claim->collectRewardCallback = [this](Vec2 from, Reward* collected) {
        // The opener's callback is looked up when the reward is collected, not when the pop-up is
        // made, and it may be unset.
        if (collected->getType() == RewardType::MergeEnergy && collectRewardCallback) {
            collectRewardCallback(from, collected);
        }
    };
    claim->showInNode(this, true);
}

void MergeStoreAlert::onShowItemInfo(ItemID id, ItemLevel level) {
    // If no info dialog could be made, the tap has no effect.
    if (AlertBoard* info = MergeScreens::make(merge_screen::ItemInfo{.id = id, .level = level})) info->showInNode(this);
}

}  // namespace plumvale
