#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"
#include "ui/screen/SenderCallback.h"

namespace engine {
class Menu;
}

namespace plumvale {

class GameBoosterMenuItem;
class Level;

/// The bar at the bottom of a level: the settings button and the three boosters. The scene decides what they do.
class GameBottomHubLayer : public Node {
public:
    SenderCallback<GameBoosterMenuItem> boosterMenuItemCallback;
    SenderCallback<Node> settingsMenuItemCallback;

    static GameBottomHubLayer* createWithLevel(Level* level);
    virtual bool initWithLevel(Level* level);

    Level* getLevel() const { return level_; }
    Menu* getMenu() const { return menu_; }
    /// On the screen: the bar's picture and its buttons, which stand higher.
    Rect getWorldReach() const;
    void enable();
    void unable();
    /// Null for another type, and while the button has been taken out of the bar.
    GameBoosterMenuItem* getBoosterMenuItem(BoosterType type) const;

protected:
    virtual GameBoosterMenuItem* createBoosterMenuItem(BoosterType type, bool guide);

private:
    Retained<Level> level_;
    Menu* menu_ = nullptr;
};

}  // namespace plumvale
