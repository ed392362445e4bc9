#pragma once

#include "game/hud/GameSettingsNode.h"
#include "level/LevelTypes.h"

namespace plumvale {

class BoosterLockedNode;
class GameBoosterMenuItem;
class GameLayer;

/// What the buttons of the bottom HUD do: a booster is taken in hand, offered for sale or explained as locked, and the
/// settings pop out.
class HudControls {
public:
    explicit HudControls(GameLayer& scene) : scene_(scene) {}

    void onClickBoosterMenuItem(GameBoosterMenuItem* button);
    void onClickSettingsMenuItem(Node* button);
    void onDidUseBooster(BoosterType type);
    /// Puts back the booster in hand, if there is one.
    void resetSelectedBoosterMenuItem();
    /// The settings and the tip over a locked booster.
    void closePopUps();

    BoosterType getSelectedBoosterType() const;
    bool isSwapSelected() const { return getSelectedBoosterType() == BoosterType::Swap; }
    /// Either of the two that strike the tile under the finger.
    bool isHammerSelected() const { return selectedBoosterMenuItem_ && !isSwapSelected(); }

private:
    void showLockedTip(GameBoosterMenuItem* button);
    void offerForSale(GameBoosterMenuItem* button);
    void select(GameBoosterMenuItem* button);
    void explain(BoosterType type);
    void onDidClickMenuItem(GameSettingsNode::MenuItemTag tag);

    GameLayer& scene_;
    GameSettingsNode* settingsNode_ = nullptr;
    BoosterLockedNode* boosterLockedNode_ = nullptr;
    GameBoosterMenuItem* selectedBoosterMenuItem_ = nullptr;
    /// The dimming layer and the booster's description.
    Node* explanation_ = nullptr;
};

}  // namespace plumvale
