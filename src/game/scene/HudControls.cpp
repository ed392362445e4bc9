/*
 * Handles taps on the boosters and the settings button, and keeps at most one booster in hand. A
 * tapped booster is selected, offered for sale or explained as locked. A selected one moves from
 * the bottom menu onto the scene, and selectedBoosterMenuItem_ tells the touch code about it until
 * it is used or put back. The pop-ups are held by pointers in which null means closed.
 */
#include "game/scene/HudControls.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "board/ItemLayer.h"
#include "engine/graphics/ColorLayer.h"
#include "game/boosters/BoosterInfoNode.h"
#include "game/boosters/BuyBoosterAlert.h"
#include "game/boosters/GameBoosterMenuItem.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/LevelAnalytics.h"
#include "game/scene/SceneOrder.h"
#include "game/scene/Tutorial.h"
#include "platform/analytics/TAEventLevel.h"
#include "ui/Kit.h"
#include "ui/layout/Reparent.h"
#include "ui/tips/BoosterLockedNode.h"

namespace plumvale {
namespace {

constexpr int kMaskOpacity = 200;

}  // namespace

void HudControls::closePopUps() {
    // The pointer is emptied before the node is told to go, so a second call finds nothing to
    // close.
    if (settingsNode_) std::exchange(settingsNode_, nullptr)->runDismissAction();
    if (boosterLockedNode_) std::exchange(boosterLockedNode_, nullptr)->hiddenAction();
}

// ---- Boosters

BoosterType HudControls::getSelectedBoosterType() const {
    return selectedBoosterMenuItem_ ? selectedBoosterMenuItem_->getBoosterType() : BoosterType::None;
}

void HudControls::onClickBoosterMenuItem(GameBoosterMenuItem* button) {
    if (scene_.isGamePaused() || scene_.getItemLayer()->isTouchLocked()) return;
    // Read before closePopUps clears the pointer. A second tap on the same locked booster thus
    // closes its tip instead of opening it again.
    const bool hadTip = boosterLockedNode_ && boosterLockedNode_->getBoosterType() == button->getBoosterType();
    closePopUps();

    if (button->isUsable()) {
        select(button);
    } else if (!button->isBoosterLocked()) {
        offerForSale(button);
    } else if (!hadTip) {
        showLockedTip(button);
    }
}

void HudControls::showLockedTip(GameBoosterMenuItem* button) {
    boosterLockedNode_ = place(BoosterLockedNode::createWithType(button->getBoosterType()), &scene_, kCentered,
                               {anchor::kBottom, scene_order::kPopUp});
    if (boosterLockedNode_) boosterLockedNode_->showAction(NodeUtil::convertToWorldSpace(button) + units(0, 80));
}

void HudControls::offerForSale(GameBoosterMenuItem* button) {
    button->resetScale();
    BuyBoosterAlert* alert = BuyBoosterAlert::createWithType(button->getBoosterType(), scene_.getLevel());
    // The game is paused only once the alert exists, because its dismissal is what resumes play.
    if (!alert) return;
    scene_.pauseGameLayer();
    alert->didDismissCallback = [this, alert] {
        scene_.resumeGameLayer();
        scene_.getLevelEvent()->addUsedCoins(alert->getCostCoins());
    };
    if (const GameTopHubLayer* bar = scene_.getTopHubLayer()) alert->hangCounterBelow(bar->getWorldBox());
    alert->showInNode(&scene_);
}

void HudControls::select(GameBoosterMenuItem* button) {
    // Puts back a booster already in hand, so two are never out of the menu together.
    resetSelectedBoosterMenuItem();
    const BoosterType type = button->getBoosterType();
    // This may end the tutorial.
    scene_.tutorial().didClickBoosterMenuItem(type);
    // Asked after the tutorial has heard of the tap, so a tap that ends the tutorial does get the
    // explanation.
    if (!scene_.tutorial().isGuideLevel()) explain(type);

    // Must be set before isSwapSelected is asked below, which reads it.
    selectedBoosterMenuItem_ = button;
    button->setEnabled(false);
    button->resetScale();
    reparent(button, &scene_, scene_order::kSelectedBooster);
    button->showBoosterReadyAction();

    if (isSwapSelected()) scene_.getItemLayer()->clearSelectedElementNode();
    // Both bars and the keyboard stay off while a booster is in hand, and
    // resetSelectedBoosterMenuItem turns them on again. The button itself is now a child of the
    // scene, no longer of the bar.
    scene_.setHubLayersEnabled(false);
    scene_.disableKeyboard();
}

void HudControls::explain(BoosterType type) {
    explanation_ = place(Node::create(scene_.getContentSize()), &scene_, kCentered, scene_order::kBoosterMask);
    place(ColorLayer::create(color::kBlack.withAlpha(0)), explanation_)->run(act::fadeTo(0.2f, kMaskOpacity));

    const float screenTop = scene_.height() - CommonUtil::getSafeTopEdge();
    const float boardTop = scene_.height() / 2 + scene_.getItemLayer()->getTileSize() * kMaxTileHeight / 2 - units(100);
    place(BoosterInfoNode::create(type), explanation_, {kMid, inUnits(screenTop + boardTop) / 2});
}

void HudControls::resetSelectedBoosterMenuItem() {
    GameBoosterMenuItem* button = std::exchange(selectedBoosterMenuItem_, nullptr);
    if (!button) return;
    scene_.removeChild(std::exchange(explanation_, nullptr));
    button->hiiddenBoosterReadyAction();
    button->setEnabled(true);
    button->resetScale();
    reparent(button, scene_.getBottomHubLayer()->getMenu());

    // Before startGame the bars and the keyboard are left as they are, so that putting a booster
    // back does not open the controls early.
    if (!scene_.isGameStarted()) return;
    scene_.setHubLayersEnabled(true);
    scene_.enableKeyboard();
}

// The booster must still be in hand for the charge and the record, which ask it whether it is free
// or part of a guide, so it is put back only afterwards. A free one costs nothing but is recorded
// all the same.
void HudControls::onDidUseBooster(BoosterType type) {
    if (selectedBoosterMenuItem_ && !selectedBoosterMenuItem_->isFree())
        DataManager::currentUser()->costBooster(type, 1, true);
    recordBoosterUse(*scene_.getLevelEvent(), type, selectedBoosterMenuItem_ && selectedBoosterMenuItem_->isGuide());
    resetSelectedBoosterMenuItem();
    scene_.tutorial().didUseBooster();
}

// ---- Settings

void HudControls::onClickSettingsMenuItem(Node* button) {
    // A tap while the settings are open is ignored, so settingsNode_ is never overwritten by a
    // second node.
    if (scene_.isGamePaused() || settingsNode_) return;
    closePopUps();
    settingsNode_ =
        place(GameSettingsNode::create(), &scene_, NodeUtil::convertToWorldSpace(button), scene_order::kPopUp);
    settingsNode_->menuItemCallback = std::bind_front(&HudControls::onDidClickMenuItem, this);
    settingsNode_->runShowAction();
}

void HudControls::onDidClickMenuItem(GameSettingsNode::MenuItemTag tag) {
    if (scene_.isGamePaused() || !settingsNode_) return;
    if (tag == GameSettingsNode::MenuItemTag::Settings) closePopUps();
    // Quitting waits until the board is idle and undecided. The pop-up is not closed here, because
    // showQuitLevelAlert does that itself.
    if (tag == GameSettingsNode::MenuItemTag::Quit && scene_.mayQuit()) scene_.showQuitLevelAlert();
}

}  // namespace plumvale
