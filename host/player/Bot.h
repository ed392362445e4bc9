#pragma once

namespace plumvale {
class ItemLayer;
}

namespace player {

/// Drags the move that serves the level's goals best, and returns while the pieces are still sliding. False when there
/// is no move. It looks no further than the move itself, as a casual player does.
bool playBestMove(const plumvale::ItemLayer& board);

}  // namespace player
