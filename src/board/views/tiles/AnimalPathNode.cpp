/*
 * Lays one turned picture on the board for each step of the animal's path, in the shape that
 * `layTrack` works out.
 */
#include "board/views/tiles/AnimalPathNode.h"

#include "board/views/ViewParts.h"
#include "board/views/tiles/Track.h"
#include "core/text/Format.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {

bool AnimalPathNode::init(AnimalPathData* path) {
    if (!path) return false;
    path_ = path;
    ResourceManager::loadTextureForKey("Element/AnimalPath");
    fitTiles();
    const TilePoints points(path->getTilePoints().begin(), path->getTilePoints().end());
    // `false` lays an open track with two ends, where a belt may pass true for a loop.
    for (const TrackCell& step : layTrack(points, false)) {
        placeTurned(util::Format("AnimalPath/path_{0}.png", toInt(step.shape())), this, positionOf(step.cell),
                    step.rotation());
    }
    return true;
}

}  // namespace plumvale
