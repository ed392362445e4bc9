#pragma once

#include <map>
#include <vector>

#include "board/views/HitState.h"
#include "engine/scene/Node.h"
#include "level/overlays/TarpData.h"

namespace engine {
class Sprite;
}

namespace plumvale {

/// The ropes on the edges of one cell of a tarp. Its origin is the cell's centre.
class TarpRopeNode : public Node, public ClearAllFlag {
public:
    using Ropes = std::vector<Retained<TarpRopeData>>;

    /// Null for no ropes.
    static TarpRopeNode* create(const Ropes& ropes) { return build<TarpRopeNode>(ropes); }
    bool init(const Ropes& ropes);

    int getRow() const { return cell_.getRow(); }
    int getCol() const { return cell_.getCol(); }
    const Ropes& getTarpRopeDatas() const { return ropes_; }
    /// Null when that edge has none.
    TarpRopeData* getTarpRopeData(TileDirection edge) const;

    /// Wears that rope's record down, and returns the seconds that this takes to show.
    float runBreakAction(TileDirection edge);
    void updateNode(TileDirection edge);
    /// Every rope is cut and no hit is pending. Once that is so, it lets go of the records.
    bool isClear();

private:
    Ropes ropes_;
    TilePoint cell_;
    std::map<TileDirection, Retained<Sprite>> sprites_;
};

}  // namespace plumvale
