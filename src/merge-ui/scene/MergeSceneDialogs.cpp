/*
 * Taps on the top bar and the orders bar are turned into dialogs here, after onClearMaskElement
 * has let a tap pass a running tutorial or refused it. Dialogs go up through openSceneAlert, and
 * what they changed is brought back to the board, the counters and the temporary inventory panel
 * when they close. The tip over a waiting item and the rewarded video share itemTipPanel_ and
 * videoBubble_, because the video reports back without naming its item. Ending the pinata party
 * needs an order: the sticks are gathered and counted first, then the orders bar is redrawn.
 */
#include "app/DataManager.h"
#include "hub/top/TopBarButtons.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/board/MergeItemLayer.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge-ui/scene/MergeInventoryItem.h"
#include "merge-ui/store/MergeEnergyBoost.h"
#include "merge-ui/tip/MergeItemTipPanel.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergySaleData.h"
#include "merge/guide/MergeGuideData.h"
#include "merge/guide/MergeGuideManager.h"
#include "store/coins/CoinStoreAlert.h"
#include "store/sales/EnergySaleAlert.h"
#include "ui/Kit.h"
#include "ui/counters/MainBasePanel.h"
#include "ui/video/RewardedVideo.h"
#include "ui/widgets/UIPanel.h"

// The buttons of the merge scene and the dialogs that it opens: the stores, the inventory, an item's info, the town
// and the pinata party.

