#pragma once

#include <array>

#include "level/config/kinds/ElementKindCfg.h"

namespace plumvale {

/// Where a spawner's drinks land: list 0 is the default, lists 1 to 5 belong to its first five drinks.
struct DrinkTargets {
    static constexpr int kListCount = 6;

    static bool hasList(int index) { return index >= 0 && index < kListCount; }
    const TilePoints& listOrDefault(int index) const { return lists[hasList(index) ? index : 0]; }

    std::array<TilePoints, kListCount> lists;
};

/// A drink spawner: how many drinks it holds and where each lands.
class DrinkSpawnDataCfg : public ElementKindCfg<DrinkSpawnDataCfg, ElementType::DrinkSpawner> {
public:
    static constexpr char kDrinkSpawnInfoKey_DrinkCount[] = "1";
    static constexpr char kDrinkSpawnInfoKey_TargetPoints[] = "2";

    int getDrinkCount() const { return drinkCount_; }
    void setDrinkCount(int count) { drinkCount_ = count; }

    const DrinkTargets& getTargets() const { return targets_; }
    const TilePoints& getTargetPoints(int index) const { return targets_.listOrDefault(index); }
    // These do nothing for an index without a list.
    bool addTargetPoint(TilePoint point, int index);
    bool deleteTargetPoint(TilePoint point, int index);
    void clearTargetPoints(int index);

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;

private:
    DrinkTargets targets_;
    int drinkCount_ = 1;
};

}  // namespace plumvale
