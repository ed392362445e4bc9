#pragma once

#include <string>

#include "board/views/HitState.h"
#include "board/views/TileNode.h"
#include "level/tiles/TileCover.h"

namespace engine {
class Sprite;
}

namespace plumvale {

/// The view of what lies on a tile; the kinds are in CoverKinds.h. The board sets its row and column.
class CoverNode : public TileNode, public HitState {
public:
    /// The view of the cover's kind; null when there is no cover.
    static CoverNode* create(TileCover* cover);
    virtual bool init(TileCover* cover);

    TileCover* getTileCover() const { return cover_; }
    CoverType getCoverType() const { return cover_->getCoverType(); }
    CoverValue getCoverValue() const { return cover_->getCoverValue(); }
    /// Whether a neighbour that is cleared in this way hits it.
    bool isNearByClearable(MatchingType neighborClearing) const;

    /// Takes a layer off the record, and returns the seconds that this takes to show.
    virtual float runBreakAction() { return 0; }

    Sprite* getIconSprite() const { return iconSprite_; }
    /// Empty once the last layer is gone.
    std::string getIconSpriteFrameName() const;
    void updateCoverNode();

protected:
    /// `init` without the picture.
    bool adopt(TileCover* cover);

private:
    Retained<TileCover> cover_;
    Retained<Sprite> iconSprite_;
};

}  // namespace plumvale
