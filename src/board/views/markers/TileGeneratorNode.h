#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

namespace plumvale {

using GeneratorTypes = std::vector<GeneratorType>;

/// The little machine that shows what an entrance drops.
class TileGeneratorNode : public Node {
public:
    /// Null for no types.
    static TileGeneratorNode* create(const GeneratorTypes& types) { return build<TileGeneratorNode>(types); }
    bool init(const GeneratorTypes& types);

    /// One turn of the propeller, unless it is turning already.
    void runSpawnAction();

private:
    Retained<Node> propeller_;
};

}  // namespace plumvale
