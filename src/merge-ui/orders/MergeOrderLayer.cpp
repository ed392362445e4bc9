/*
 * Runs the orders bar: side panels at the left, then the cards that can be handed in, then those
 * that still wait, all in one sideways strip. The cards are kept in one list of all and in two
 * lists, ready and waiting, whose joined order gives the slots. A hand-in runs in timed steps,
 * from didSubmitedOrder through submitOrderDidDisappear to orderDidDisappear, with orderActioning_
 * set throughout. Meanwhile taps on cards, sorting and the building panel are held back, and item
 * IDs that could open orders are queued in the manager until checkNewOrders takes them up at the
 * end.
 */
#include "merge-ui/orders/MergeOrderLayer.h"

#include <algorithm>

#include "app/DataManager.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "merge-ui/orders/MergeOrderContainer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "town/TownData.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/widgets/VTActions.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kBarHeight = 1100;
constexpr float kCardWidth = 540;
/// Units a second at which the strip scrolls to a card that has become ready.
constexpr float kScrollSpeed = 1000;
constexpr float kMinScrollSeconds = 0.5f;
constexpr float kMaxScrollSeconds = 1.0f;
constexpr float kCardSlideSeconds = 0.3f;
/// The card fades once the items have flown to it.
constexpr float kDisappearDelay = kMergeOrderSubmitDuration + 0.2f;

// Compares the bare pointers and drops the list's hold on the card, so a caller that still needs
// it must keep a hold of its own.
void removeCard(std::vector<Retained<MergeOrderPanel>>& cards, const MergeOrderPanel* card) {
    std::erase_if(cards, [card](const auto& kept) { return kept.get() == card; });
}

}  // namespace

MergeOrderLayer* MergeOrderLayer::create(MergeTilePageData* page, float scale) {
    if (!page) return nullptr;
    auto* layer = make<MergeOrderLayer>(page, scale);
    return layer->initLayer() ? layer : nullptr;
}

MergeOrderLayer::MergeOrderLayer(MergeTilePageData* page, float scale) : tilePageData_(page), layerScale_(scale) {}

MergeOrderLayer::~MergeOrderLayer() = default;

bool MergeOrderLayer::initLayer() {
    // The manager and the data come before any layout, because the strip's width is worked out
    // from the manager's orders.
    MergeData* merge = DataManager::currentMergeData();
    orderManager_ = merge->getOrderManager();
    // What it opens gets its card below, with the others.
    orderManager_->checkNewOrders();
    orderManager_->updateLiveOpsReward();
    tempInventoryData_ = merge->getTempInventoryData();
    // Rewards whose flight was cut short join the pile.
    tempInventoryData_->clearTempRewards();
    pinataPartyData_ = merge->getPinataPartyData();

    setIgnoreAnchorForPosition(false);
    setCascadeOpacity(true);
    setScale(layerScale_);
    // The width is divided by the scale, so that the scaled layer fills the view: 1000 at a scale
    // of 0.8 gives 1250, which is drawn 1000 wide.
    const Size size{View::size().width / layerScale_, units(kBarHeight)};
    setContentSize(size);
    orderContainer_ = MergeOrderContainer::create(size, {getScrollSizeWidth(), size.height});
    orderContainer_->setDirection(VTScrollLayer::Direction::Horizontal);
    place(orderContainer_, this, {0, 0}, anchor::kBottomLeft);
    menu_ = place(VTScrollMenu::create(), orderContainer_, {0, 0}, anchor::kBottomLeft);

    // The panels are laid out before the cards are made, since their total width is where the
    // first card begins.
    updateLiveOpsPanels(true);
    liveOpsPanelsDidUpdated();
    const OrderList& orders = orderManager_->getOrderDatas();
    for (std::size_t i = 0; i < orders.size(); ++i) createOrderPanel(orders[i], static_cast<int>(i));
    sortOrderPanels();
    return true;
}

// The scene's calls

void MergeOrderLayer::enableLayer() {
    orderContainer_->enableTouch();
    for (MergeOrderPanel* card : orderPanels_) card->setEnabled(true);
    menu_->setEnabled(true);
}

void MergeOrderLayer::disableLayer() {
    orderContainer_->disableTouch();
    for (MergeOrderPanel* card : orderPanels_) card->setEnabled(false);
    menu_->setEnabled(false);
}

// Returns whether an update reported a change. The |= does not cut the loop short, so each card
// that is not yet handed in gets its update even after one has changed. During a hand-in the cards
// are updated but not moved.
bool MergeOrderLayer::updateOrderStatus() {
    bool changed = false;
    for (MergeOrderPanel* card : orderPanels_) {
        if (card->getOrderStatus() != OrderStatus::Submitted) changed |= card->updateOrderStatus();
    }
    if (!orderActioning_) sortOrderPanels();
    return changed;
}

