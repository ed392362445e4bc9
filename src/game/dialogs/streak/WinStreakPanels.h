#pragma once

#include <optional>

#include "engine/input/MenuItem.h"
#include "game/dialogs/streak/WinStreakArt.h"
#include "level/LevelTypes.h"
#include "ui/pictures/ScopedSheet.h"

namespace engine {
class Menu;
}  // namespace engine

// Both panels show the streak as it was when they were built.

namespace plumvale {

class LabelExt;

/// The streak in the start dialog: its box and a bar of wins. The box and the help button share the callback.
class WinStreakNode : public Node {
public:
    static WinStreakNode* create(LevelDifficulty difficulty, MenuCallback callback) {
        return build<WinStreakNode>(difficulty, std::move(callback));
    }
    bool init(LevelDifficulty difficulty, const MenuCallback& callback);
    void setEnabled(bool enabled);
    /// Where a picture laid over the node's top reaches over the title, as the start dialog's crown banner moved in
    /// from the side of a narrow screen, the title keeps to the room between the box and that picture, about its
    /// middle. Call it once both have their places.
    void keepTitleClearOf(const Node& cover);

private:
    void createProgress(int wins);
    /// Where that node draws, in this node's points.
    std::optional<Rect> inkHere(const Node& node) const;

    ScopedSheet sheet_{kWinStreakSheet};
    Menu* menu_ = nullptr;
    MenuItem* box_ = nullptr;
    LabelExt* title_ = nullptr;
};

/// Warns that giving up would end the streak.
class WinStreakQuitNode : public Node {
public:
    /// Null when there is no streak to lose.
    static WinStreakQuitNode* create() { return build<WinStreakQuitNode>(); }
    bool init();

private:
    ScopedSheet sheet_{kWinStreakSheet};
};

}  // namespace plumvale
