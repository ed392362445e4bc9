#pragma once

#include <vector>

#include "level/grid/Directions.h"

namespace plumvale {

/// One kind of element that a tile generator may drop, with its chance and its limits.
class GeneratorCfg : public Object {
public:
    static constexpr int kMaxWeight = 100;
    /// What a firecracker without a list of directions chooses from.
    static constexpr std::array kAllDirections = {
        DirectionType::Up,     DirectionType::Right,   DirectionType::Down,     DirectionType::Left,
        DirectionType::UpLeft, DirectionType::UpRight, DirectionType::DownLeft, DirectionType::DownRight};

    static GeneratorCfg* create(GeneratorType type, int weight, int maxCount, int value, int spawnCount);
    static GeneratorCfg* createWithCfg(const VTDictionary* cfg);
    /// Brings each number into its range.
    bool init(GeneratorType type, int weight, int maxCount, int value, int spawnCount);
    bool initWithCfg(const VTDictionary* cfg);
    VTDictionary* getCfgInfo() const;

    /// The greatest value that an element of the type can be dropped with.
    static int getMaxValue(GeneratorType type);

    GeneratorType getType() const { return type_; }
    /// The chance in percent that it is chosen when its turn comes.
    int getWeight() const { return weight_; }
    /// The most on the board at once; 0 for no limit.
    int getMaxCount() const { return maxCount_; }
    /// The stages, lock layers, moves or pips of what it drops.
    int getValue() const { return value_; }
    /// The most in one play; 0 for no limit.
    int getSpawnCount() const { return spawnCount_; }
    /// Kinds take their turns in ascending priority.
    int getPriority() const;
    const std::vector<DirectionType>& getDirectionTypes() const { return directionTypes_; }
    /// One of the directions, by an unseeded draw; up when there are none.
    DirectionType getDirectionType() const;

protected:
    GeneratorType type_ = GeneratorType::Drink;
    int weight_ = 0;
    int maxCount_ = 0;
    int value_ = 1;
    int spawnCount_ = 0;
    std::vector<DirectionType> directionTypes_;
};

inline bool sortGeneratorCfg(const GeneratorCfg* a, const GeneratorCfg* b) {
    return a->getPriority() < b->getPriority();
}

}  // namespace plumvale
