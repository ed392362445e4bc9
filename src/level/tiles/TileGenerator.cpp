/*
 * Feeds a generator's fixed pieces from a queue filled at set-up, draws random colours by weight
 * and keeps a tally of drops by type.
 */
#include "level/tiles/TileGenerator.h"

#include "level/config/CfgText.h"
#include "level/elements/ElementKinds.h"
#include "level/rules/ElementRandom.h"
#include "level/rules/Weights.h"

namespace plumvale {

TileGenerator* TileGenerator::createWithCfg(const TileGeneratorCfg* cfg) {
    return buildWithCfg<TileGenerator>(cfg);
}

bool TileGenerator::initWithCfg(const TileGeneratorCfg* cfg) {
    if (!cfg) return false;
    cfg_ = cfg;
    for (const ElementDataCfg* element : cfg->getInitialElementCfgs())
        initialElements_.push_back(createElementData(*element));
    return true;
}

ElementData* TileGenerator::getInitialElement() {
    if (initialElements_.empty()) return nullptr;
    // The queue's reference goes with `pop_front`, so the pool must hold the piece first or it
    // could be destroyed before the caller gets it.
    ElementData* element = initialElements_.front();
    ReleasePool::hold(element);
    initialElements_.pop_front();
    return element;
}

// With weights 1 and 3 the draw is from 1 to 4: 1 gives the first colour, 2 to 4 the second.
ColorValue TileGenerator::getRandomColorValue() const {
    return drawByWeight(getColorWeights(), ElementRandom::getInstance()->source(), ColorValue::None);
}

// A type not yet counted reads as 0, and no entry is added for it.
int TileGenerator::getSpawnCount(GeneratorType type) const {
    return numberFor(spawnCounts_, type);
}

}  // namespace plumvale
