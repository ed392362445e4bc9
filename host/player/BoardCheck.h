#pragma once

#include <string>
#include <vector>

namespace plumvale {
class Board;
}

namespace player {

/// What is wrong with a board that has settled, one line for each fault: somebody still holds it; a record is not idle
/// or not under its own cells; a view is missing, misplaced or shows something else; a match stands ready; a gap
/// could still be filled.
std::vector<std::string> boardFaults(const plumvale::Board& board);

/// Searches anew. Without one the scene owes the player a shuffle.
bool hasPossibleMove(const plumvale::Board& board);

}  // namespace player
