/*
 * Keeps a mystery box's possible rewards in two maps with the reward type as key, one for weights
 * and one for values, and draws a type at random by weight. Reading fills both maps from one list
 * of dictionaries, and writing joins them again by type.
 */
#include "level/config/kinds/MysteryBoxDataCfg.h"

#include "core/values/VTDictionary.h"
#include "level/rules/Weights.h"

namespace plumvale {

MysteryBoxDataCfg* MysteryBoxDataCfg::clone() const {
    MysteryBoxDataCfg* twin = create(getRow(), getCol());
    twin->copyValueAndLock(*this);
    twin->setColorValue(getColorValue());
    twin->setEffectType(getEffectType());
    // The setters clamp while copying: a weight of -5 that came from a file becomes 0 in the twin,
    // and a value of 0 becomes 1.
    for (const auto& [type, weight] : rewardWeights_) twin->setRewardWeight(type, weight);
    for (const auto& [type, value] : rewardValues_) twin->setRewardValue(type, value);
    twin->targetCount_ = targetCount_;
    return twin;
}

int MysteryBoxDataCfg::getRewardWeight(MysteryBoxRewardType type) const {
    return numberFor(rewardWeights_, type);
}

int MysteryBoxDataCfg::getRewardValue(MysteryBoxRewardType type) const {
    return numberFor(rewardValues_, type, 1);
}

MysteryBoxRewardType MysteryBoxDataCfg::getRandomRewardType() const {
    return drawByWeight(rewardWeights_, Random::shared(), MysteryBoxRewardType::None);
}

// Adds to the maps and the targets without clearing them, so a reward type set before the call
// keeps its numbers.
void MysteryBoxDataCfg::readInfo(const VTDictionary& info) {
    targetCount_ = info.tryToGetIntValue(kMysteryBoxInfoKey_TargetCount, 1);
    default_ = info.tryToGetBoolValue(kMysteryBoxInfoKey_Default);
    readTargets(info, kMysteryBoxInfoKey_TargetPoints);

    for (const VTDictionary* reward : dictionariesIn(info.tryToGetArrayValue(kMysteryBoxInfoKey_Rewards))) {
        const MysteryBoxRewardType type{reward->tryToGetIntValue(kMysteryBoxInfoKey_Type)};
        if (type == MysteryBoxRewardType::None) continue;
        // The first reward of a type wins.
        rewardWeights_.emplace(type, reward->tryToGetIntValue(kMysteryBoxInfoKey_Weight));
        rewardValues_.emplace(type, reward->tryToGetIntValue(kMysteryBoxInfoKey_Value, 1));
    }
}

void MysteryBoxDataCfg::writeInfo(VTDictionary& info, TilePoint origin) const {
    info.setValueForKey(targetCount_, kMysteryBoxInfoKey_TargetCount);
    writeTargets(info, kMysteryBoxInfoKey_TargetPoints, origin);
    if (default_) info.setValueForKey(true, kMysteryBoxInfoKey_Default);

    VTArray* rewards = VTArray::create();
    for (const auto& [type, weight] : rewardWeights_) {
        // A reward with weight 0 is left out together with its value, so neither comes back when
        // the file is read.
        if (weight < 1) continue;
        VTDictionary* reward = VTDictionary::create();
        reward->setValueForKey(type, kMysteryBoxInfoKey_Type);
        reward->setValueForKey(weight, kMysteryBoxInfoKey_Weight);
        // Goes through the getter because a type may have a weight and no entry in rewardValues_;
        // it is then written with value 1.
        reward->setValueForKey(getRewardValue(type), kMysteryBoxInfoKey_Value);
        rewards->add(reward);
    }
    if (!rewards->empty()) info.setObjectForKey(rewards, kMysteryBoxInfoKey_Rewards);
}

}  // namespace plumvale
