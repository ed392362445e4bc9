#pragma once

#include <map>

#include "level/config/ElementDataCfg.h"
#include "level/config/GeneratorCfg.h"

namespace plumvale {

using ColorWeights = std::map<ColorValue, int>;

/// What comes in through the entrance tiles that name one generator id.
class TileGeneratorCfg : public Object {
public:
    static TileGeneratorCfg* createWithCfg(const VTDictionary* cfg);
    bool initWithCfg(const VTDictionary* cfg);
    /// The dictionary that reads back as this generator, less its kinds of weight 0.
    VTDictionary* getCfgInfo() const;

    int getGeneratorID() const { return generatorID_; }
    /// The board shows a spawner over its tiles.
    bool isVisible() const { return visible_; }

    const ColorWeights& getColorWeights() const { return colorWeights_; }
    int getColorSpawnWeight(ColorValue color) const;
    /// An unseeded draw; play uses `TileGenerator::getRandomColorValue`.
    ColorValue getRandomColorValue() const;

    /// What it drops first, in order.
    const std::vector<Retained<ElementDataCfg>>& getInitialElementCfgs() const { return initialElementCfgs_; }

    /// In priority order.
    const std::vector<Retained<GeneratorCfg>>& getGeneratorCfgs() const { return generatorCfgs_; }
    std::vector<GeneratorType> getGeneratorTypes() const;
    // Of the first kind of that type; 0, or up, when there is none.
    int getGeneratorWeight(GeneratorType type) const { return numberOf(type, &GeneratorCfg::getWeight); }
    int getGeneratorMaxCount(GeneratorType type) const { return numberOf(type, &GeneratorCfg::getMaxCount); }
    int getGeneratorValue(GeneratorType type) const { return numberOf(type, &GeneratorCfg::getValue); }
    int getGeneratorSpawnCount(GeneratorType type) const { return numberOf(type, &GeneratorCfg::getSpawnCount); }
    DirectionType getGeneratorDirection(GeneratorType type) const;

protected:
    // The editor overrides these to get kinds that it can change.
    virtual GeneratorCfg* createGeneratorCfg(GeneratorType type, int weight, int maxCount, int value, int spawnCount);
    virtual GeneratorCfg* createGeneratorCfg(const VTDictionary* cfg);

    GeneratorCfg* findGeneratorCfg(GeneratorType type) const;

    int generatorID_ = 0;
    ColorWeights colorWeights_;
    std::vector<Retained<ElementDataCfg>> initialElementCfgs_;
    std::vector<Retained<GeneratorCfg>> generatorCfgs_;
    bool visible_ = false;

private:
    int numberOf(GeneratorType type, int (GeneratorCfg::*getter)() const) const;
    void readGenerators(const VTArray* generators);
    void readLegacyGenerators(const VTDictionary& cfg);
};

}  // namespace plumvale
