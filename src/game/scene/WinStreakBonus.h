#pragma once

namespace plumvale {

class GameLayer;
class ItemLayer;

/// There is a plain piece for each win's special, and a loose one for the rainbow.
bool hasRoomForWinStreak(const ItemLayer& board, int wins);

/// Opens the streak's gift, from which a special for each win flies onto the board.
void createWinStreakAnimation(GameLayer& scene, int wins);

}  // namespace plumvale
