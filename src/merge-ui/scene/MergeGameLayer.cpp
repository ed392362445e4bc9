/*
 * Builds and runs the merge board's screen. load() holds sheets and starts reading skeletons,
 * createView() builds the board, the order bar and the item panel and joins them with callbacks,
 * and unload() lets the skeletons and item pictures go. Heights come from lines(), so backgrounds,
 * board, orders and item title keep in step. createView() leaves the screen disabled; once the
 * entry transition ends, the chain of pop-ups runs, and its end starts the board's hint and the
 * tutorials. Touches go straight to the board, and the ways out disable the screen before they
 * change scene.
 */
#include "merge-ui/scene/MergeGameLayer.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/board/MergeTileUtil.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/panel/MergeItemInfoPanel.h"
#include "merge-ui/scene/MergeInventoryItem.h"
#include "merge-ui/store/MergeEnergyBoost.h"
#include "merge-ui/tip/MergeItemTipPanel.h"
#include "merge/MergeData.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/counters/MainBasePanel.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/widgets/UIPanel.h"

// The screen itself: what it loads, how it is laid out and wired, how it is left, and its chain of pop-ups.

namespace plumvale {
namespace {

constexpr const char* kBoardSheet = "MergeLayer/MergeGameLayer/MergeGameLayer";
constexpr const char* kUpperBackground = "MergeLayer/Webp/MergeGameLayerBg_1.webp";
constexpr const char* kLowerBackground = "MergeLayer/Webp/MergeGameLayerBg_2.webp";
constexpr const char* kBackButton = "MergeGameLayer/button_back.png";

// In units.
constexpr float kPerfectHeight = 3250;
constexpr float kTopPanelHeight = 250;
constexpr float kBottomPanelHeight = 320;
// The lower background's top edge stands this far above the order line, behind the upper one,
// which has the higher z, so no gap shows where the two meet.
constexpr float kBackgroundOverlap = 48;
constexpr float kOrderBarLift = 50;
constexpr float kBoostDrop = 90;
constexpr float kBackButtonInset = 120;
constexpr float kInventoryButtonInset = 135;
constexpr float kButtonInsetLimit = 200;
/// What the item strip keeps from the buttons beside it.
constexpr float kStripButtonGap = 24;
/// What the item strip, grown down for a long description, keeps from the foot of the bottom panel.
constexpr float kStripFootGap = 8;
/// The most that the board's frame reaches down over the bottom panel: over the top of the item's title plate, short of
/// its title, as on a phone's screen of 16:9 that nothing covers.
constexpr float kBoardOverPanel = 12;

/// Of the middle between the bars: the line where the orders stand, and the middle of the board below it.
constexpr float kOrderLineShare = 0.75f;
// Half of kOrderLineShare, which centres the board between the bottom bar and the order line. With
// 2000 points between the bars, the orders stand 1500 above the bottom bar and the board's middle
// 750.
constexpr float kBoardMiddleShare = 0.375f;

// The first four order the layer's own children: the board is drawn over the order bar, and the
// bar over both backgrounds. The last one counts among the bottom panel's children instead.
enum ZOrder {
    kLowerBackgroundZ = 1,
    kUpperBackgroundZ = 2,
    kOrderBarZ = 5,
    kBoardZ = 30,
    /// In the bottom panel, behind its buttons.
    kInfoPanelZ = -1,
};

/// The skeletons that only this screen plays.
constexpr std::pair<int, int> kOwnSkeletons[] = {{1003, 1010}, {1013, 1015}, {1017, 1028}};
/// Those that the board plays at once: a merge, a producer's tap, an order made ready and the hint that an idle board
/// shows. They are read on another thread while the loading page is up and loaded as the board is built, not by the
/// frame of the first merge.
constexpr UISpineFileID kFirstTouchSkeletons[] = {UISpineFileID::ItemMerge, UISpineFileID::ItemCreate,
                                                  UISpineFileID::MergeOrderShine, UISpineFileID::MergeOrderSubmit,
                                                  UISpineFileID::ItemHint};

// What popupOrder() hands to the chain. runPopupCheck() answers PinataPartyMain itself and leaves
// the other two to the base class.
constexpr PopupCheck kMergePopups[] = {PopupCheck::PinataPartyStart, PopupCheck::PinataPartyMain,
                                       PopupCheck::PinataPartyTimeout};

/// An inset from an edge that grows on a squat screen, but only so far.
float edgeInset(float inset, float fitScale) {
    // The scale must be above zero. An inset of 120 becomes 150 at a scale of 0.8; at 0.5 it would
    // be 240 and is cut to 200.
    return std::min(inset / fitScale, kButtonInsetLimit);
}

}  // namespace

Scene* MergeGameLayer::scene() {
    MergeGameLayer* layer = create();
    layer->setTag(kSceneLayerTag);
    return sceneWith(layer);
}

// backAction() disables the screen and then runs the action in place of the way home, so the
// action has to leave the scene or enable the layer again.
Scene* MergeGameLayer::sceneWithBackAction(std::function<void()> action) {
    MergeGameLayer* layer = create();
    layer->backAction_ = std::move(action);
    layer->setTag(kSceneLayerTag);
    return sceneWith(layer);
}

// The merge data must exist before the layer is made. The page is fetched once and retained, and
// the board, the order bar and the item panel are all built on this one object.
MergeGameLayer::MergeGameLayer()
    : MainLayerBoard(LayerType::MergeBoard, LayerType::None),
      tilePageData_(DataManager::currentMergeData()->getTilePageData()) {}

MergeGameLayer::~MergeGameLayer() = default;

// Starts what createView() completes: createBoard() loads the backgrounds preloaded here, and the
// skeletons read ahead are loaded from the same list, so a skeleton added to that list is covered
// in both places.
void MergeGameLayer::load() {
    for (const char* sheet : {"Common/Common", kMergeCommonSheet, kBoardSheet}) holdSheet(sheet);
    for (const char* background : {kUpperBackground, kLowerBackground}) preloadPicture(background);
    MergeItemRes::loadCommonItemRes();
    for (const UISpineFileID id : kFirstTouchSkeletons) UISpineLoader::sharedInstance()->readAhead(id);
}

void MergeGameLayer::unload() {
    MainLayerBoard::unload();
    // Both ends of a range count, so {1003, 1010} unloads eight skeletons. The ids between the
    // ranges, 1011, 1012 and 1016, are left alone by this loop.
    for (const auto& [first, last] : kOwnSkeletons) {
        for (int id = first; id <= last; ++id) UISpineLoader::sharedInstance()->unload(static_cast<UISpineFileID>(id));
    }
    MergeItemRes::unloadItemResCache();
}

float MergeGameLayer::getPerfectLayerHeight() const {
    return units(kPerfectHeight);
}

float MergeGameLayer::getTopUIPanelHeight() const {
    return units(kTopPanelHeight);
}

float MergeGameLayer::getBottomUIPanelHeight() const {
    return units(kBottomPanelHeight);
}

// The order of steps matters. The item panel is measured against the back and inventory buttons
// and its callbacks capture the board, so those must exist first. connectBoard() needs the board
// and the panel, and wires the bar if there is one. The first checkOrderItems() comes after the
// wiring, so that callbacks are in place.
bool MergeGameLayer::createView() {
    if (getLayerCreated()) return true;
    if (!MainLayerBoard::createView()) return false;
    if (PinataPartyData* party = DataManager::currentMergeData()->getPinataPartyData()) party->checkActive();
    for (const UISpineFileID id : kFirstTouchSkeletons) UISpineLoader::sharedInstance()->load(id);
    createBoard();
    createOrderLayer();
    createItemInfoPanel();
    createBubbleVideo();
    connectBoard();
    tilePageLayer_->checkOrderItems();
    // The chain of pop-ups enables the screen.
    disableLayer();
    return true;
}

// lines() uses this same scale to find the bottom panel's top edge, so a change here also moves
// the board and the orders.
float MergeGameLayer::getBottomUIPanelScale() const {
    return getReadableScale();
}

// Heights are counted up from the bottom of the screen. If a unit were a point, all scales 1, the
// screen 3250 high and the safe edges 0, the bottom bar would end at 320 and leave 2680 in the
// middle, which puts the board's middle at 1325 and the orders at 2330.
MergeGameLayer::Lines MergeGameLayer::lines() const {
    const float g = getBottomUIPanelScale();
    const float bottom = CommonUtil::getSafeBottomEdge() + getBottomUIPanelHeight() * g;
    const float middle = height() - CommonUtil::getSafeTopEdge() - bottom - getTopUIPanelHeight() * getReadableScale();
    const float board = bottom + kBoardMiddleShare * middle;
    // The board shrinks about its middle where its frame would come down over the item's title.
    const float lowest = bottom - units(kBoardOverPanel) * g;
    // The frame is centred on the board's line, so its full height may be twice the distance down
    // to the lowest point allowed. In the example above that is 2 * (1325 - 308) = 2034 points; a
    // taller frame is scaled down to it, and a shorter one keeps the fit scale.
    const float boardScale = std::min(getFitScale(), 2 * (board - lowest) / MergeTileUtil::getFrameSize().height);
    return {.orders = bottom + kOrderLineShare * middle, .board = board, .boardScale = boardScale};
}

void MergeGameLayer::createBoard() {
    const Lines line = lines();
    const float orderLine = line.orders;

    // The textures are loaded before the nodes that draw them are made.
    ResourceManager::loadWebpTextureFile(kUpperBackground);
    ResourceManager::loadWebpTextureFile(kLowerBackground);
    place(NodeUtil::createBackgroundNode(kUpperBackground, true), this, Spot(Vec2{width() / 2, orderLine}),
          {anchor::kBottom, kUpperBackgroundZ});
    place(NodeUtil::createBackgroundNode(kLowerBackground, true), this,
          Spot(Vec2{width() / 2, orderLine + units(kBackgroundOverlap)}), {anchor::kTop, kLowerBackgroundZ});

    tilePageLayer_ =
        place(MergeTilePageLayer::create(tilePageData_), this, Spot(Vec2{width() / 2, line.board}), kBoardZ);
    // createItemInfoPanel() works out the foot of the frame from this same scale; if the two
    // differed, the item's title would be placed against the wrong edge.
    tilePageLayer_->setScale(line.boardScale);
    tilePageLayer_->setGameLayer(this);
}

// The bar may fail to be made, and then the screen runs without it. That is why orderLayer_ is
// tested wherever a call may come from somewhere other than the bar itself.
void MergeGameLayer::createOrderLayer() {
    orderLayer_ = MergeScreens::make(merge_screen::OrderBar{.page = tilePageData_, .scale = getFitScale()});
    if (!orderLayer_) return;
    place(orderLayer_, this, Spot(Vec2{width() / 2, lines().orders + units(kOrderBarLift)}),
          {anchor::kBottom, kOrderBarZ});
    orderLayer_->onShowOrderItemInfo = [this](MergeOrderItem* item) { onShowOrderItemInfo(item); };
    orderLayer_->onSubmitOrder = [this](MergeOrderPanel* panel) { onSubmitOrder(panel); };
    orderLayer_->onCreateNewOrder = [this] { onCreateNewOrder(); };
    orderLayer_->onShowTip = [this](TipType type, Vec2 at) { showTip(type, at); };
    orderLayer_->onPopTempInventory = [this](MergeItemData* item, Vec2 from) { return onPopTempInventory(item, from); };
    orderLayer_->onClickBuildingPanel = [this] { onClickBuildingPanel(); };
    orderLayer_->onClickPinataPartyPanel = [this] { showPinataPartyMainAlert(); };
}

void MergeGameLayer::createItemInfoPanel() {
    UIPanel* bottom = getBottomUIPanel();
    const Lines line = lines();
    const Size frame = MergeTileUtil::getFrameSize() * line.boardScale;
    itemInfoPanel_ = place(MergeItemInfoPanel::create(tilePageData_, itemStripWidth(frame.width)), bottom,
                           Spot(bottom->center()), kInfoPanelZ);
    // The foot of the frame as drawn: the board's middle less half the scaled height. With the
    // middle at 1325 and a frame of 2000 points it lies at 325.
    const Vec2 frameBottom{width() / 2, line.board - frame.height / 2};
    // The item panel sits inside the scaled bottom panel, so a height in the layer means something
    // else there. Both limits are taken through world coordinates into the item panel's own space.
    itemInfoPanel_->keepTitleUnder(itemInfoPanel_->toLocal(toWorld(frameBottom)).y);
    itemInfoPanel_->mayGrowDownTo(itemInfoPanel_->toLocal(bottom->toWorld({0, units(kStripFootGap)})).y);
    MergeTilePageLayer* board = tilePageLayer_;
    itemInfoPanel_->deleteCallback = [board](MergeItemNode* node) { board->onDeleteItemNode(node); };
    itemInfoPanel_->sellCallback = [board](MergeItemNode* node) { board->onSellItemNode(node); };
    itemInfoPanel_->cancelCallback = [board](MergeItemNode* node) { board->onCancelItemNode(node); };
    itemInfoPanel_->openCallback = [board](MergeItemNode* node) { board->onOpenItemNode(node); };
    itemInfoPanel_->infoCallback = [this](MergeItemNode* node) { onShowItemInfo(node); };
}

// The strip is centred in the bottom panel, so the side with less room sets both halves. In a
// panel 1000 wide with the frame's edge at 60, the back button ending at 190, the inventory button
// starting at 800 and a gap of 24, the halves allowed are 440, 286 and 276, and the strip is 552
// wide.
float MergeGameLayer::itemStripWidth(float frameWidth) const {
    const UIPanel* bottom = getBottomUIPanel();
    // Just x is read from the result, so the height given to the conversion does not matter while
    // the panel is not rotated.
    const auto inBottom = [bottom](float worldX) { return bottom->toLocal({worldX, 0}).x; };
    const float middle = bottom->width() / 2;
    // Half of it, out from the middle.
    float half = middle - inBottom(toWorld({(width() - frameWidth) / 2, 0}).x);
    half = std::min(half, middle - inBottom(backItem_->getWorldBox().right()) - units(kStripButtonGap));
    // A hidden button takes no room, and the limit set by the back button then holds for both
    // sides.
    if (inventoryItem_->isVisible())
        half = std::min(half, inBottom(inventoryItem_->getWorldBox().left()) - middle - units(kStripButtonGap));
    return inUnits(2 * half);
}

void MergeGameLayer::connectBoard() {
    MergeTilePageLayer* board = tilePageLayer_;
    MergeItemInfoPanel* panel = itemInfoPanel_;
    board->onUpdateItemInfoPanel = [panel](MergeItemNode* node) { panel->updatePanel(node); };
    board->onReloadItemInfoPanel = [panel] { panel->reload(); };
    board->onShowCoinStore = [this](TAPayScene scene) { onShowCoinStoreAlert(scene); };
    board->onShowEnergyStore = [this] { showEnergyStoreAction(); };
    board->onCollectItem = [this](Reward* reward, Vec2 from, float delay) { onCollectItemAction(reward, from, delay); };
    board->onUpdateOrderStatus = [this] { onUpdateOrderStatus(); };
    board->onCollectMaxLevelToolItem = [this](ItemID id, Vec2 from, float delay) {
        onCollectMaxLevelToolItemAction(id, from, delay);
    };
    board->onShowTip = [this](TipType type, Vec2 at) { showTip(type, at); };
    board->onShowItemTipPanel = [this](MergeItemNode* node) { showItemTipPanel(node); };
    board->onGuideToolsItem = [this] { onGuideToolsItem(); };
    board->onHiddenItemTipPanel = [this] { hiddenItemTipPanel(); };
    board->onGetInventoryRect = [this] { return onGetInventoryRect(); };
    board->onPushItemToInventory = [this] { onPushItemToInventory(); };
    // Turns one of the button's animations into a callback for the board. The button is looked up
    // when the callback runs, not when it is wired.
    const auto onButton = [this](void (MergeInventoryItem::*animation)()) {
        return [this, animation] {
            if (inventoryItem_) (inventoryItem_->*animation)();
        };
    };
    board->onShowInventoryHint = onButton(&MergeInventoryItem::showHintAnimation);
    board->onHiddenInventoryHint = onButton(&MergeInventoryItem::hiddenHintAnimation);
    board->onShowInventoryItemHint = onButton(&MergeInventoryItem::showItemHintAnimation);
    board->onHiddenInventoryItemHint = onButton(&MergeInventoryItem::hiddenItemHintAnimation);
    // Without an order bar these three callbacks stay unset.
    if (MergeOrderLayer* bar = orderLayer_) {
        board->onUpdateTempInventory = [bar] { bar->updateTempInventoryPanel(false); };
        board->onCreateMaxLevelItem = [bar](ItemID id, int count) { bar->onCreateMaxLevelItem(id, count); };
        board->onUnlockProduceItem = [bar](ItemID id) { bar->onUnlockProduceItem(id); };
    }
}

void MergeGameLayer::createTopUIItems() {
    // Both calls come before the bar is made, so its counters are built on what they set.
    DataManager::currentMergeData()->getEnergyData()->changeToDisplayReal();
    DataManager::currentMergeData()->getCashData()->changeToDisplayReal();
    MainTopCommonPanel* bar = createTopCommonPanel(MainTopCommonPanel::Layout::MergeBoard);
    bar->setEnergyPanelCallback([this] { energyPanelAction(); });
    bar->setCoinPanelCallback([this] { coinPanelAction(); });
    bar->setShopCallback([this] { shopMenuItemAction(); });
    // Without a boost energyBoostItem_ stays null, so its users have to test it.
    if (!MergeEnergyBoostData::isActive()) return;
    const float g = getTopUIPanel()->getFitScale();
    // The icon's position comes in world coordinates and is brought into the layer's. The drop
    // below it is scaled by g like the bar, which keeps the boost button at the same relative
    // distance from the icon.
    const Vec2 icon = toLocal(bar->getPanelIconPosition(MainPanelType::Energy));
    energyBoostItem_ =
        place(MergeEnergyBoostMenuItem::create(), menu_, Spot(icon - Vec2{0, units(kBoostDrop) * g}), anchor::kTop);
    energyBoostItem_->setCallback([this](MenuItem*) { showEnergyBoostAction(); });
    energyBoostItem_->setOriginalScale(g);
}

// Both buttons are made even when the inventory is not active, because itemStripWidth() reads both
// without a null check; an inactive inventory just hides its button.
void MergeGameLayer::createBottomUIItems() {
    UIPanel* panel = getBottomUIPanel();
    const float f = panel->getFitScale();
    backItem_ = MenuItemSpriteExt::create(kBackButton, [this] { backAction(); });
    backItem_->setPosition(units(edgeInset(kBackButtonInset, f)), panel->height() / 2);
    panel->addMenuItem(backItem_);
    inventoryItem_ = MergeInventoryItem::create([this] { inventoryAction(); });
    inventoryItem_->setPosition(panel->width() - units(edgeInset(kInventoryButtonInset, f)), panel->height() / 2);
    // Once for the visit: a town level reached meanwhile shows it next time.
    inventoryItem_->setVisible(MergeInventoryData::isActive());
    panel->addMenuItem(inventoryItem_);
}

void MergeGameLayer::onEnterTransitionFinished() {
    MainLayerBoard::onEnterTransitionFinished();
    SoundManager::playGameBackground(true);
    // createView() left the screen disabled and this chain is what enables it, so without this
    // call the board would take no touches.
    delayCheckAutoPopup(0.2f);
}

// ---- Leaving

void MergeGameLayer::backAction() {
    playEffect(SoundEffect::ButtonClick);
    if (!backAction_) return replaceMainMenuScene();
    // Stops further taps before control passes to the action.
    disableLayer();
    backAction_();
}

void MergeGameLayer::onKeyBackClicked() {
    // While a dialog is open or a tutorial runs the key does nothing, so neither is cut off by a
    // change of scene.
    if (hasAlert() || isGuiding()) return;
    replaceMainMenuScene();
}

// The level map is the fallback: it is taken for a main layer without a case of its own, and for
// the town when no town route is registered.
void MergeGameLayer::replaceMainMenuScene() {
    disableLayer();
    UserData* user = DataManager::currentUser();
    switch (user->getMainLayerType()) {
        case LayerType::UnlimitedLevels: return goTo(route::UnlimitedLevels{});
        case LayerType::Town:
            if (SceneRouter::has<route::Town>()) return goTo(route::Town{.from = LayerType::MergeBoard});
            break;
        default: break;
    }
    goTo(route::LevelMap{.from = LayerType::MergeBoard, .sectionID = user->getSectionID()});
}

// ---- Enabling and touches

void MergeGameLayer::enableLayer() {
    MainLayerBoard::enableLayer();
    enableTouch();
    if (orderLayer_) orderLayer_->enableLayer();
    if (itemInfoPanel_) itemInfoPanel_->setEnabled(true);
    if (itemTipPanel_) itemTipPanel_->setEnabled(true);
}

// Mirrors enableLayer(), so a part added to one belongs in the other. The tests cover an order bar
// that could not be made and a tip panel that is not open.
void MergeGameLayer::disableLayer() {
    MainLayerBoard::disableLayer();
    disableTouch();
    if (orderLayer_) orderLayer_->disableLayer();
    if (itemInfoPanel_) itemInfoPanel_->setEnabled(false);
    if (itemTipPanel_) itemTipPanel_->setEnabled(false);
}

bool MergeGameLayer::onTouchBegan(Touch& touch) {
    tilePageLayer_->onTouchBegan(&touch);
    // Claiming the touch is what brings its moves and its end here as well.
    return true;
}

void MergeGameLayer::onTouchMoved(Touch& touch) {
    tilePageLayer_->onTouchMoved(&touch);
}

void MergeGameLayer::onTouchEnded(Touch& touch) {
    tilePageLayer_->onTouchEnded(&touch);
}

void MergeGameLayer::onTouchCancelled(Touch& touch) {
    // A cancelled touch ends like a lifted finger, so the board gets an end for the touch it saw
    // begin and is not left in the middle of a drag.
    tilePageLayer_->onTouchEnded(&touch);
}

// ---- The chain of pop-ups

std::span<const PopupCheck> MergeGameLayer::popupOrder() const {
    return kMergePopups;
}

bool MergeGameLayer::checkStartLevel() {
    return true;
}

// True says that a dialog is now up and the chain waits for it; false lets the chain go on to its
// next check.
bool MergeGameLayer::runPopupCheck(PopupCheck check) {
    if (check != PopupCheck::PinataPartyMain) return MainLayerBoard::runPopupCheck(check);
    PinataPartyData* party = DataManager::currentMergeData()->getPinataPartyData();
    if (!party || !party->canAutoShowMain()) return false;
    // A dialog that cannot be made must not hold the chain, and the board with it.
    if (!openPinataPartyMain()) return false;
    // Marked after the dialog has opened, so a failed attempt leaves it due. The start dialog is
    // marked too, so it does not follow the main one.
    party->didAutoShowMain();
    party->didAutoShowStart();
    return true;
}

// The chain may come through here more than once. Comparing its state before and after the base
// call makes onPopupsDone() run on the call that turns it from unfinished to done, and not on
// later calls that find it done already.
void MergeGameLayer::checkAutoPopup() {
    const bool wasDone = isAutoPopupDone();
    MainLayerBoard::checkAutoPopup();
    if (!wasDone && isAutoPopupDone()) onPopupsDone();
}

// The hint and the tutorials wait for the end of the chain, so neither starts beneath one of its
// dialogs.
void MergeGameLayer::onPopupsDone() {
    tilePageLayer_->startHint();
    checkGuide();
}

}  // namespace plumvale
