#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"
#include "ui/pictures/ScopedSheet.h"

namespace engine {
class Menu;
}

namespace plumvale {

class BoosterLockedNode;
class Level;
class PreBoosterMenuItem;

/// The three buttons on which the player picks the boosters to take into a level.
class PreBoostersNode : public Node {
public:
    /// The player has tapped a booster of which none is left.
    std::function<void(BoosterType)> didBuyBoosterCallback;

    static PreBoostersNode* create(Level* level, LevelDifficulty difficulty) {
        return build<PreBoostersNode>(level, difficulty);
    }
    bool init(Level* level, LevelDifficulty difficulty);

    void setEnabled(bool enabled);
    bool isSelectedBooster(BoosterType type) const;
    /// Free, because this is the level that unlocks it.
    bool isGuideBooster(BoosterType type) const;
    bool isUnlimitedBooster(BoosterType type) const;
    /// Also finds a button that the tutorial has lifted out of the menu.
    PreBoosterMenuItem* getBoosterMenuItem(BoosterType type) const;
    const std::vector<PreBoosterMenuItem*>& getBoosterMenuItems() const { return buttons_; }
    Menu* getMenu() const { return menu_; }

private:
    void boosterMenuItemAction(PreBoosterMenuItem* button);
    /// Answers whose tip it was.
    BoosterType hideLockedTip();

    ScopedSheet sheet_{"Alert/PreBoostersNode"};
    Menu* menu_ = nullptr;
    std::vector<PreBoosterMenuItem*> buttons_;
    Weak<BoosterLockedNode> lockedTipNode_;
};

}  // namespace plumvale
