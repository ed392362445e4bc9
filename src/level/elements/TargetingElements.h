#pragma once

#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "level/elements/ElementData.h"

namespace plumvale {

// The kinds that throw something at cells of the designer's choice. `createWithCfg` gives null for null.

/// An element with one list of target cells.
class TargetingData : public ElementData {
public:
    const TilePoints& getTargetPoints() const { return targetPoints_; }
    /// Lets a target follow a moving tile, unless the new cell is a target already.
    void updateTargetPoint(int fromRow, int fromCol, int toRow, int toCol) {
        movePoint(targetPoints_, {fromRow, fromCol}, {toRow, toCol});
    }

protected:
    /// Takes the place, the value and the targets.
    bool initTargeting(const TargetingDataCfg* cfg, ElementType type);

private:
    TilePoints targetPoints_;
};

/// A pinata, which bursts into candy.
class PinataData : public TargetingData {
public:
    static PinataData* create(int row, int col) { return build<PinataData>(row, col, ElementType::Pinata); }
    static PinataData* createWithCfg(const PinataDataCfg* cfg);
    bool initWithCfg(const PinataDataCfg* cfg);

    static constexpr int getTargetCount() { return 3; }
};

/// An element that throws a set number of things each time it goes off.
class ThrowerData : public TargetingData {
public:
    int getSpawnCount() const { return spawnCount_; }
    void setSpawnCount(int count) { spawnCount_ = count; }

protected:
    bool initThrower(const ThrowerDataCfg* cfg, ElementType type);

private:
    int spawnCount_ = 1;
};

/// A paint bucket, which gives pieces its own colour.
class PaintData : public ThrowerData {
public:
    PaintData() { setSpawnCount(PaintDataCfg::kDefaultSpawnCount); }
    static PaintData* create(int row, int col) { return build<PaintData>(row, col, ElementType::Paint); }
    static PaintData* createWithCfg(const PaintDataCfg* cfg);
    bool initWithCfg(const PaintDataCfg* cfg);
};

/// A popper, which throws popcorn.
class PopperData : public ThrowerData {
public:
    static PopperData* create(int row, int col) { return build<PopperData>(row, col, ElementType::Popper); }
    static PopperData* createWithCfg(const PopperDataCfg* cfg);
    bool initWithCfg(const PopperDataCfg* cfg) { return initThrower(cfg, ElementType::Popper); }
};

/// A mystery box, which hands out rewards drawn by weight.
class MysteryBoxData : public TargetingData {
public:
    static MysteryBoxData* createWithCfg(const MysteryBoxDataCfg* cfg);
    bool initWithCfg(const MysteryBoxDataCfg* cfg);

    int getTargetCount() const { return targetCount_; }
    const MysteryBoxRewards& getRewardWeights() const { return rewardWeights_; }
    // 0 for a reward that it does not hold.
    int getRewardWeight(MysteryBoxRewardType type) const;
    int getRewardValue(MysteryBoxRewardType type) const;
    /// An unseeded draw; `None` when no reward has a weight.
    MysteryBoxRewardType getRandomRewardType() const;

private:
    int targetCount_ = 1;
    MysteryBoxRewards rewardWeights_;
    MysteryBoxRewards rewardValues_;
};

/// A drink spawner: hits charge it, and each full charge sends out its next drink.
class DrinkSpawnData : public ElementData {
public:
    static constexpr int kFullCharge = 4;

    static DrinkSpawnData* createWithCfg(const DrinkSpawnDataCfg* cfg);
    bool initWithCfg(const DrinkSpawnDataCfg* cfg);

    /// The drinks that it still holds.
    int getDrinkCount() const { return std::max(0, drinkCount_ - currentDrink_ + 1); }
    int getChargeIndex() const { return chargeIndex_; }
    void addChargeIndex() { chargeIndex_ = std::min(chargeIndex_ + 1, kFullCharge); }
    void didSpawnDrink();

    /// Of the next drink.
    const TilePoints& getTargetPoints() const { return targets_.listOrDefault(currentDrink_); }
    const TilePoints& getTargetPoints(int drink) const { return targets_.listOrDefault(drink); }
    const TilePoints& getDefaultTargetPoints() const { return targets_.lists.front(); }
    void updateTargetPoint(int fromRow, int fromCol, int toRow, int toCol);

private:
    DrinkTargets targets_;
    int drinkCount_ = 1;
    int currentDrink_ = 1;
    int chargeIndex_ = 0;
};

}  // namespace plumvale
