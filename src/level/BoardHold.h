#pragma once

#include "core/Prelude.h"

namespace plumvale {

class Level;

/// Kept by each scene that plays a level. When the last one goes, the level lets go of its board and of a
/// configuration that it fetched: a long session keeps the records of the levels that it played, not their boards.
/// A retry builds its scene before the old one goes, so the count decides, not the order.
class BoardHold {
public:
    explicit BoardHold(Level& level);
    BoardHold(const BoardHold&) = delete;
    BoardHold& operator=(const BoardHold&) = delete;
    ~BoardHold();

private:
    Retained<Level> level_;
};

}  // namespace plumvale
