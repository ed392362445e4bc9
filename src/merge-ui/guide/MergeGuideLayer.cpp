/*
 * Walks through a tutorial's steps on top of the base overlay. `showNextGuideStep` takes the next
 * step from `guideData_`, cuts its holes, asks the host through callbacks to lift what it needs,
 * and then points the hand and places the text. The host answers by calling a `setMask` method,
 * and later reports the player's deeds through the `did` methods, which either go on to another
 * step or end the guide. The mask members also tell which deed a step awaits: a report about an
 * element that isn't held is ignored.
 */
#include "merge-ui/guide/MergeGuideLayer.h"

#include "app/DataManager.h"
#include "engine/graphics/ShapeNode.h"
#include "game/guide/BubblePlacement.h"
#include "hub/buttons/NavigationButtons.h"
#include "merge-ui/board/MergeItemNode.h"
#include "merge-ui/board/MergeTileUtil.h"
#include "merge-ui/orders/MergeLiveOpsPanel.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideData.h"
#include "ui/Kit.h"
#include "ui/menus/MenuItemSpriteExt.h"

// One run of a merge tutorial: each step uncovers tiles or a lifted element, points at them, and waits for what the
// player does there. A step whose target is missing ends the guide rather than show something broken.

namespace plumvale {
namespace {

constexpr float kNextStepDelay = 0.5f;
constexpr float kAfterToolDelay = 1;
constexpr float kDefaultInfoX = 240;
/// How far above or below the board's middle a step's text stands, for an item on row `row`, in tiles.
constexpr float kTextLift = 3.375f;

}  // namespace

// Shows no step yet. The host sets its callbacks and the text's place first and then calls
// `startGuide`, since the first step uses them at once.
MergeGuideLayer* MergeGuideLayer::create(MergeGuideData* data, float scale) {
    if (!data) return nullptr;
    auto* layer = make<MergeGuideLayer>(scale);
    layer->guideData_ = data;
    layer->guideInfoPositionX_ = units(kDefaultInfoX);
    layer->initLayer();
    return layer;
}

void MergeGuideLayer::startGuide() {
    showNextGuideStep();
}

MergeGuideData* MergeGuideLayer::getGuideData() const {
    return guideData_;
}

void MergeGuideLayer::setGuideInfoPositionX(float x) {
    guideInfoPositionX_ = x;
}

void MergeGuideLayer::setGuideInfoPositionY(float y) {
    guideInfoPositionY_ = y;
}

float MergeGuideLayer::tileSize() const {
    return MergeTileUtil::getTileSize() * boardScale_;
}

// The answer is in world space; callers take it through `toLocal` before they draw with it.
Vec2 MergeGuideLayer::getMergeTilePosition(int row, int col) const {
    if (tilePositionCallback) return tilePositionCallback(row, col);
    return MergeTileUtil::getTilePosition(row, col);
}

MergeItemNode* MergeGuideLayer::getMergeItemNode(int row, int col) const {
    // Without a callback each tile looks empty, and a step that drags between tiles then ends the
    // guide.
    return itemNodeCallback ? itemNodeCallback(row, col) : nullptr;
}

Rect MergeGuideLayer::tileRect(int row, int col) const {
    const float tile = tileSize();
    // A tile's position is its middle, so half a tile comes off: with tiles of 100, a middle at
    // (300, 400) gives a rect from (250, 350) to (350, 450).
    return {toLocal(getMergeTilePosition(row, col)) - Vec2{tile / 2, tile / 2}, Size{tile, tile}};
}

// ---- Steps

void MergeGuideLayer::showNextGuideStep() {
    // Each call moves the data on by a step, so this method must run only when the step before is
    // done with.
    MergeGuideStepCfg* step = guideData_ ? guideData_->nextStepCfg() : nullptr;
    // A tutorial begun again after the game ended in it, as a close or a kill ends it, goes on after the merges that
    // were made: their pieces are gone, and would end it before the steps that the player never saw.
    while (step && isMergeMade(*step)) step = guideData_->nextStepCfg();
    if (!step) return endGuide();
    // The last step's holes and button go here too, because a tap to continue comes straight to
    // this method without any tearing down.
    cleanMask();
    hiddenTapToContinue();
    if (!applyBoardDrag(*step)) return endGuide();
    // These rects are written in layout units, while the tiles below are measured on the board as
    // it stands.
    for (const Rect& rect : step->getMaskRects()) addMaskRectAt({units(rect.origin), units(rect.size)});
    for (const auto& tile : step->getMaskTiles()) {
        addMaskRectAt(tile ? tileRect(tile->getRow(), tile->getCol()) : Rect{Vec2{}, Size{tileSize(), tileSize()}});
    }
    if (step->getGuideOrderID() > 0) {
        if (orderCallback) orderCallback(step->getGuideOrderID());
        // The host has to call `setMaskOrderPanel` within the callback; a panel handed over later
        // comes too late.
        if (!maskOrderPanel_) return endGuide();
        showHandDoubleClick(toLocal(maskOrderPanel_->getCompleteMenuItemPosition()));
    }
    // The elements that a step may ask the host to lift, and where the host puts what it lifted.
    struct Lift {
        bool asked;
        const std::function<void()>& ask;
        // A function rather than a pointer, because the member is filled only while `ask` runs,
        // after this table has been built.
        std::function<Node*()> lifted;
    };
    const Lift lifts[] = {
        {step->isGuideBuilding(), buildingCallback, [this] { return static_cast<Node*>(maskBuildingPanel_.get()); }},
        {step->isGuideTempInventory(), tempInventoryCallback,
         [this] { return static_cast<Node*>(maskTempInventoryPanel_.get()); }},
        {step->isGuideInventory(), inventoryCallback, [this] { return static_cast<Node*>(maskInventoryItem_.get()); }},
        {step->isGuideShop(), shopCallback, [this] { return static_cast<Node*>(maskShopItem_.get()); }},
        {step->isGuideEnergyBoost(), energyBoostCallback,
         [this] { return static_cast<Node*>(maskEnergyBoostItem_.get()); }},
    };
    if (step->isGuideBoardFull() && !applyBoardFull(*step)) return endGuide();
    for (const Lift& lift : lifts) {
        if (!lift.asked) continue;
        if (lift.ask) lift.ask();
        // Read after the host was asked. A host that has set no callback lifts nothing, and that
        // too ends the guide.
        Node* lifted = lift.lifted();
        if (!lifted) return endGuide();
        showHandDoubleClick(toLocal(NodeUtil::convertToWorldSpace(lifted)));
    }
    if ((step->isGuideToolsItem() || step->isGuideNewItem()) && !applySelectedItem(*step)) return endGuide();
    if (step->isGuideMerge()) {
        if (mergeButtonCallback) mergeButtonCallback();
        if (!maskMergeItem_) return endGuide();
        // The text says "Tap here": the hand shows where.
        showHandDoubleClick(toLocal(maskMergeItem_->getWorldBox().center()));
    }
    if (step->has(MergeGuideFlag::TapToContinue)) showTapToContinue();
    // Comes last, because the text is moved clear of the holes cut above.
    placeStepText(*step);
}

bool MergeGuideLayer::isMergeMade(const MergeGuideStepCfg& step) const {
    const MergeTilePos* from = step.getBeganTilePos();
    const MergeTilePos* to = step.getEndedTilePos();
    // A step that taps a single tile, or names no tiles, has no merge to look for and is never
    // skipped.
    if (!from || !to || from->isEqual(to)) return false;
    const auto holds = [&](const MergeTilePos& tile, int level) {
        const MergeItemNode* item = getMergeItemNode(tile.getRow(), tile.getCol());
        return item && item->getItemID() == step.getGuideItemID() && item->getItemLevel() == level;
    };
    // Both halves are needed. For a level 1 piece dragged from (2, 3) to (2, 4), the merge counts
    // as made once (2, 3) no longer holds that piece at level 1 and (2, 4) holds it at level 2.
    return !holds(*from, step.getGuideItemLevel()) && holds(*to, step.getGuideItemLevel() + 1);
}

bool MergeGuideLayer::applyBoardDrag(MergeGuideStepCfg& step) {
    MergeTilePos* from = step.getBeganTilePos();
    MergeTilePos* to = step.getEndedTilePos();
    // A step without both tiles has nothing to drag, which is no failure; only false ends the
    // guide.
    if (!from || !to) return true;
    const MergeItemNode* start = getMergeItemNode(from->getRow(), from->getCol());
    const MergeItemNode* end = getMergeItemNode(to->getRow(), to->getCol());
    // The piece to drag must be exactly the step's, while the target tile only has to hold some
    // item.
    if (!start || !end || start->getItemID() != step.getGuideItemID() ||
        start->getItemLevel() != step.getGuideItemLevel()) {
        return false;
    }
    const float tile = tileSize();
    // Rows grow downwards, so the larger row and the smaller column name the lower left tile,
    // whichever way the drag goes.
    const Vec2 corner =
        toLocal(getMergeTilePosition(std::max(from->getRow(), to->getRow()), std::min(from->getCol(), to->getCol())));
    // Both ends count: from row 2 to row 4 is three tiles, and a tap on one tile is one.
    const auto span = [](int a, int b) { return static_cast<float>(std::abs(a - b) + 1); };
    addMaskRectAt({corner - Vec2{tile / 2, tile / 2},
                   Size{tile * span(from->getCol(), to->getCol()), tile * span(from->getRow(), to->getRow())}});
    const Vec2 a = toLocal(getMergeTilePosition(from->getRow(), from->getCol()));
    const Vec2 b = toLocal(getMergeTilePosition(to->getRow(), to->getCol()));
    // The same tile at both ends means a tap, not a drag.
    if (from->isEqual(to)) {
        showHandDoubleClick(a);
    } else {
        showHandSpriteAt(a, b);
    }
    return true;
}

bool MergeGuideLayer::applyBoardFull(MergeGuideStepCfg& step) {
    Node* inventory = inventoryNodeCallback ? inventoryNodeCallback() : nullptr;
    MergeItemData* item = DataManager::currentMergeData()->getTilePageData()->getGuideInventoryItem();
    if (!inventory || !inventory->getParent() || !item) return false;
    // Which item is to be stored depends on the board of the moment, so the tile is written into
    // the step here.
    step.setBeganTilePos(MergeTilePos::create(item->getRow(), item->getCol()));
    const float tile = tileSize();
    const Vec2 from = toLocal(getMergeTilePosition(item->getRow(), item->getCol()));
    const Vec2 to = toLocal(NodeUtil::convertToWorldSpace(inventory));
    // The button's size as it looks on screen, with the scale of all that it stands in.
    const Size size = inventory->getContentSize() * inventory->getParent()->toWorldTransform().xAxis.length();
    // One hole covers the item, the button and the way between, for a button to the right of the
    // item and below it. With tiles of 100, an item at (200, 600) and a button of 80 by 80 at
    // (700, 100), it runs from (150, 60) to (740, 650).
    const Vec2 low{from.x - tile / 2, to.y - size.height / 2};
    const Vec2 high{to.x + size.width / 2, from.y + tile / 2};
    addMaskRectAt({low, Size{high.x - low.x, high.y - low.y}});
    showHandSpriteAt(from, to);
    return true;
}

bool MergeGuideLayer::applySelectedItem(MergeGuideStepCfg& step) {
    MergeItemData* item = DataManager::currentMergeData()->getTilePageData()->getSelectedItem();
    // A tool step needs a selected tool at its highest level; a new item step takes whatever is
    // selected.
    if (!item || (step.isGuideToolsItem() && !(item->isItemTool() && item->isMaxLevel()))) return false;
    const int row = item->getRow();
    const int col = item->getCol();
    addMaskRectAt(tileRect(row, col));
    step.setBeganTilePos(MergeTilePos::create(row, col));
    step.setEndedTilePos(MergeTilePos::create(row, col));
    // The text stands clear of the item, above it or below it.
    const float tile = inUnits(MergeTileUtil::getTileSize());
    const float rows = static_cast<float>(row);
    step.setGuidePositionY(row < 5 ? kTextLift * (tile * (4 - rows) - 2.5f * tile)
                                   : kTextLift * (2.5f * tile - tile * (rows - 4)));
    // A new item is only uncovered and described; the hand is for the tool.
    if (step.isGuideToolsItem()) showHandDoubleClick(toLocal(getMergeTilePosition(row, col)));
    return true;
}

void MergeGuideLayer::placeStepText(MergeGuideStepCfg& step) {
    GuideInfoNode* bubble = getGuideInfoNode();
    // The text comes before the place, since `keepStepTextClear` measures the bubble with the
    // step's own text in it.
    bubble->updateInfo(mergeText(step.getGuideContentKey()), true);
    bubble->setPosition({guideInfoPositionX_, guideInfoPositionY_ + boardScale_ * units(step.getGuidePositionY())});
    keepStepTextClear();
    // After a tap to continue the bubble is still shown, so this does nothing and only text and
    // place change; after a torn down step it pops in anew.
    showGuideInfoNode();
    fadeInShadowLayer();
}

void MergeGuideLayer::keepStepTextClear() {
    // The steps are placed for the board of one screen; on a shorter or wider one the dog beside the text came over the
    // order card, and could come over what the step shows.
    GuideInfoNode* bubble = getGuideInfoNode();
    // Measured at the scale it will have once shown: the pop begins at scale 0, so the node's
    // current scale would tell nothing.
    const Size size = bubble->getContentSize() * bubbleScale();
    const Rect box(bubble->getPosition() - size.center(), size);
    const Transform toLayer = toWorldTransform().inverse();
    std::vector<Rect> orders;
    if (orderBoxesCallback) {
        // The host gives the order cards in world space, and the bubble is placed in this layer's.
        for (const Rect& order : orderBoxesCallback()) orders.push_back(toLayer.applyToRect(order));
    }
    const BubbleRoom room{.floor = 0, .ceiling = height(), .gap = units(20) * bubbleScale()};
    // Only the height gives way; the x that the host chose stays.
    bubble->setPositionY(clearHeightFor(box, {.inSight = getMaskRects(), .bars = orders}, room).middle);
}

// Leaves the holes alone; those go with `clearStepTiles` or when the next step begins. Hiding the
// bubble also makes `getStepAsk` answer empty during the pause between steps.
void MergeGuideLayer::tearDownStep() {
    hiddenHandSprite();
    fadeOutShadowLayer();
    hiddenGuideInfoNode();
}

void MergeGuideLayer::nextStepAfter(float seconds) {
    run(act::after(seconds, [this] { showNextGuideStep(); }));
}

void MergeGuideLayer::clearStepTiles() {
    cleanMask();
}

void MergeGuideLayer::endGuide() {
    disableTouch();
    cleanMask();
    fadeOutShadowLayer();
    moveOutGuideInfoNode();
    hiddenHandSprite();
    hiddenArrowSprite();
    hiddenTapToContinue();
    const MergeGuideID id = guideData_ ? guideData_->getGuideID() : MergeGuideID::None;
    // Last of all, because a host may remove this layer in the callback, as the level map does.
    if (endCallback) endCallback(id);
}

// ---- What the board asks

bool MergeGuideLayer::canTouchBeganAt(int row, int col) const {
    return guideData_ && guideData_->canTouchBeganAt(row, col);
}

bool MergeGuideLayer::canTouchEndedAt(int row, int col) const {
    return guideData_ && guideData_->canTouchEndedAt(row, col);
}

bool MergeGuideLayer::canTouchEndedAtInventory() const {
    const MergeGuideStepCfg* step = guideData_ ? guideData_->currentStepCfg() : nullptr;
    // Dropping an item on the inventory is allowed only in the step that teaches it, not
    // throughout the guide.
    return step && step->isGuideBoardFull();
}

bool MergeGuideLayer::isCanCollectItem(MergeItemData* item) const {
    const MergeGuideStepCfg* step = guideData_ ? guideData_->currentStepCfg() : nullptr;
    // A step implies `guideData_`, so testing `step` first also guards the call on the data.
    return item && item->isCanCollected() && item->isItemTool() && step &&
           guideData_->getGuideID() == MergeGuideID::WholeTool && step->getStep() == 1;
}

// ---- What the step asks

MergeGuideLayer::StepAsk MergeGuideLayer::getStepAsk() const {
    // A step is on show from its text's coming in until the player has done what it asked.
    if (!guideData_ || !guideData_->currentStepCfg() || !isGuideInfoShown()) return {};
    StepAsk ask;
    const MenuItemSpriteExt* goOn = getTapToContinueItem();
    // The button outlives the step that asked for it, so it has to be enabled as well.
    ask.anyTap = goOn && goOn->isEnabled();
    if (const std::optional<HandStroke> hand = getHandStroke()) {
        ask.stroke = HandStroke{toWorld(hand->from), toWorld(hand->to)};
    }
    return ask;
}

// ---- What the player did

void MergeGuideLayer::didMergeItem() {
    if (guideData_) guideData_->didFinishStep();
    clearStepTiles();
    tearDownStep();
    nextStepAfter(kNextStepDelay);
}

void MergeGuideLayer::didProduceItem() {
    const MergeGuideStepCfg* step = guideData_ ? guideData_->currentStepCfg() : nullptr;
    // A step that asks for no produced items is not moved on by one.
    if (!step || step->getProduceItems() < 1) return;
    guideData_->didProduceItem();
    // With 3 items asked for, the first two are only counted and the third finishes the step.
    if (guideData_->getProduceItems() != step->getProduceItems()) return;
    guideData_->didFinishStep();
    clearStepTiles();
    tearDownStep();
    nextStepAfter(kNextStepDelay);
}

void MergeGuideLayer::didSubmitOrder() {
    if (!maskOrderPanel_) return;
    // Let go at once, so that a second report of the same order finishes no further step.
    maskOrderPanel_ = nullptr;
    guideData_->didFinishStep();
    tearDownStep();
    nextStepAfter(kNextStepDelay);
}

void MergeGuideLayer::didClickTempInventoryPanel() {
    if (!maskTempInventoryPanel_) return;
    maskTempInventoryPanel_ = nullptr;
    guideData_->didFinishStep();
    tearDownStep();
    nextStepAfter(kNextStepDelay);
}

void MergeGuideLayer::didPushItemToInventory() {
    // No lifted element marks this step, so the guide's id decides whether the report concerns it.
    if (!guideData_ || guideData_->getGuideID() != MergeGuideID::Inventory) return;
    guideData_->didFinishStep();
    tearDownStep();
    nextStepAfter(kNextStepDelay);
}

void MergeGuideLayer::didCollectToolsItem() {
    // The tool has gone into the inventory, and with it the moment of this tutorial: its next run goes on after it.
    if (guideData_) guideData_->didFinishStep();
    clearStepTiles();
    tearDownStep();
    nextStepAfter(kAfterToolDelay);
}

void MergeGuideLayer::didClickBuildingPanel() {
    // The exchange tests and empties in one go, so the guide can't end twice for one panel. The
    // step is not marked as finished here; the host hears of the end through `endCallback`.
    if (!std::exchange(maskBuildingPanel_, nullptr)) return;
    tearDownStep();
    endGuide();
}

void MergeGuideLayer::didClickInventoryItem() {
    if (!std::exchange(maskInventoryItem_, nullptr)) return;
    tearDownStep();
    endGuide();
}

void MergeGuideLayer::didClickShopItem() {
    if (!std::exchange(maskShopItem_, nullptr)) return;
    tearDownStep();
    endGuide();
}

void MergeGuideLayer::didClickEnergyBoostItem() {
    if (!std::exchange(maskEnergyBoostItem_, nullptr)) return;
    guideData_->didFinishStep();
    // The next step follows at once, without a pause, so the bubble is not hidden in between and
    // only the hand is dropped.
    hiddenHandSprite();
    showNextGuideStep();
}

void MergeGuideLayer::tapToContinueAction() {
    if (!guideData_) return;
    // A lifted merge button goes back to its host before the guide moves on, or it would stay
    // above the shadow of a step that doesn't use it.
    if (guideData_->isGuideMerge() && maskMergeItem_) {
        if (mergeButtonReleaseCallback) mergeButtonReleaseCallback();
        maskMergeItem_ = nullptr;
    }
    showNextGuideStep();
}

// ---- What the host lifted

MergeOrderPanel* MergeGuideLayer::getMaskOrderPanel() const {
    return maskOrderPanel_;
}
// Meant to be called from within `orderCallback`. The setters below go with their own callbacks in
// the same way, since the step reads the member as soon as the host returns.
void MergeGuideLayer::setMaskOrderPanel(MergeOrderPanel* panel) {
    maskOrderPanel_ = panel;
}
MergeBuildingPanel* MergeGuideLayer::getMaskBuildingPanel() const {
    return maskBuildingPanel_;
}
void MergeGuideLayer::setMaskBuildingPanel(MergeBuildingPanel* panel) {
    maskBuildingPanel_ = panel;
}
MergeTempInventoryPanel* MergeGuideLayer::getMaskTempInventoryPanel() const {
    return maskTempInventoryPanel_;
}
void MergeGuideLayer::setMaskTempInventoryPanel(MergeTempInventoryPanel* panel) {
    maskTempInventoryPanel_ = panel;
}
MenuItemSpriteExt* MergeGuideLayer::getMaskInventoryItem() const {
    return maskInventoryItem_;
}
void MergeGuideLayer::setMaskInventoryItem(MenuItemSpriteExt* item) {
    maskInventoryItem_ = item;
}
MenuItemSpriteExt* MergeGuideLayer::getMaskShopItem() const {
    return maskShopItem_;
}
void MergeGuideLayer::setMaskShopItem(MenuItemSpriteExt* item) {
    maskShopItem_ = item;
}
MergeMenuItem* MergeGuideLayer::getMaskMergeItem() const {
    return maskMergeItem_;
}
// Unlike the other elements, this one is let go in `tapToContinueAction` and not in a `did`
// method.
void MergeGuideLayer::setMaskMergeItem(MergeMenuItem* item) {
    maskMergeItem_ = item;
}
MenuItemSpriteExt* MergeGuideLayer::getMaskEnergyBoostItem() const {
    return maskEnergyBoostItem_;
}
void MergeGuideLayer::setMaskEnergyBoostItem(MenuItemSpriteExt* item) {
    maskEnergyBoostItem_ = item;
}

}  // namespace plumvale