void MergeOrderLayer::updateOrderRewards() {
    orderManager_->updateLiveOpsReward();
    for (MergeOrderPanel* card : orderPanels_) card->updateOrderRewards();
}

MergeOrderPanel* MergeOrderLayer::getOrderPanel(int orderID) const {
    for (MergeOrderPanel* card : orderPanels_) {
        if (card->getOrderData()->getOrderID() == orderID) return card;
    }
    return nullptr;
}

// Cards

float MergeOrderLayer::getOrderPanelPositionX(int slot) const {
    return orderPanelsStartX_ + units(kCardWidth) * (slot + 0.5f);
}

// Slots are not stored anywhere: a card's slot is its index in this list, so a change to either
// list moves the cards behind it once positions are set again.
std::vector<MergeOrderPanel*> MergeOrderLayer::cardsInSlotOrder() const {
    std::vector<MergeOrderPanel*> cards;
    for (MergeOrderPanel* card : readyOrderPanels_) cards.push_back(card);
    for (MergeOrderPanel* card : waitingOrderPanels_) cards.push_back(card);
    return cards;
}

void MergeOrderLayer::updateOrderPanelPosition() {
    const std::vector<MergeOrderPanel*> cards = cardsInSlotOrder();
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        cards[slot]->setPosition({getOrderPanelPositionX(static_cast<int>(slot)), 0});
    }
}

// Adds the card to the list of all cards but to neither the ready nor the waiting one. The caller
// has to see to that, or the card gets no slot: initLayer leaves it to the first sort, and
// addNewOrders puts the card among the waiting.
MergeOrderPanel* MergeOrderLayer::createOrderPanel(MergeOrderData* order, int slot) {
    MergeOrderPanel* card = MergeOrderPanel::create(order, tilePageData_);
    if (!card) return nullptr;
    card->setAnchorPoint(anchor::kBottom);
    card->setPosition({getOrderPanelPositionX(slot), 0});
    orderContainer_->addChild(card);
    orderPanels_.emplace_back(card);
    card->onOrderItem = [this](MergeOrderItem* item) {
        if (!orderActioning_ && onShowOrderItemInfo) onShowOrderItemInfo(item);
    };
    card->onComplete = [this](MergeOrderPanel* tapped) {
        if (!orderActioning_ && onSubmitOrder) onSubmitOrder(tapped);
    };
    // Brought up to date before the sort that follows asks whether the card can be handed in.
    card->updateOrderStatus();
    return card;
}

void MergeOrderLayer::sortOrderPanels() {
    // The first sort, with both lists still empty, only splits the cards and places them, without
    // a scroll.
    if (readyOrderPanels_.empty() && waitingOrderPanels_.empty()) {
        for (MergeOrderPanel* card : orderPanels_) {
            (card->canSubmitOrder() ? readyOrderPanels_ : waitingOrderPanels_).emplace_back(card);
        }
        updateOrderPanelPosition();
        return;
    }
    // Cards that have become ready join the end of the front, in their order.
    MergeOrderPanel* lastMoved = nullptr;
    for (auto card = waitingOrderPanels_.begin(); card != waitingOrderPanels_.end();) {
        if ((*card)->canSubmitOrder()) {
            lastMoved = *card;
            readyOrderPanels_.push_back(*card);
            card = waitingOrderPanels_.erase(card);
        } else {
            ++card;
        }
    }
    // Cards that are no longer ready lead the rear, in their order. A handed-in card keeps its place until it has gone.
    bool droppedOut = false;
    // Going backwards while inserting at the front keeps the order: if A and B drop out of A, B,
    // C, first B and then A is put in front, and the rear begins with A, B.
    for (auto card = readyOrderPanels_.end(); card != readyOrderPanels_.begin();) {
        --card;
        if ((*card)->getOrderStatus() == OrderStatus::Submitted || (*card)->canSubmitOrder()) continue;
        droppedOut = true;
        waitingOrderPanels_.insert(waitingOrderPanels_.begin(), *card);
        card = readyOrderPanels_.erase(card);
    }
    // Positions come first, because the scroll aims at where the card now stands. If several
    // became ready, it goes to the last of them.
    if (lastMoved || droppedOut) updateOrderPanelPosition();
    if (lastMoved) scrollToCard(lastMoved);
}

