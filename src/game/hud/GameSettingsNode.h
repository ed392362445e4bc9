#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Menu;
}

namespace plumvale {

class MenuItemSpriteExt;

/// The column of buttons that grows out of a level's settings button, over which it is centred. It works the three
/// switches itself, and reports every press.
class GameSettingsNode : public Node {
public:
    enum class MenuItemTag { Settings = 1, Music, Sounds, Vibration, Quit };

    std::function<void(MenuItemTag)> menuItemCallback;

    static GameSettingsNode* create() { return build<GameSettingsNode>(); }
    bool init();

    void runShowAction();
    /// Ends with its removal.
    void runDismissAction();

private:
    /// Goes on top of those that are there. `act` comes before the report.
    void addItem(MenuItemSpriteExt* item, MenuItemTag tag, std::function<void()> act);
    void addButton(const std::string& frame, MenuItemTag tag);

    Menu* menu_ = nullptr;
    Node* bgSprite_ = nullptr;
    /// From the bottom up.
    std::vector<Node*> items_;
};

}  // namespace plumvale
