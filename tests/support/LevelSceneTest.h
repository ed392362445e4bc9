#pragma once

#include <string>
#include <vector>

#include "game/scene/GameLayer.h"
#include "host/player/BoardPlay.h"
#include "host/player/LevelPlay.h"
#include "support/Levels.h"
#include "support/UiTest.h"

namespace plumvale {

/// A fresh game in the real level scene, with its real dialogs. The screens that it leaves for are bare.
class LevelSceneTest : public UiTest {
protected:
    /// Swapping the cells below lines up three red pieces.
    static const std::vector<std::string> kSmallBoard;
    static constexpr TilePoint kFrom{2, 3};
    static constexpr TilePoint kTo{2, 2};

    LevelSceneTest();

    /// The player's current level, made to play this board; see `levelFileFromRows`.
    static Level* currentLevelWith(std::string_view extraJson, const std::vector<std::string>& rows = kSmallBoard);
    /// Opens the level's scene and waits until it takes input.
    void play(Level* level, BoosterUseInfo* boosters = nullptr);
    void play(std::string_view extraJson, const std::vector<std::string>& rows = kSmallBoard) {
        play(currentLevelWith(extraJson, rows));
    }
    /// Waits for the scene that a dialog is opening.
    void awaitNewScene();

    GameLayer& scene() const { return *layer_.get(); }
    Level& level() const { return *scene().getLevel(); }
    ItemLayer& board() const { return *scene().getItemLayer(); }

    /// Waits until it is the player's turn again; a board that is in play must be sound by then.
    void settle();
    void move(TilePoint from = kFrom, TilePoint to = kTo);
    void tapBooster(BoosterType type);
    /// Fails the test unless a dialog of that class comes to take input.
    static void awaitDialog(std::string_view className);
    /// The screen that the scene leaves for, such as "map 2", "town", "challenge -1", "unlimited" or "dreamland".
    std::string awaitExit();

private:
    Weak<GameLayer> layer_;
    std::string leftFor_;
};

}  // namespace plumvale
