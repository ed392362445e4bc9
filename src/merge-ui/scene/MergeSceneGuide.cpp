#include <algorithm>

#include "app/DataManager.h"
#include "merge-ui/MergeScreens.h"
#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge-ui/orders/MergeOrderLayer.h"
#include "merge-ui/orders/MergeOrderPanel.h"
#include "merge-ui/panel/MergeItemInfoPanel.h"
#include "merge-ui/scene/MergeGameLayer.h"
#include "merge-ui/scene/MergeInventoryItem.h"
#include "merge/guide/MergeGuideData.h"
#include "merge/guide/MergeGuideManager.h"
#include "ui/Kit.h"
#include "ui/widgets/UIPanel.h"

// The screen's side of a tutorial: it shows the overlay, answers where tiles and items are, lets the board ask whether
// a touch is allowed, and gives the screen back when the tutorial ends.

namespace plumvale {
namespace {

constexpr int kGuideZOrder = 100;

/// Asked at the end of the chain of pop-ups, in turn; the last only when none of the others ran.
constexpr MergeGuideID kChainGuides[] = {MergeGuideID::FirstMerges, MergeGuideID::FirstBuilding,
                                         MergeGuideID::TempInventory, MergeGuideID::Store,
                                         MergeGuideID::EnergyBoostButton};

/// The tutorials that this screen shows; the others run in the dialogs that it opens, or on the map.
constexpr MergeGuideID kBoardGuides[] = {MergeGuideID::FirstMerges,   MergeGuideID::FirstBuilding,
                                         MergeGuideID::TempInventory, MergeGuideID::Inventory,
                                         MergeGuideID::Store,         MergeGuideID::EnergyBoostButton,
                                         MergeGuideID::WholeTool,     MergeGuideID::ProduceInventoryButton,
                                         MergeGuideID::Rainbow,       MergeGuideID::Scissors,
                                         MergeGuideID::Choice};

}  // namespace

void MergeGameLayer::checkGuide() {
    MergeGuideManager* guides = MergeGuideManager::sharedInstance();
    // A tutorial that the game's end cut short goes on first, where the player left it.
    for (const MergeGuideID left : guides->getLeftGuides()) {
        if (guideLayer_) return;
        if (std::ranges::find(kBoardGuides, left) != std::end(kBoardGuides)) showGuideLayer(guides->checkGuide(left));
    }
    for (const MergeGuideID id : kChainGuides) {
        if (guideLayer_) return;
        showGuideLayer(guides->checkGuide(id));
    }
    if (!guideLayer_) showGuideLayer(guides->checkGuide(MergeGuideID::ProduceInventoryButton));
}

void MergeGameLayer::setControlsEnabled(bool enabled) {
    if (orderLayer_) {
        if (enabled) {
            orderLayer_->enableLayer();
        } else {
            orderLayer_->disableLayer();
        }
    }
    getTopCommonPanel()->setEnabled(enabled);
    getTopUIPanel()->setEnabled(enabled);
    getBottomUIPanel()->setEnabled(enabled);
    itemInfoPanel_->setEnabled(enabled);
    menu_->setEnabled(enabled);
}

void MergeGameLayer::showGuideLayer(MergeGuideData* data) {
    if (!data || guideLayer_) return;
    MergeGuideLayer* guide = MergeScreens::make(merge_screen::Guide{.data = data, .scale = getFitScale()});
    if (!guide) return;
    setControlsEnabled(false);
    guideLayer_ = guide;
    addChild(guide, kGuideZOrder);
    guide->setGuideInfoPositionX(width() / 2);
    guide->setGuideInfoPositionY(tilePageLayer_->getPosition().y);
    guide->setBoardScale(tilePageLayer_->getScale());
    guide->tilePositionCallback = [this](int row, int col) { return onGetMergeTilePosition(row, col); };
    guide->itemNodeCallback = [this](int row, int col) { return onGetMergeItemNode(row, col); };
    guide->endCallback = [this](MergeGuideID id) { onDidEndGuide(id); };
    guide->inventoryNodeCallback = [this] { return onGetInventoryItem(); };
    guide->orderBoxesCallback = [this] { return orderBoxes(); };
    connectGuide();
    connectGuideLifts();
    guide->startGuide();
    tilePageLayer_->stopHint();
}

Vec2 MergeGameLayer::onGetMergeTilePosition(int row, int col) const {
    return tilePageLayer_->getTileWorldPosition(row, col);
}

MergeItemNode* MergeGameLayer::onGetMergeItemNode(int row, int col) const {
    return tilePageLayer_->getMergeItemNode(row, col);
}

std::vector<Rect> MergeGameLayer::orderBoxes() const {
    std::vector<Rect> boxes;
    if (!orderLayer_) return boxes;
    for (const MergeOrderPanel* card : orderLayer_->cardsInSlotOrder()) boxes.push_back(card->getWorldBox());
    return boxes;
}

Node* MergeGameLayer::onGetInventoryItem() const {
    return inventoryItem_;
}

void MergeGameLayer::connectGuide() {
    MergeTilePageLayer* board = tilePageLayer_;
    board->canTouchBeganAt = [this](int row, int col) {
        return !guideLayer_ || guideLayer_->canTouchBeganAt(row, col);
    };
    board->canTouchEndedAt = [this](int row, int col) {
        return !guideLayer_ || guideLayer_->canTouchEndedAt(row, col);
    };
    board->canTouchEndedAtInventory = [this] { return !guideLayer_ || guideLayer_->canTouchEndedAtInventory(); };
    board->onDidMergeItem = [this] {
        if (guideLayer_) guideLayer_->didMergeItem();
    };
    board->onDidProduceItem = [this] {
        if (guideLayer_) guideLayer_->didProduceItem();
    };
    board->isGuiding = [this] { return guideLayer_ != nullptr; };
    board->isCanCollectItem = [this](MergeItemData* item) {
        return !guideLayer_ || guideLayer_->isCanCollectItem(item);
    };
}

void MergeGameLayer::onGuideToolsItem() {
    if (!guideLayer_) showGuideLayer(MergeGuideManager::sharedInstance()->checkGuide(MergeGuideID::WholeTool));
}

void MergeGameLayer::onDidEndGuide(MergeGuideID id) {
    putBackGuideElements();
    setControlsEnabled(true);
    if (guideLayer_) std::exchange(guideLayer_, nullptr)->removeFromParent();
    // What the player did in it is kept with the tutorial's end, so that a kill cannot leave it done but undone.
    DataManager::saveExtraUserData();
    MergeGuideManager::sharedInstance()->didFinishGuide(id);
    tilePageLayer_->startHint();
}

}  // namespace plumvale