namespace plumvale {
namespace {

constexpr float kChainAgain = 0.5f;
// The counters return to this order after their stay in the store. The tip at 40 goes over them,
// and the tutorial's overlay at 100 over both.
constexpr int kTopPanelZOrder = 20;
constexpr int kTipPanelZOrder = 40;
/// Above the item, in units.
constexpr float kTipPanelLift = 80;

/// The tutorial that the inventory runs when its button was tapped in another.
struct InventoryGuide {
    MergeGuideID running;
    MergeGuideID inside;
};
// A tutorial without a row here opens the inventory with MergeGuideID::None.
constexpr InventoryGuide kInventoryGuides[] = {
    {MergeGuideID::WholeTool, MergeGuideID::ToolsInventory},
    {MergeGuideID::ProduceInventoryButton, MergeGuideID::ProduceInventoryDialog},
};

/// The tutorial of a tool that comes out of the waiting items, the first kind that fits.
struct ToolGuide {
    bool (MergeItemData::*is)() const;
    MergeGuideID guide;
};
// Order matters: an item that answered yes to two of these tests would get the tutorial of the
// upper row.
const ToolGuide kToolGuides[] = {
    {&MergeItemData::isItemChoice, MergeGuideID::Choice},
    {&MergeItemData::isItemScissors, MergeGuideID::Scissors},
    {&MergeItemData::isItemRainbow, MergeGuideID::Rainbow},
};

}  // namespace

// The result tells whether the dialog opened. Callers that hang more work on the dialog test it
// first, since nothing would undo that work if the dialog never closed.
bool MergeGameLayer::openSceneAlert(AlertBoard* alert, std::function<void()> closed) {
    return openAlert(alert, {.closed = std::move(closed)});
}

// ---- The top bar

void MergeGameLayer::energyPanelAction() {
    playEffect(SoundEffect::ButtonClick);
    onShowMergeEnergyStoreAlert();
    tilePageLayer_->clearTileTouch();
}

void MergeGameLayer::onShowMergeEnergyStoreAlert() {
    openSceneAlert(MergeScreens::make(merge_screen::EnergyStore{}));
}

void MergeGameLayer::showEnergyStoreAction() {
    // This path ends a running tutorial instead of asking it for leave, so it works whatever step
    // the tutorial is at.
    if (guideLayer_) guideLayer_->endGuide();
    MergeEnergySaleData* sale = DataManager::currentMergeData()->getEnergySaleData();
    // The answer of checkActive only decides whether to save; whether the sale is offered is asked
    // of isActive afterwards.
    if (sale->checkActive()) DataManager::saveExtraUserData();
    SpecialSaleAlert_Base* offer = sale->isActive() ? EnergySaleAlert::create() : nullptr;
    // Taken both when no sale is active and when the sale's dialog could not be made.
    if (!offer) return onShowMergeEnergyStoreAlert();
    // The sale comes first; a player who declines it gets the store.
    openSceneAlert(offer, [this, offer] {
        // A purchase or a claimed reward ends the matter here. The offer is held as a bare
        // pointer, so this must run while the dialog still exists.
        if (!offer->isPurchaseSuccess() && !offer->isClaimedReward()) onShowMergeEnergyStoreAlert();
    });
}

// No tutorial is asked, as showGuideLayer disables the top bar and the counters are not among the
// elements that it can lift.
void MergeGameLayer::coinPanelAction() {
    playEffect(SoundEffect::ButtonClick);
    onShowCoinStoreAlert(TAPayScene::MergeCoins);
    tilePageLayer_->clearTileTouch();
}

void MergeGameLayer::onShowCoinStoreAlert(TAPayScene scene) {
    openSceneAlert(CoinStoreAlert::create(scene));
}

void MergeGameLayer::shopMenuItemAction() {
    playEffect(SoundEffect::ButtonClick);
    MainTopCommonPanel* bar = getTopCommonPanel();
    // During a tutorial only the lifted button passes, and a missing one is refused. Without a
    // tutorial even a missing button passes, hence the null test on the next line.
    if (!onClearMaskElement(GuideElement::ShopButton, bar->getMainShopItem())) return;
    if (MainShopMenuItem* shop = bar->getMainShopItem()) shop->didReminder();
    AlertBoard* store = MergeScreens::make(merge_screen::Store{});
    if (openSceneAlert(store)) {
        // The counters stay above the store, so that what is bought is seen arriving.
        UIPanel* top = getTopUIPanel();
        top->setEnabled(false);
        bar->setEnabled(false);
        // Holds the panel while it has no parent; otherwise removeFromParent could free it before
        // the store takes it. The callback below keeps its own hold until the panel is home again.
        const Retained<UIPanel> kept = top;
        top->removeFromParent();
        store->addChildInLayer(top);
        refreshStoreCounters(false);
        // Undoes the steps above. Anything newly disabled or moved for the store has to be
        // restored here too.
        store->dismissCallback = [this, kept, bar](AlertBoard*) {
            kept->setEnabled(true);
            bar->setEnabled(true);
            kept->removeFromParent();
            addChild(kept, kTopPanelZOrder);
            if (MainShopMenuItem* shop = bar->getMainShopItem()) shop->updateReminder();
            refreshStoreCounters(true);
            if (orderLayer_) orderLayer_->updateTempInventoryPanel(false);
        };
    }
    tilePageLayer_->clearTileTouch();
}

void MergeGameLayer::refreshStoreCounters(bool canBuy) {
    for (const MainPanelType type : {MainPanelType::Energy, MainPanelType::Coins, MainPanelType::Cash}) {
        MainBasePanel* counter = getTopCommonPanel()->getMainPanel(type);
        if (!counter) continue;
        counter->updatePanel(true);
        // Cash gets its new amount, but its add sign is left as it is in both directions.
        if (type == MainPanelType::Cash) continue;
        // Inside the store its own offers sell energy and coins.
        if (canBuy) {
            counter->showAddSprite();
        } else {
            counter->hiddenAddSprite();
        }
    }
}

void MergeGameLayer::showEnergyBoostAction() {
    // The click is heard even when the tutorial then refuses the tap.
    playEffect(SoundEffect::ButtonClick);
    if (!onClearMaskElement(GuideElement::EnergyBoostButton, energyBoostItem_)) return;
    openSceneAlert(MergeScreens::make(merge_screen::EnergyBoost{}));
    tilePageLayer_->clearTileTouch();
}

// ---- The inventory and an item's info

void MergeGameLayer::inventoryAction() {
    playEffect(SoundEffect::ButtonClick);
    // The tutorial that lifted the button goes on inside the inventory; the tap ends it here.
    const MergeGuideID running = guideLayer_ ? guideLayer_->getGuideData()->getGuideID() : MergeGuideID::None;
    if (!onClearMaskElement(GuideElement::InventoryButton, inventoryItem_)) return;
    // With ProduceInventoryButton running, the second row matches and the inventory opens with
    // ProduceInventoryDialog.
    const auto* follows = std::ranges::find(kInventoryGuides, running, &InventoryGuide::running);
    const MergeGuideID inside = follows == std::end(kInventoryGuides) ? MergeGuideID::None : follows->inside;
    openSceneAlert(MergeScreens::make(merge_screen::Inventory{.guideID = inside}), [this] {
        // Items come out before the hint restarts, so that the new hint can count them in.
        tilePageLayer_->popItemFromInventory();
        tilePageLayer_->restartHint();
    });
    tilePageLayer_->clearTileTouch();
}

void MergeGameLayer::onShowItemInfo(MergeItemNode* node) {
    if (node) openItemInfo(node->getItemID(), node->getItemLevel());
}

void MergeGameLayer::onShowOrderItemInfo(MergeOrderItem* item) {
    if (item) openItemInfo(item->getItemID(), item->getItemLevel());
}

void MergeGameLayer::openItemInfo(ItemID id, ItemLevel level) {
    // An item's info would cover the tutorial, so the request is dropped while one runs.
    if (isGuiding()) return;
    AlertBoard* info = MergeScreens::make(merge_screen::ItemInfo{.id = id, .level = level, .buyingEnabled = true});
    // What was bought in it waits in the temporary inventory.
    if (openSceneAlert(info) && orderLayer_) {
        info->dismissCallback = [this](AlertBoard*) { orderLayer_->updateTempInventoryPanel(false); };
    }
    tilePageLayer_->clearTileTouch();
}

// ---- The tip over an item that waits

void MergeGameLayer::showItemTipPanel(MergeItemNode* node) {
    // One tip at a time: a second request is ignored until hiddenItemTipPanel has cleared the
    // pointer.
    if (!node || itemTipPanel_) return;
    MergeItemTipPanel* panel = MergeItemTipPanel::create(node);
    if (!panel) return;
    itemTipPanel_ = panel;
    panel->setFitScale(getFitScale());
    addChild(panel, kTipPanelZOrder);
    MergeTilePageLayer* board = tilePageLayer_;
    panel->onShowVideo = [this, node] { return onShowVideoAd(node); };
    panel->onTouchOutside = [this] { hiddenItemTipPanel(); };
    panel->onCoinsSkip = [this, board](MergeItemNode* item) {
        // When the board refuses the skip, the tip stays open for another try.
        if (board->onItemDidCoinsSkip(item)) hiddenItemTipPanel();
    };
    panel->onCollect = [this, board](MergeItemNode* item) {
        if (board->collectItem(item)) hiddenItemTipPanel();
    };
    // The item's centre goes through world space into this layer's own space, as the two have
    // different parents and scales; the lift is added last.
    panel->showAction(toLocal(node->toWorld(node->center())) + Vec2{0, units(kTipPanelLift)});
    panel->onUpdateVideoAdStatus();
}

void MergeGameLayer::hiddenItemTipPanel() {
    if (!itemTipPanel_) return;
    // The pointer is cleared before the panel starts to hide, so a second call returns at once and
    // a new tip may open meanwhile.
    std::exchange(itemTipPanel_, nullptr)->hiddenAction();
}

void MergeGameLayer::createBubbleVideo() {
    bubbleVideo_ = RewardedVideo::attach(this, VideoAdType::MergeUnlockBubble, [this] { onBubbleVideoWatched(); });
    // The board counts the video when it frees the bubble.
    bubbleVideo_->leaveCountingToOwner();
    bubbleVideo_->updateStatusCallback = [this] {
        if (itemTipPanel_) itemTipPanel_->onUpdateVideoAdStatus();
    };
}

bool MergeGameLayer::onShowVideoAd(MergeItemNode* bubble) {
    // Remembered before the video starts, because the callback that follows it carries no item.
    videoBubble_ = bubble;
    return bubbleVideo_->show();
}

void MergeGameLayer::onBubbleVideoWatched() {
    // The tip may have closed meanwhile, as a timer that ends anywhere closes it: the bubble is freed all the same.
    const Retained<MergeItemNode> bubble = std::exchange(videoBubble_, nullptr);
    // The bubble may have left the board during the video; then its parent is no longer the item
    // layer and there is nothing to free.
    if (!bubble || bubble->getParent() != tilePageLayer_->getItemLayer()) return;
    if (!tilePageLayer_->onItemDidVideoSkip(bubble)) return;
    // By now the tip may belong to another item, and that one stays open.
    if (itemTipPanel_ && itemTipPanel_->getItemNode() == bubble) hiddenItemTipPanel();
}

// ---- The orders bar's panels

void MergeGameLayer::onClickBuildingPanel() {
    // Asked before the route is checked, so a tutorial's tap counts and the panel goes home even
    // when there is no town to enter.
    if (!onClearMaskElement(GuideElement::BuildingPanel, orderLayer_->getBuildingPanel())) return;
    // Until the town has a screen, its building panel leads nowhere.
    if (!SceneRouter::has<route::Town>()) return;
    disableLayer();
    goTo(route::Town{.from = LayerType::MergeBoard, .showBuildingAlert = true});
}

bool MergeGameLayer::onPopTempInventory(MergeItemData* item, Vec2 from) {
    // False tells the caller that the item was not taken out.
    if (!onClearMaskElement(GuideElement::TempInventoryPanel, orderLayer_->getTempInventoryPanel())) return false;
    tilePageLayer_->onPopTempInventory(item, from);
    // Runs after the pop, as showToolGuide looks the item up on its tile. If the tap left a
    // tutorial running, no second one starts.
    if (item && !guideLayer_) showToolGuide(*item);
    return true;
}

void MergeGameLayer::showToolGuide(const MergeItemData& item) {
    const auto* tool = std::ranges::find_if(kToolGuides, [&item](const ToolGuide& row) { return (item.*row.is)(); });
    if (tool == std::end(kToolGuides)) return;
    MergeGuideData* guide = MergeGuideManager::sharedInstance()->checkGuide(tool->guide);
    MergeItemNode* node = tilePageLayer_->getMergeItemNode(item.getRow(), item.getCol());
    // Without a node on the tile there is nothing to select, so the tutorial is not shown either.
    if (!guide || !node) return;
    tilePageLayer_->selectItemNode(node);
    showGuideLayer(guide);
}

// ---- The pinata party

void MergeGameLayer::showPinataPartyMainAlert() {
    openPinataPartyMain();
    tilePageLayer_->clearTileTouch();
}

bool MergeGameLayer::openPinataPartyMain() {
    // These callbacks look up the orders bar and its party panel when they run, as either may be
    // missing by then.
    merge_screen::PinataParty request{.nextPinata =
                                          [this] {
                                              if (orderLayer_ && orderLayer_->getPinataPartyPanel())
                                                  orderLayer_->getPinataPartyPanel()->updatePinataSprite();
                                          },
                                      .smashed =
                                          [this] {
                                              if (orderLayer_ && orderLayer_->getPinataPartyPanel())
                                                  orderLayer_->getPinataPartyPanel()->updateBatCount(false);
                                          },
                                      .claimed =
                                          [this] {
                                              if (orderLayer_) orderLayer_->updateTempInventoryPanel(false);
                                          }};
    return openSceneAlert(MergeScreens::make(request), [this] {
        PinataPartyData* party = DataManager::currentMergeData()->getPinataPartyData();
        // Rewards are still left, or the party is gone: nothing is finished and the chain of
        // pop-ups goes on.
        if (!party || !party->isClaimAllRewards()) return delayCheckAutoPopup(kChainAgain);
        party->didFinished();
        onPinataPartyWillFinish();
        onPinataPartyDidFinish();
        auto* finish =
            MergeScreens::make(merge_screen::PinataPartyState{.state = merge_screen::PinataPartyState::State::Finish});
        // Without the finish dialog the chain goes on, so that the board is not left disabled.
        if (!openSceneAlert(finish, [this] { delayCheckAutoPopup(kChainAgain); })) delayCheckAutoPopup(kChainAgain);
    });
}

void MergeGameLayer::onPinataPartyWillFinish() {
    MergeData* merge = DataManager::currentMergeData();
    PinataPartyData* party = merge->getPinataPartyData();
    // Sticks are taken away only once the party has expired or its rewards are all claimed; until
    // then the call changes nothing.
    if (!party || !(party->isExpired() || party->isClaimAllRewards())) return;
    ItemList bats = merge->getTempInventoryData()->removeItems(item_id::kPinataStick);
    if (orderLayer_) orderLayer_->updateTempInventoryPanel(false);
    // Both removals are done before the loop starts, so the three places are empty of sticks when
    // the sum is made.
    for (ItemList more : {tilePageLayer_->removeItems(item_id::kPinataStick),
                          merge->getInventoryData()->removeItems(item_id::kPinataStick)}) {
        bats.insert(bats.end(), more.begin(), more.end());
    }
    int count = 0;
    // Adds what each stick is worth, not the number of sticks: two worth 5 and 10 give 15 bats.
    // With no sticks, zero is added.
    for (const MergeItemData* bat : bats) count += bat->getCurrency();
    party->addBatCount(count);
}

void MergeGameLayer::onPinataPartyDidFinish() {
    if (!orderLayer_) return;
    orderLayer_->updatePinataPartyPanel(false);
    // The rewards on the order cards are refreshed as well, not just the party's panel.
    orderLayer_->updateOrderRewards();
}

}  // namespace plumvale
