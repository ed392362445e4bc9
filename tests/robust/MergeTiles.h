#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "robust/SceneTree.h"

namespace plumvale {

/// One tile of the merge board as the driver's `merge` prints it: "ID|LEVEL", then the item's sections.
struct Tile {
    int row = 0;
    int col = 0;
    /// "ID|LEVEL"; empty for an empty tile.
    std::string item;
    /// Stands free to be dragged and merged: neither locked nor covered, and no producer, box or bubble.
    bool free = false;
    bool producer = false;
    /// A producer that has items left to make before it recharges.
    bool ready = false;
};

/// The board, and where its tiles stand on the screen, from the item nodes that `tree` shows.
class MergeTiles {
public:
    MergeTiles(const std::string& printout, const std::vector<TreeNode>& tree);

    /// The middle of the tile, as a point to tap.
    std::string pointOf(const Tile& tile) const;
    /// Two free items alike, or a free one and a locked one alike, which a drag merges, but for the items to skip.
    std::optional<std::pair<Tile, Tile>> pair(const std::set<std::string>& skipped) const;
    std::vector<Tile> readyProducers() const;
    /// The free item of the lowest level, which a player who needs room sells first.
    std::optional<Tile> lowestFree() const;
    bool hasEmptyTile() const;

private:
    std::vector<Tile> tiles_;
    std::vector<Tile> locked_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

}  // namespace plumvale