// Brings the card to the middle as far as the strip's ends allow. With a view of 1000 and a strip
// of 2500, a card at 1800 gives an offset of -1300, while one at 2300 would give -1800 and is held
// at -1500. The inner min keeps the lower bound at or below 0 when the strip is no wider than the
// view.
void MergeOrderLayer::scrollToCard(const MergeOrderPanel* card) {
    const float view = orderContainer_->getBoundSize().width;
    const float scroll = orderContainer_->getScrollSize().width;
    const float current = orderContainer_->getContentOffset().x;
    const float target = std::clamp(view / 2 - card->getPosition().x, std::min(view - scroll, 0.f), 0.f);
    // A way of 700 units takes 0.7 seconds; 200 units are stretched to 0.5 and 1300 cut to 1.
    const float seconds =
        std::clamp(std::abs(target - current) / units(kScrollSpeed), kMinScrollSeconds, kMaxScrollSeconds);
    orderContainer_->setContentOffset({target, 0}, seconds);
}

// Hidden panels take no room, and the cards are counted by the manager's orders, not by the card
// list. One panel of 310 units and four orders need 310 + 2160 = 2470 units, but the strip is
// never narrower than the layer.
float MergeOrderLayer::getScrollSizeWidth() const {
    float panels = 0;
    for (MergeLiveOpsPanel* panel : liveOpsPanels_) panels += panel->isVisible() ? panel->width() : 0;
    const auto orders = static_cast<float>(orderManager_->getOrderDatas().size());
    return std::max(width(), panels + units(kCardWidth) * orders);
}

void MergeOrderLayer::updateScrollSizeWidth() {
    orderContainer_->setScrollSize({getScrollSizeWidth(), height()});
}

// New orders

void MergeOrderLayer::addNewOrders(const std::vector<MergeOrderData*>& orders) {
    if (orders.empty()) return;
    for (MergeOrderData* order : orders) {
        // The count before adding is the new card's slot at the end of the row: after three cards
        // it gets slot 3.
        MergeOrderPanel* card = createOrderPanel(order, static_cast<int>(orderPanels_.size()));
        if (!card) continue;
        card->runCreateAction();
        waitingOrderPanels_.emplace_back(card);
    }
    // The strip is widened before the sort, which may scroll to a new card that is ready at once.
    updateScrollSizeWidth();
    sortOrderPanels();
    if (onCreateNewOrder) onCreateNewOrder();
}

// Gathers what may open now from three sources, the manager's own check, the queued recycle items
// and the queued unlocked producers, and adds the cards in one batch. The submitted order may be
// null.
void MergeOrderLayer::checkNewOrders(MergeOrderData* submitted) {
    std::vector<MergeOrderData*> orders;
    for (MergeOrderData* order : orderManager_->checkNewOrders()) orders.push_back(order);

    if (submitted && submitted->getOrderType() == OrderType::Recycle && !submitted->getOrderItems().empty()) {
        // A finished recycle order queues its first item again, so the loop below can open another
        // for the same chain.
        orderManager_->addRecycleItemID(submitted->getOrderItems().front()->getItemID());
    }
    const MergeInventoryData* inventory = DataManager::currentMergeData()->getInventoryData();
    // The loop runs over a copy, so it holds even if a call inside changes the manager's list.
    for (ItemID id : std::vector(orderManager_->getRecycleItemIDs())) {
        const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(id);
        if (!chain) continue;
        const ItemLevel top = chain->getMaxLevel();
        // Items of the top level count both on the board and in the inventory.
        const int count = tilePageData_->getItemCount(id, top) + inventory->getItemCount(id, top);
        if (MergeOrderData* order = orderManager_->checkRecycleOrder(id, count)) orders.push_back(order);
    }
    orderManager_->clearRecycleItemIDs();

    for (ItemID id : std::vector(orderManager_->getUnlockProduceItemIDs())) {
        for (MergeOrderData* order : orderManager_->checkMainOrders(id)) orders.push_back(order);
    }
    orderManager_->clearUnlockProduceItemIDs();
    addNewOrders(orders);
}

void MergeOrderLayer::onCreateMaxLevelItem(ItemID id, int count) {
    // Only the ID is queued; the count is dropped, because checkNewOrders counts afresh once the
    // hand-in is over.
    if (orderActioning_) return orderManager_->addRecycleItemID(id);
    if (MergeOrderData* order = orderManager_->checkRecycleOrder(id, count)) addNewOrders({order});
}

