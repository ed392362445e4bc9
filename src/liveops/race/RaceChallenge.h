#pragma once

#include "level/LevelTypes.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/race/RaceRound.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {

class Level;

constexpr int kRaceUnlockLevel = 80;

enum class RaceStatus {
    None = 0,
    Open = 1,  ///< Before the first round, or after a won round has been claimed.
    Racing = 2,
    Won = 3,  ///< The reward has not been claimed yet.
    Lost = 4,
    Over = 5,
};

/// The weekend race: up to three rounds against simulated opponents, in boats and in balloons by turns. A won round
/// pays and opens the next; a lost one may be raced again while the event lasts.
class RaceChallenge : public Coded<FileRecord> {
public:
    RaceChallenge();
    static RaceChallenge* create() { return loadRecord<RaceChallenge>(); }

    static double getEventStartTime();
    static double getEventEndTime();

    /// Opens an event if one is due. A player's first does not wait for the weekend.
    void checkActive();
    void activeNewRace(double beginDate, double endDate, RaceType type);
    /// An event stays active past its end, until `didFinished` or the last claim.
    bool isActive();
    int getRemainSeconds() { return isActive() ? window_.remainSeconds() : 0; }
    bool isExpired() { return getRemainSeconds() < 1; }
    /// Until Friday morning.
    int getNextOpenRemainSeconds() const;
    void didFinished() { saveStatus(RaceStatus::Over); }

    RaceType getRaceType() const { return raceType_; }
    RaceStatus getStatus() const { return status_; }
    RaceCfg* getRaceCfg() const;
    /// The current or last round; null before the first.
    RaceRound* getRaceRound() const { return raceRound_; }
    int displayRoundID() const;
    static bool isLastRaceRound(const RaceRound* round) { return !round || round->getRoundID() >= RaceCfg::kMaxRound; }

    /// Starts the first round, the one after a win, or a lost one again.
    void joinNextRace();
    bool isInRaceRound();
    /// Whether a result of this level counts for the race.
    bool isRaceLevelEnabled(const Level* level) const;
    bool isRaceLevelEnabled(LevelType type, int levelID) const;
    void levelCompleted(bool force) { levelEnded(false, force); }
    void levelFail(bool force) { levelEnded(true, force); }
    /// Lets the opponents catch up with the time that has passed.
    void checkLevelProgress();

    /// Turns a finished round into a win or a loss.
    void checkRaceStatus();
    /// Pays the box of the player's place, if there is one, and saves. A win can be claimed after the event's end.
    void claimReward();
    bool isAllRaceComplete();

    bool canAutoShow() const { return autoShow_; }
    void didAutoShow();

private:
    void code(Fields& fields) override;
    std::vector<TrackedRecord*> trackedParts() const override { return {raceRound_.get()}; }

    RaceType nextRaceType() const;
    void startRound(RaceRoundCfg* cfg, TARaceStatus reportAs);
    void levelEnded(bool failed, bool force);
    int playerRanking() const;
    void saveStatus(RaceStatus status);
    void report(TARaceStatus status, int roundID = 0, int ranking = 0) const;

    int boatJoinNum_ = 0;
    int balloonJoinNum_ = 0;
    RaceType raceType_ = RaceType::None;
    TimeWindow window_{ClockBack::RewindWeeks};
    RaceStatus status_ = RaceStatus::None;
    int winNum_ = 0;
    int loseNum_ = 0;
    Retained<RaceRound> raceRound_;
    int openLevelID_ = 0;
    bool autoShow_ = false;
};

}  // namespace plumvale
