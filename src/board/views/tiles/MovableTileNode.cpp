/*
 * Shows the same picture whatever its record says, and refuses to start without one.
 */
#include "board/views/tiles/MovableTileNode.h"

#include "ui/layout/Place.h"

namespace plumvale {

bool MovableTileNode::init(MovableTileData* data) {
    if (!data) return false;
    data_ = data;
    fitTiles();
    place("Item/MovableTile.png", this);
    return true;
}

}  // namespace plumvale
