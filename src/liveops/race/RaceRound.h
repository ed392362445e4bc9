#pragma once

#include <functional>

#include "liveops/race/RaceCfg.h"
#include "liveops/race/RacePlayer.h"

namespace plumvale {

/// One round of a race: the player and four opponents, each trying to complete so many levels first.
class RaceRound : public Coded<TrackedRecord> {
public:
    static constexpr int kPlayerTrack = 1;

    /// The most levels that a round of any race asks for.
    static int mostGoalLevels();
    static bool isRaceType(RaceType type) { return type == RaceType::Boat || type == RaceType::Balloon; }
    static constexpr int kTrackCount = 5;

    RaceRound() = default;
    explicit RaceRound(VTCoder* coder) { initWithCoder(coder); }
    /// The event's wins and losses so far set the strength of the opponents.
    RaceRound(RaceRoundCfg* cfg, int winNum, int loseNum);

    RaceType getType() const { return type_; }
    int getRoundID() const { return roundID_; }
    int getGoalLevels() const { return goalLevels_; }
    /// Null if the configuration has no such round.
    RaceRoundCfg* getRaceRoundCfg() const;

    /// Once the player has finished, or others hold all the places that win.
    bool isFinished() const;
    bool isWin() const;
    bool hasRewardToClaim() const { return !isClaimedRewards_ && isWin(); }
    void rewardClaimed() { assign(isClaimedRewards_, true); }

    /// By track.
    const std::map<int, Retained<RacePlayer>>& getRacePlayers() const { return racePlayers_; }
    RacePlayer* getRacePlayer(int trackID) const;
    RacePlayer* getRacePlayerYou() const { return getRacePlayer(kPlayerTrack); }
    RacePlayer* getRacePlayerRanking(int ranking) const { return findPlayer(&RacePlayer::getRanking, ranking); }
    RacePlayer* getRacePlayerRankingDisplayAlert(int ranking) const {
        return findPlayer(&RacePlayer::getRankingDisplayAlert, ranking);
    }
    std::vector<RacePlayer*> getRankingPlayers() const;

    // What the race dialog has yet to show.
    bool isSynedAlert() const;
    bool isRankingBoxDisplayChanged() const;
    bool hasNewPlayerFinishedAlert() const;

    /// Both move the racers who have not finished, and rank them again.
    void levelEnded(bool failed, bool force);
    void checkLevelProgress();

private:
    using Racers = std::vector<RacePlayer*>;

    static constexpr int kDefaultGoalLevels = 10;

    void code(Fields& fields) override;
    void holdToTheRoundsGoal(Fields& fields);
    std::vector<TrackedRecord*> trackedParts() const override;

    void initPlayers(int winNum, int loseNum);
    RacePlayer* addPlayer(RacePlayer::PlayerType playerType, int track);
    Racers racers() const;
    RacePlayer* findPlayer(int (RacePlayer::*ranking)() const, int wanted) const;
    int winningPlaces() const;
    void advance(const std::function<bool(RacePlayer&)>& step);
    static Racers randomPlayers(Racers players);
    static void checkPlayerRankings(Racers& players, int first);

    RaceType type_ = RaceType::Boat;
    int roundID_ = 1;
    int goalLevels_ = kDefaultGoalLevels;
    Retained<RaceRoundCfg> raceRoundCfg_;
    bool isClaimedRewards_ = false;
    std::map<int, Retained<RacePlayer>> racePlayers_;
};

}  // namespace plumvale
