#pragma once

#include <functional>

#include "board/BoardFwd.h"

namespace engine {
class Action;
}

namespace plumvale {

/// A belt or a moving tile can run only while all its cells are in the window and under no overlay.
bool isClearToCarry(const Board& board, TilePoint cell);

/// Elements that change cells all at once. Each is lifted before any is set down, so one may follow another.
class Carrying {
public:
    using Movement = std::function<Action*()>;

    explicit Carrying(Board& board) : board_(board) {}

    /// Takes whatever stands on `from` off the board. `movement` makes the action that shows its way.
    void lift(TilePoint from, TilePoint to, Movement movement);
    bool empty() const { return loads_.empty(); }
    /// Puts all on their new cells, and holds the board for so many seconds. Then they match, fall or leave by an exit.
    void setDown(float seconds, const char* reason);

private:
    struct Load {
        Retained<ElementData> data;
        Retained<ElementNode> node;
        TilePoint to;
        Movement movement;
    };

    Board& board_;
    std::vector<Load> loads_;
};

}  // namespace plumvale