void MergeOrderLayer::onUnlockProduceItem(ItemID id) {
    if (orderActioning_) return orderManager_->addUnlockProduceItemID(id);
    std::vector<MergeOrderData*> orders;
    for (MergeOrderData* order : orderManager_->checkMainOrders(id)) orders.push_back(order);
    addNewOrders(orders);
}

// A hand-in

void MergeOrderLayer::didSubmitedOrder(MergeOrderPanel* panel) {
    if (!panel) return;
    orderActioning_ = true;
    orderContainer_->disableTouch();
    panel->didSubmitedOrder();
    const float seconds = panel->runDisappearAction(kDisappearDelay);
    // The delayed call holds the card, which must last until its fade is over.
    Retained<MergeOrderPanel> card = panel;
    run(act::after(seconds, [this, card] { submitOrderDidDisappear(card); }));
}

void MergeOrderLayer::submitOrderDidDisappear(MergeOrderPanel* panel) {
    if (!panel) return;
    // Held here because the lines below take the card out of the lists and off the stage.
    Retained<MergeOrderPanel> card = panel;
    // Noted before the removal, since the slots behind the gap follow from the old order. If slot
    // 1 of five goes, the cards in slots 2, 3 and 4 move to 1, 2 and 3, and slot 0 stays.
    const std::vector<MergeOrderPanel*> before = cardsInSlotOrder();
    removeCard(orderPanels_, panel);
    removeCard(readyOrderPanels_, panel);
    removeCard(waitingOrderPanels_, panel);
    bool slid = false;
    const auto gone = std::ranges::find(before, panel);
    for (auto behind = gone == before.end() ? gone : gone + 1; behind != before.end(); ++behind) {
        const auto slot = static_cast<int>(behind - before.begin()) - 1;
        (*behind)->runMoveAction(getOrderPanelPositionX(slot));
        slid = true;
    }
    panel->removeFromParent();
    // Without a card behind, there is no slide to wait for. The order is handed on by itself, as
    // the last step no longer needs the card.
    run(act::sequence(act::delay(slid ? kCardSlideSeconds : 0),
                      VTCallFuncO::create([this](Object* order) { orderDidDisappear(order); }, card->getOrderData())));
}

void MergeOrderLayer::orderDidDisappear(Object* order) {
    // Cleared first, because updateBuildingPanel returns at once while it is set. New orders come
    // last, when the strip has its new width.
    orderActioning_ = false;
    updateBuildingPanel(false);
    updateScrollSizeWidth();
    orderContainer_->enableTouch();
    checkNewOrders(dynamic_cast<MergeOrderData*>(order));
}

// Side panels

template <class Panel>
void MergeOrderLayer::showPanel(Panel*& panel, std::function<Panel*()> create) {
    // A panel is made the first time it is needed and then only shown or hidden. The layout is
    // marked dirty just when visibility changes, so repeated calls cost no new layout. If create
    // fails, the pointer stays null and the next call tries again.
    if (panel) {
        if (panel->isVisible()) return;
        panel->setVisible(true);
    } else {
        panel = create();
        if (!panel) return;
        place(panel, menu_, {0, 0}, anchor::kBottom);
        liveOpsPanels_.emplace_back(panel);
    }
    liveOpsPanelsDirty_ = true;
}

void MergeOrderLayer::hidePanel(MergeLiveOpsPanel* panel) {
    if (!panel || !panel->isVisible()) return;
    panel->setVisible(false);
    liveOpsPanelsDirty_ = true;
}

void MergeOrderLayer::showBuildingPanel() {
    showPanel<MergeBuildingPanel>(buildingPanel_, [this] {
        return MergeBuildingPanel::create([this](Object*) {
            SoundManager::playEffect(SoundEffect::ButtonClick);
            if (onClickBuildingPanel) onClickBuildingPanel();
        });
    });
}

void MergeOrderLayer::showTempInventoryPanel() {
    showPanel<MergeTempInventoryPanel>(tempInventoryPanel_, [this] {
        return MergeTempInventoryPanel::create([this](Object* sender) { tempInventoryPanelAction(sender); });
    });
}

void MergeOrderLayer::showPinataPartyPanel() {
    showPanel<MergePinataPartyPanel>(pinataPartyPanel_, [this] {
        return MergePinataPartyPanel::create([this](Object*) {
            SoundManager::playEffect(SoundEffect::ButtonClick);
            if (onClickPinataPartyPanel) onClickPinataPartyPanel();
        });
    });
}

void MergeOrderLayer::hiddenBuildingPanel() {
    hidePanel(buildingPanel_);
}

void MergeOrderLayer::hiddenTempInventoryPanel() {
    hidePanel(tempInventoryPanel_);
}

