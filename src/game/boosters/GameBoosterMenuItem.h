#pragma once

#include "game/boosters/BoosterMenuItem.h"

namespace plumvale {

/// The button of a booster that is used on the board.
class GameBoosterMenuItem : public BoosterMenuItem {
public:
    static GameBoosterMenuItem* createWithType(BoosterType type, bool guide);

    /// It shines while the player has it in hand.
    void showBoosterReadyAction();
    void hiiddenBoosterReadyAction() { removeChild(std::exchange(readyArmature_, nullptr)); }

protected:
    std::string getSpriteFrameNamePrefix() const override { return "GameLayer/Booster/"; }
    std::string getBoosterBgSpriteFrameName(Background background) const override;
    void showCountLabel() override;
    void hiddenCountLabel() override { removeChild(std::exchange(countBgSprite_, nullptr)); }
    void showAddMoreSprite() override;
    void hiddenAddMoreSprite() override { removeChild(std::exchange(addMoreSprite_, nullptr)); }
    void showGuideInfo() override;

private:
    Node* readyArmature_ = nullptr;
    Node* countBgSprite_ = nullptr;
    Node* addMoreSprite_ = nullptr;
};

}  // namespace plumvale
