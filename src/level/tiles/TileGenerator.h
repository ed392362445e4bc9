#pragma once

#include <deque>
#include <map>

#include "level/config/TileGeneratorCfg.h"
#include "level/elements/ElementData.h"

namespace plumvale {

/// A generator in play: its configuration, the fixed pieces that it still has to drop, and what it has dropped.
class TileGenerator : public Object {
public:
    static TileGenerator* createWithCfg(const TileGeneratorCfg* cfg);
    bool initWithCfg(const TileGeneratorCfg* cfg);

    int getGeneratorID() const { return cfg_->getGeneratorID(); }
    bool isVisible() const { return cfg_->isVisible(); }
    const ColorWeights& getColorWeights() const { return cfg_->getColorWeights(); }
    int getColorSpawnWeight(ColorValue color) const { return cfg_->getColorSpawnWeight(color); }
    std::vector<GeneratorType> getGeneratorTypes() const { return cfg_->getGeneratorTypes(); }
    int getGeneratorWeight(GeneratorType type) const { return cfg_->getGeneratorWeight(type); }
    int getGeneratorMaxCount(GeneratorType type) const { return cfg_->getGeneratorMaxCount(type); }
    int getGeneratorValue(GeneratorType type) const { return cfg_->getGeneratorValue(type); }
    int getGeneratorSpawnCount(GeneratorType type) const { return cfg_->getGeneratorSpawnCount(type); }
    DirectionType getGeneratorDirection(GeneratorType type) const { return cfg_->getGeneratorDirection(type); }

    /// Takes the next fixed piece out of the queue; null when there is none left.
    ElementData* getInitialElement();
    /// By weight, from the level's seeded source; `None` when no colour has a weight.
    ColorValue getRandomColorValue() const;

    /// How many of the type it has dropped in this play.
    int getSpawnCount(GeneratorType type) const;
    void addSpawnCount(GeneratorType type, int count) { spawnCounts_[type] += count; }

private:
    Retained<const TileGeneratorCfg> cfg_ = make<TileGeneratorCfg>();
    std::deque<Retained<ElementData>> initialElements_;
    std::map<GeneratorType, int> spawnCounts_;
};

}  // namespace plumvale
