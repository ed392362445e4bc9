/*
 * Counts a level's holders up and down, releasing its board at zero.
 */
#include "level/BoardHold.h"

#include "level/Level.h"

namespace plumvale {

BoardHold::BoardHold(Level& level) : level_(&level) {
    ++level.boardHolds_;
}

BoardHold::~BoardHold() {
    if (--level_->boardHolds_ == 0) level_->releaseBoard();
}

}  // namespace plumvale
