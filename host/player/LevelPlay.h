#pragma once

#include <optional>

namespace plumvale {
class BoosterUseInfo;
class GameLayer;
class Level;
}  // namespace plumvale

namespace player {

// A player in the level scene.

/// Changes to the level's scene, and returns once it is on stage, before its goals are shown. Null when it has none.
plumvale::GameLayer* enterLevel(plumvale::Level* level, plumvale::BoosterUseInfo* boosters = nullptr);

/// Steps until it is the player's turn, on the board or in a dialog, or the goals are met, or the scene is left. False
/// when none of these comes.
[[nodiscard]] bool awaitTurn(plumvale::GameLayer& scene);

/// One move of the bot, or the next step of the tutorial.
void takeTurn(plumvale::GameLayer& scene);

/// Takes turns until the goals are met, which gives true, or the level is lost. Nothing when the game hangs.
std::optional<bool> autoplay(plumvale::GameLayer& scene);

}  // namespace player
