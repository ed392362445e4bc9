#pragma once

#include <map>

#include "level/config/kinds/TargetingCfgs.h"

namespace plumvale {

using MysteryBoxRewards = std::map<MysteryBoxRewardType, int>;

/// A mystery box: the rewards that it may hold, how many it gives and where they land.
class MysteryBoxDataCfg : public ElementKindCfg<MysteryBoxDataCfg, ElementType::MysteryBox, TargetingDataCfg> {
public:
    static constexpr char kMysteryBoxInfoKey_TargetCount[] = "1";
    static constexpr char kMysteryBoxInfoKey_Rewards[] = "2";
    static constexpr char kMysteryBoxInfoKey_TargetPoints[] = "3";
    // The keys of each reward in the list under kMysteryBoxInfoKey_Rewards.
    static constexpr char kMysteryBoxInfoKey_Type[] = "4";
    static constexpr char kMysteryBoxInfoKey_Weight[] = "5";
    static constexpr char kMysteryBoxInfoKey_Value[] = "6";
    static constexpr char kMysteryBoxInfoKey_Default[] = "7";

    /// A box with the same look, rewards and target count; it has no targets and is not the default.
    MysteryBoxDataCfg* clone() const override;

    int getTargetCount() const { return targetCount_; }
    void setTargetCount(int count) { targetCount_ = count; }

    const MysteryBoxRewards& getRewardWeights() const { return rewardWeights_; }
    const MysteryBoxRewards& getRewardValues() const { return rewardValues_; }
    int getRewardWeight(MysteryBoxRewardType type) const;
    /// 1 for a type without a value.
    int getRewardValue(MysteryBoxRewardType type) const;
    void setRewardWeight(MysteryBoxRewardType type, int weight) { rewardWeights_[type] = std::max(weight, 0); }
    void setRewardValue(MysteryBoxRewardType type, int value) { rewardValues_[type] = std::max(value, 1); }
    /// `None` when no reward has a weight.
    MysteryBoxRewardType getRandomRewardType() const;

    /// The editor copies the level's default box for each new one.
    bool isDefaultCfg() const { return default_; }
    void setDefaultCfg(bool isDefault) { default_ = isDefault; }

protected:
    void readInfo(const VTDictionary& info) override;
    void writeInfo(VTDictionary& info, TilePoint origin) const override;

private:
    MysteryBoxRewards rewardWeights_;
    MysteryBoxRewards rewardValues_;
    int targetCount_ = 1;
    bool default_ = false;
};

}  // namespace plumvale
