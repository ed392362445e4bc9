#pragma once

#include "board/views/TileNode.h"
#include "board/views/markers/TileGeneratorNode.h"

// The signs at a cell's edges that show where pieces come and go. All turn with the cell's gravity.

namespace engine {
class ParticleEmitter;
}

namespace plumvale {

class TileDataCfg;
class TileGenerator;
class TileGeneratorCfg;

/// Draws any of the signs; each marker picks its own.
class TileMarker : public TileNode {
public:
    /// Nothing without a generator.
    void runGeneratorSpawnAction();

protected:
    void addGenerator(const GeneratorTypes& types);
    void addPortal(PortalType type);
    void addExitArrows();

private:
    Retained<TileGeneratorNode> generator_;
};

/// An entrance with a visible generator.
class TileEnterNode : public TileMarker {
public:
    /// Null for no types.
    static TileEnterNode* create(int row, int col, GravityType gravity, const GeneratorTypes& types) {
        return build<TileEnterNode>(row, col, gravity, types);
    }
    bool init(int row, int col, GravityType gravity, const GeneratorTypes& types);
};

/// Where drinks leave the board.
class TileExitNode : public TileMarker {
public:
    static TileExitNode* create(int row, int col, GravityType gravity) {
        return build<TileExitNode>(row, col, gravity);
    }
    bool init(int row, int col, GravityType gravity);
};

/// One end of a portal: pieces enter it below their cell, and exit from it above.
class PortalNode : public TileMarker {
public:
    static PortalNode* create(int row, int col, GravityType gravity, PortalType type) {
        return build<PortalNode>(row, col, gravity, type);
    }
    bool init(int row, int col, GravityType gravity, PortalType type);

    PortalType getPortalType() const { return type_; }

private:
    PortalType type_ = PortalType::Exit;
};

/// The sparks at one end of a portal. A poor device goes without.
class PortalParticle : public TileNode {
public:
    static PortalParticle* create(int row, int col, GravityType gravity, PortalType type) {
        return build<PortalParticle>(row, col, gravity, type);
    }
    bool init(int row, int col, GravityType gravity, PortalType type);

    PortalType getPortalType() const { return type_; }
    /// The sparks in the air live on.
    void dismissParticle();

private:
    PortalType type_ = PortalType::Exit;
    Retained<ParticleEmitter> sparks_;
};

/// All the signs of one cell in one node, for the level editor.
class TileFeatureNode : public TileMarker {
public:
    /// Null when the tile has nothing to show. The generator may be null.
    static TileFeatureNode* create(const TileDataCfg* tile, const TileGenerator* generator);
    static TileFeatureNode* create(const TileDataCfg* tile, const TileGeneratorCfg* generator);
    bool init(const TileDataCfg* tile, const GeneratorTypes& types);
};

}  // namespace plumvale
