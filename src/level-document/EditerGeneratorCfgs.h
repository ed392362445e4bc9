#pragma once

#include "level/config/CfgText.h"
#include "level/config/TileGeneratorCfg.h"

namespace plumvale {

// The editor's forms of the rules that say what comes in through the entrances.

class EditerGeneratorCfg : public GeneratorCfg {
public:
    /// With each number brought into its range.
    static EditerGeneratorCfg* create(GeneratorType type, int weight, int maxCount, int value, int spawnCount) {
        return build<EditerGeneratorCfg>(type, weight, maxCount, value, spawnCount);
    }
    static EditerGeneratorCfg* createWithCfg(const VTDictionary* cfg) { return buildWithCfg<EditerGeneratorCfg>(cfg); }
    EditerGeneratorCfg* clone() const;

    // As they are given: the tile generator's setters keep them in range.
    void setGeneratorWeight(int weight) { weight_ = weight; }
    void setGeneratorMaxCount(int count) { maxCount_ = count; }
    void setGeneratorValue(int value) { value_ = value; }
    void setGeneratorSpawnCount(int count) { spawnCount_ = count; }

    /// Choosing a direction after "any direction" leaves that one alone. A direction may be listed twice.
    void addDirection(DirectionType direction);
    /// Every direction: each new piece takes one at random.
    void setRandomDirection();
    void removeDirection(DirectionType direction);
};

class EditerTileGeneratorCfg : public TileGeneratorCfg {
public:
    /// The most kinds that one generator drops.
    static constexpr int kMaxGeneratorCount = 3;

    static EditerTileGeneratorCfg* create() { return make<EditerTileGeneratorCfg>(); }
    /// A copy of everything but the id.
    static EditerTileGeneratorCfg* create(const EditerTileGeneratorCfg* other) {
        return build<EditerTileGeneratorCfg>(other);
    }
    bool init(const EditerTileGeneratorCfg* other);
    static EditerTileGeneratorCfg* createWithCfg(const VTDictionary* cfg) {
        return buildWithCfg<EditerTileGeneratorCfg>(cfg);
    }

    void setGeneratorID(int generatorID) { generatorID_ = generatorID; }
    void setVisable(bool visible) { visible_ = visible; }
    /// A weight below 0 is 0.
    void setColorSpawnWeight(ColorValue color, int weight) { colorWeights_[color] = std::max(weight, 0); }
    void removeColorSpawnWeight(ColorValue color) { colorWeights_.erase(color); }

    /// A kind with no chance yet, while there is room for one.
    void addNewGenerator(GeneratorType type);
    void deleteGenerator(GeneratorType type);
    /// The first kind of the type.
    EditerGeneratorCfg* getGeneratorCfg(GeneratorType type) const;
    // These set every kind of the type, kept in range.
    void setGeneratorWeight(GeneratorType type, int weight);
    void setGeneratorMaxCount(GeneratorType type, int count);
    void setGeneratorValue(GeneratorType type, int value);
    void setGeneratorSpawnCount(GeneratorType type, int count);

    void addInitialElements(ElementDataCfg* element);
    /// That very record, not one that reads the same.
    void deleteInitialElements(const ElementDataCfg* element);

protected:
    GeneratorCfg* createGeneratorCfg(GeneratorType type, int weight, int maxCount, int value, int spawnCount) override;
    GeneratorCfg* createGeneratorCfg(const VTDictionary* cfg) override;

private:
    void forEachOfType(GeneratorType type, auto change);
};

}  // namespace plumvale