void MergeOrderLayer::hiddenPinataPartyPanel() {
    hidePanel(pinataPartyPanel_);
}

void MergeOrderLayer::updateBuildingPanel(bool deferLayout) {
    // The panel waits while a hand-in runs: the cash that it needs is still flying.
    if (orderActioning_) return;
    if (DataManager::currentTownData()->canUpgradeBuilding()) {
        showBuildingPanel();
    } else {
        hiddenBuildingPanel();
    }
    if (!deferLayout) liveOpsPanelsDidUpdated();
}

// With deferLayout set, the caller has to run liveOpsPanelsDidUpdated itself.
void MergeOrderLayer::updateTempInventoryPanel(bool deferLayout) {
    if (tempInventoryData_->isEmpty()) {
        hiddenTempInventoryPanel();
    } else {
        showTempInventoryPanel();
        // Called even if the panel was already visible, as the count or the last item may have
        // changed.
        if (tempInventoryPanel_) tempInventoryPanel_->updatePanel();
    }
    if (!deferLayout) liveOpsPanelsDidUpdated();
}

void MergeOrderLayer::updatePinataPartyPanel(bool deferLayout) {
    if (pinataPartyData_ && pinataPartyData_->isActive()) {
        showPinataPartyPanel();
    } else {
        hiddenPinataPartyPanel();
    }
    if (!deferLayout) liveOpsPanelsDidUpdated();
}

// The three updates defer their layout, so that one pass at the end covers them all. The argument
// is not used.
void MergeOrderLayer::updateLiveOpsPanels(bool) {
    updateBuildingPanel(true);
    updateTempInventoryPanel(true);
    updatePinataPartyPanel(true);
    liveOpsPanelsDidUpdated();
}

void MergeOrderLayer::liveOpsPanelsDidUpdated() {
    if (!liveOpsPanelsDirty_) return;
    liveOpsPanelsDirty_ = false;
    // Panels are appended in the order in which they first show, so they are sorted by type to
    // keep their fixed places.
    std::ranges::stable_sort(liveOpsPanels_, {}, [](const auto& panel) { return panel->getPanelType(); });
    updateScrollSizeWidth();
    // Panels are placed by their middle, and hidden ones leave no gap. Building (310) and the
    // party (500) stand at 155 and 560 units, the cards start at 810, and the first card's middle
    // is at 1080.
    float x = 0;
    for (MergeLiveOpsPanel* panel : liveOpsPanels_) {
        if (!panel->isVisible()) continue;
        panel->setPosition({x + panel->width() / 2, 0});
        x += panel->width();
    }
    orderPanelsStartX_ = x;
    updateOrderPanelPosition();
}

MergeLiveOpsPanel* MergeOrderLayer::getLiveOpsPanel(MergeLiveOpsPanelType type) const {
    for (MergeLiveOpsPanel* panel : liveOpsPanels_) {
        if (panel->getPanelType() == type && panel->isVisible()) return panel;
    }
    return nullptr;
}

// A panel that is hidden or not yet made gives a default Vec2, not a position.
Vec2 MergeOrderLayer::getLiveOpsPanelsPostion(MergeLiveOpsPanelType type) const {
    const MergeLiveOpsPanel* panel = getLiveOpsPanel(type);
    return panel ? NodeUtil::convertToWorldSpace(panel) : Vec2();
}

void MergeOrderLayer::pushTempIventory(ItemID id, ItemLevel level) {
    tempInventoryData_->addItem(MergeItemData::create(id, level));
    updateTempInventoryPanel(false);
}

void MergeOrderLayer::tempInventoryPanelAction(Object*) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (orderActioning_ || !tempInventoryPanel_) return;
    // The item is only looked at here and held, since it is taken off the pile further down.
    Retained<MergeItemData> item = tempInventoryData_->getLastItem();
    if (!item) return;
    const MergeTilePos* tile = tilePageData_->getEmptyTilePos();
    if (!tile) {
        const Vec2 topMiddle{tempInventoryPanel_->width() / 2, tempInventoryPanel_->height()};
        if (onShowTip) onShowTip(TipType::BoardFull, tempInventoryPanel_->toWorld(topMiddle));
        return;
    }
    if (!onPopTempInventory) return;
    item->setPos(tile->getRow(), tile->getCol());
    // The item leaves the pile only after the callback accepts it; on false it stays and can be
    // tapped again.
    if (!onPopTempInventory(item, NodeUtil::convertToWorldSpace(tempInventoryPanel_))) return;
    tempInventoryData_->didPopItem();
    updateTempInventoryPanel(false);
}

}  // namespace plumvale
