/*
 * Fills the records of elements that aim at chosen cells, and keeps the drink spawner's progress.
 * Kinds with a single target list go through `initTargeting`, paint and popper by way of
 * `initThrower`; the drink spawner has a list per drink and sets itself up.
 */
#include "level/elements/TargetingElements.h"

#include "level/rules/Weights.h"

namespace plumvale {

bool TargetingData::initTargeting(const TargetingDataCfg* cfg, ElementType type) {
    if (!cfg) return false;
    setElementValue(cfg->getElementValue());
    targetPoints_ = cfg->getTargetPoints();
    return init(cfg->getRow(), cfg->getCol(), type);
}

PinataData* PinataData::createWithCfg(const PinataDataCfg* cfg) {
    return buildWithCfg<PinataData>(cfg);
}

bool PinataData::initWithCfg(const PinataDataCfg* cfg) {
    if (!initTargeting(cfg, ElementType::Pinata)) return false;
    // Dereferences `cfg`, so it has to follow `initTargeting`, which turns null away.
    copyValueAndLock(*cfg);
    return true;
}

bool ThrowerData::initThrower(const ThrowerDataCfg* cfg, ElementType type) {
    if (!initTargeting(cfg, type)) return false;
    copyValueAndLock(*cfg);
    spawnCount_ = cfg->getSpawnCount();
    return true;
}

PaintData* PaintData::createWithCfg(const PaintDataCfg* cfg) {
    return buildWithCfg<PaintData>(cfg);
}

bool PaintData::initWithCfg(const PaintDataCfg* cfg) {
    if (!initThrower(cfg, ElementType::Paint)) return false;
    setColorValue(cfg->getColorValue());
    return true;
}

PopperData* PopperData::createWithCfg(const PopperDataCfg* cfg) {
    return buildWithCfg<PopperData>(cfg);
}

MysteryBoxData* MysteryBoxData::createWithCfg(const MysteryBoxDataCfg* cfg) {
    return buildWithCfg<MysteryBoxData>(cfg);
}

bool MysteryBoxData::initWithCfg(const MysteryBoxDataCfg* cfg) {
    if (!initTargeting(cfg, ElementType::MysteryBox)) return false;
    targetCount_ = cfg->getTargetCount();
    rewardWeights_ = cfg->getRewardWeights();
    rewardValues_ = cfg->getRewardValues();
    return true;
}

int MysteryBoxData::getRewardWeight(MysteryBoxRewardType type) const {
    return numberFor(rewardWeights_, type);
}

int MysteryBoxData::getRewardValue(MysteryBoxRewardType type) const {
    return numberFor(rewardValues_, type);
}

MysteryBoxRewardType MysteryBoxData::getRandomRewardType() const {
    // The weights stay as they are, so the same reward can be drawn again. Its amount comes
    // separately from `getRewardValue`.
    return drawByWeight(rewardWeights_, Random::shared(), MysteryBoxRewardType::None);
}

DrinkSpawnData* DrinkSpawnData::createWithCfg(const DrinkSpawnDataCfg* cfg) {
    return buildWithCfg<DrinkSpawnData>(cfg);
}

bool DrinkSpawnData::initWithCfg(const DrinkSpawnDataCfg* cfg) {
    if (!cfg) return false;
    targets_ = cfg->getTargets();
    drinkCount_ = cfg->getDrinkCount();
    return init(cfg->getRow(), cfg->getCol(), ElementType::DrinkSpawner);
}

// Moves `getTargetPoints()` on to the next drink's list. With 3 drinks, `currentDrink_` goes from
// 1 to 4 over three calls while `getDrinkCount` falls 3, 2, 1, 0.
void DrinkSpawnData::didSpawnDrink() {
    chargeIndex_ = 0;
    ++currentDrink_;
}

void DrinkSpawnData::updateTargetPoint(int fromRow, int fromCol, int toRow, int toCol) {
    // List 0 is the default one and drinks count from 1, hence `<=`: 2 drinks visit lists 0, 1 and
    // 2. Lists of drinks already sent are updated too.
    for (int index = 0; index <= drinkCount_ && DrinkTargets::hasList(index); ++index) {
        movePoint(targets_.lists[index], {fromRow, fromCol}, {toRow, toCol});
    }
}

}  // namespace plumvale
