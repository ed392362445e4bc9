#pragma once

#include "liveops/FeatureIds.h"
#include "liveops/Reward.h"
#include "liveops/common/EventWeek.h"

namespace plumvale {

/// What one place in one round pays.
class RaceBoxCfg : public Object {
public:
    /// The rewards are written "type_count;type_count".
    RaceBoxCfg(RaceType type, int roundID, int ranking, std::string_view rewards);

    RaceType getType() const { return type_; }
    int getRoundID() const { return roundID_; }
    int getRanking() const { return ranking_; }
    /// In order of type.
    const RewardList& getRewards() const { return rewards_; }
    /// For developers' dumps.
    std::string getRewardsInfo() const;

private:
    RaceType type_;
    int roundID_;
    int ranking_;
    RewardList rewards_;
};

/// One round: the levels to complete, and the boxes of the first places.
class RaceRoundCfg : public Object {
public:
    static constexpr int kRewardPlaces = 3;

    RaceRoundCfg(RaceType type, const VTDictionary* cfg);

    RaceType getType() const { return type_; }
    int getRoundID() const { return roundID_; }
    int getLevels() const { return levels_; }
    /// Null for a place that pays nothing.
    RaceBoxCfg* getRewardBox(int ranking) const;

private:
    RaceType type_;
    int roundID_;
    int levels_;
    std::map<int, Retained<RaceBoxCfg>> rewardBoxes_;
};

/// The rounds of one kind of race. The look-ups give null when there is no such round.
class RaceCfg : public Object {
public:
    static constexpr int kMaxRound = 3;
    static constexpr Weekday kEventStartDay = Weekday::Friday;
    static constexpr Weekday kEventEndDay = Weekday::Sunday;
    /// How many main levels must be left for a race to open.
    static constexpr int kEventMinLevels = 35;

    RaceCfg(RaceType type, const VTArray* rows);

    RaceType getType() const { return type_; }
    const std::vector<Retained<RaceRoundCfg>>& getRaceRoundCfgs() const { return rounds_; }
    RaceRoundCfg* getFirstRaceRoundCfg() const { return rounds_.empty() ? nullptr : rounds_.front().get(); }
    RaceRoundCfg* getRaceRoundCfg(int roundID) const;
    RaceRoundCfg* getNextRaceRoundCfg(const RaceRoundCfg* round) const;
    bool isFirstRaceRound(int roundID) const { return !rounds_.empty() && rounds_.front()->getRoundID() == roundID; }
    bool isLastRaceRound(int roundID) const { return !rounds_.empty() && rounds_.back()->getRoundID() == roundID; }

private:
    RaceType type_;
    std::vector<Retained<RaceRoundCfg>> rounds_;
};

}  // namespace plumvale
