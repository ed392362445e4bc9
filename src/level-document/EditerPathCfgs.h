#pragma once

#include <optional>

#include "level/config/CfgText.h"
#include "level/config/PathCfgs.h"

namespace plumvale {

// The editor's forms of what follows a path. The editor grows a path a tap at a time; the validators work out the
// cells between two taps and hand them to `addTilePoint`.

class EditerConveyorDataCfg : public ConveyorDataCfg {
public:
    static EditerConveyorDataCfg* create() { return make<EditerConveyorDataCfg>(); }
    /// Null with fewer than two corners.
    static EditerConveyorDataCfg* createWithCfg(const VTArray* corners) {
        return buildWithCfg<EditerConveyorDataCfg>(corners);
    }
    static EditerConveyorDataCfg* createWithPoints(const TilePoints& corners) {
        return buildWithPoints<EditerConveyorDataCfg>(corners);
    }

    /// A path being drawn: neither its box nor its links nor its loop are worked out until it is made from its corners.
    void addTilePoint(TilePoint corner, const TilePoints& cells);
};

class EditerMovableTileCfg : public MovableTileCfg {
public:
    static EditerMovableTileCfg* create() { return make<EditerMovableTileCfg>(); }
    /// Null without a speed or two corners.
    static EditerMovableTileCfg* createWithCfg(const VTDictionary* cfg) {
        return buildWithCfg<EditerMovableTileCfg>(cfg);
    }
    static EditerMovableTileCfg* createWithCfg(int moveSpeed, const TilePoints& corners) {
        return buildWithCfg<EditerMovableTileCfg>(moveSpeed, corners);
    }

    /// Where a tile that goes back and forth along the cells stands after some moves. A track of one cell holds it.
    static std::optional<TilePoint> getNextTilePoint(const TilePoints& cells, int moveIndex, int speed);

    /// The first corner becomes the tile's own cell.
    void addTilePoint(TilePoint corner, const TilePoints& cells);
    /// Nothing for a speed below 1.
    void setMoveSpeed(int speed);
};

class EditerAnimalPathDataCfg : public AnimalPathDataCfg {
public:
    static EditerAnimalPathDataCfg* create() { return make<EditerAnimalPathDataCfg>(); }
    static EditerAnimalPathDataCfg* createWithCfg(const VTArray* corners) {
        return buildWithCfg<EditerAnimalPathDataCfg>(corners);
    }
};

}  // namespace plumvale
