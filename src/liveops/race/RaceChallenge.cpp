/*
 * Opens the weekend race, starts its rounds, passes level results on to them and pays for the
 * wins. checkActive opens an event, joinNextRace builds a round, and levelEnded and
 * checkLevelProgress move its racers. Those two leave the status alone: checkRaceStatus has to
 * follow them to turn a finished round into Won or Lost. A won round then waits for claimReward,
 * which sets Open or Over, before joinNextRace goes on. The round, the time window and the status
 * are kept together in one saved record.
 */
#include "liveops/race/RaceChallenge.h"

#include <algorithm>
#include <cmath>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/save/FileConfig.h"
#include "app/user/UserData.h"
#include "level/Level.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/modes/UnlimitedLevelsData.h"
#include "platform/analytics/TAEvents.h"
#include "platform/analytics/TAManager.h"

namespace plumvale {
namespace {

// Saved races are read back by these keys, so a changed or reused key would lose or mix up what
// players already have on file.
constexpr char kCoderKeyBoatJoinNum[] = "1";
constexpr char kCoderKeyBalloonJoinNum[] = "2";
constexpr char kCoderKeyRaceType[] = "3";
constexpr char kCoderKeyBeginDate[] = "4";
constexpr char kCoderKeyEndDate[] = "5";
constexpr char kCoderKeyStatus[] = "6";
constexpr char kCoderKeyWinNum[] = "7";
constexpr char kCoderKeyLoseNum[] = "8";
constexpr char kCoderKeyRaceRound[] = "9";
constexpr char kCoderKeyOpenLevelID[] = "10";
constexpr char kCoderKeyCanAutoShow[] = "11";

/// The next race is announced for this hour of Friday, though it opens from midnight.
constexpr int kAnnouncedOpeningHour = 8;

}  // namespace

RaceChallenge::RaceChallenge()
    : Coded(SaveFile{FileConfig::getRaceChallengeFilePath(), FileConfig::getRaceChallengeFilePathBackup()}) {}

double RaceChallenge::getEventStartTime() {
    return plumvale::getEventStartTime(RaceCfg::kEventStartDay, RaceCfg::kEventEndDay);
}

double RaceChallenge::getEventEndTime() {
    return plumvale::getEventEndTime(RaceCfg::kEventEndDay);
}

// The player must be past the unlock level, not just on it: level 80 is refused and 81 accepted.
// With 35 main levels left a race opens, with 34 it does not.
void RaceChallenge::checkActive() {
    // A race that a clock which ran ahead held there keeps the next away no longer than its own end would.
    if (isActive() || !(window_.hasEnded() || window_.hasRunAheadOfServer())) return;
    if (playerLevel() <= kRaceUnlockLevel || levelsLeft() < RaceCfg::kEventMinLevels) return;

    // A negative start means that no event is under way. A player with no race behind them still
    // gets one, which begins now and ends at the usual event end; others have to wait.
    const double start = getEventStartTime();
    const bool isFirstEvent = boatJoinNum_ <= 0 && balloonJoinNum_ <= 0;
    if (start < 0 && !isFirstEvent) return;
    // The race is set up before the report, which reads the new type and opening level from the
    // fields.
    activeNewRace(start < 0 ? deviceNow() : start, getEventEndTime(), nextRaceType());
    report(TARaceStatus::Opened);
}

// raceType_ still holds the last event's type here, which is what makes the two kinds alternate.
// Without an earlier race the choice is random.
RaceType RaceChallenge::nextRaceType() const {
    switch (raceType_) {
        case RaceType::Boat: return RaceType::Balloon;
        case RaceType::Balloon: return RaceType::Boat;
        default: return VTRandom::randomBool() ? RaceType::Boat : RaceType::Balloon;
    }
}

// Clears what the last event left behind. The old round has to go, because joinNextRace would
// otherwise carry on from it instead of starting with the first. The join counts stay, since
// checkActive uses them to recognise a first event.
void RaceChallenge::activeNewRace(double beginDate, double endDate, RaceType type) {
    raceType_ = type;
    if (type == RaceType::Boat) ++boatJoinNum_;
    if (type == RaceType::Balloon) ++balloonJoinNum_;
    window_.open(beginDate, endDate);
    winNum_ = loseNum_ = 0;
    raceRound_ = nullptr;
    openLevelID_ = playerLevel();
    autoShow_ = true;
    dataChanged();
    saveStatus(RaceStatus::Open);
}

// Also lets the window follow the clock and saves when that changed it, so asking can write the
// file. This is why isExpired and the other callers are not const.
bool RaceChallenge::isActive() {
    if (status_ == RaceStatus::Over || raceType_ == RaceType::None || !window_.isSet()) return false;
    if (window_.followClock()) {
        dataChanged();
        save();
    }
    return true;
}

// Gives 0 if no window was ever set. Thursday's end is Friday's midnight, and the announced hour
// is added to it: on Thursday at 22:00 that makes 2 + 8 hours, or 36000 seconds.
int RaceChallenge::getNextOpenRemainSeconds() const {
    if (window_.end <= 0) return 0;
    const double friday = plumvale::getEventEndTime(Weekday::Thursday);
    return wholeSeconds(friday - std::floor(deviceNow())) + kAnnouncedOpeningHour * kSecondsPerHour;
}

RaceCfg* RaceChallenge::getRaceCfg() const {
    return DataConfig::shareInstance()->getRaceCfg(raceType_);
}

// After a win is claimed, raceRound_ still holds the won round, so the next number is shown: round
// 1 won and claimed gives 2. The clamp keeps a won round 3 at 3. A lost round keeps its number, as
// it is the one to race again.
int RaceChallenge::displayRoundID() const {
    if (!raceRound_ || status_ == RaceStatus::None) return 1;
    const bool isPastRound = status_ != RaceStatus::Racing && status_ != RaceStatus::Won && raceRound_->isWin();
    return std::clamp(raceRound_->getRoundID() + (isPastRound ? 1 : 0), 1, RaceCfg::kMaxRound);
}

// An unclaimed win blocks the start through the status Won, not through the round's result, so
// checkRaceStatus must have run before this is called.
void RaceChallenge::joinNextRace() {
    if (isExpired() || status_ == RaceStatus::Won || (raceRound_ && !raceRound_->isFinished())) return;

    const RaceCfg* cfg = getRaceCfg();
    if (!raceRound_) {
        RaceRoundCfg* first = cfg ? cfg->getFirstRaceRoundCfg() : nullptr;
        if (first) startRound(first, TARaceStatus::RoundStarted);
    } else if (raceRound_->isWin()) {
        if (!cfg || isLastRaceRound(raceRound_)) return;
        // The count goes up before startRound, which hands both counts to the new round to choose
        // its opponents. The same holds for a loss below.
        ++winNum_;
        startRound(cfg->getNextRaceRoundCfg(raceRound_->getRaceRoundCfg()), TARaceStatus::RoundStarted);
    } else {
        ++loseNum_;
        startRound(raceRound_->getRaceRoundCfg(), TARaceStatus::RoundRetried);
    }
    saveStatus(RaceStatus::Racing);
}

void RaceChallenge::startRound(RaceRoundCfg* cfg, TARaceStatus reportAs) {
    raceRound_ = make<RaceRound>(cfg, winNum_, loseNum_);
    report(reportAs, raceRound_->getRoundID());
}

bool RaceChallenge::isInRaceRound() {
    return isActive() && raceRound_ && status_ == RaceStatus::Racing && !raceRound_->isFinished();
}

bool RaceChallenge::isRaceLevelEnabled(const Level* level) const {
    return level && isRaceLevelEnabled(level->getLevelType(), level->getLevelID());
}

// A main or unlimited level counts only while it is the user's current one, so replaying an
// earlier level moves nobody. levelEnded does not ask this itself; the caller has to.
bool RaceChallenge::isRaceLevelEnabled(LevelType type, int levelID) const {
    UserData* user = DataManager::currentUser();
    switch (type) {
        case LevelType::Main: return levelID == user->getCurrentLevelID() && !user->isPassedAllLevels();
        case LevelType::Unlimited: return levelID == user->getUnlimitedLevelsData()->getCurrentLevelID();
        case LevelType::Challenge:
        case LevelType::DreamLadder: return false;
    }
    return true;
}

void RaceChallenge::levelEnded(bool failed, bool force) {
    if (!raceRound_) return;
    raceRound_->levelEnded(failed, force);
    save();
}

void RaceChallenge::checkLevelProgress() {
    if (!raceRound_) return;
    raceRound_->checkLevelProgress();
    save();
}

// Acts once for a round: the status leaves Racing here, so a repeated call returns early and sends
// no second report.
void RaceChallenge::checkRaceStatus() {
    if (!raceRound_ || status_ != RaceStatus::Racing || !raceRound_->isFinished()) return;
    const bool won = raceRound_->isWin();
    assign(status_, won ? RaceStatus::Won : RaceStatus::Lost);
    autoShow_ = true;
    report(won ? TARaceStatus::RoundWon : TARaceStatus::RoundLost, raceRound_->getRoundID(), playerRanking());
}

void RaceChallenge::claimReward() {
    if (!raceRound_ || !raceRound_->isFinished() || status_ != RaceStatus::Won) return;

    // A place without a box pays nothing, but must not hold up this race and all later ones.
    const RaceRoundCfg* cfg = raceRound_->getRaceRoundCfg();
    const RaceBoxCfg* box = cfg ? cfg->getRewardBox(playerRanking()) : nullptr;
    if (box) DataManager::currentUser()->claimRewards(box->getRewards(), TACoinBonus::Race, false);

    // Leaving Won is what stops a second payment. Round 1 claimed during the event gives Open;
    // claimed after the event's end, it gives Over, as does the last round at any time.
    assign(status_, isExpired() || isLastRaceRound(raceRound_) ? RaceStatus::Over : RaceStatus::Open);
    DataManager::saveUserData();
    save();
}

// Also true when no event is active, which includes the time after the last claim, when the status
// is Over. A last round whose status is Won does not count as complete until it is claimed.
bool RaceChallenge::isAllRaceComplete() {
    return !isActive() ||
           (raceRound_ && raceRound_->isWin() && status_ != RaceStatus::Won && isLastRaceRound(raceRound_));
}

void RaceChallenge::didAutoShow() {
    assign(autoShow_, false);
    save();
}

// Needs a round; the callers check for one first. Places start at 1, so 0 means that the round has
// no record of the player.
int RaceChallenge::playerRanking() const {
    const RacePlayer* you = raceRound_->getRacePlayerYou();
    return you ? you->getRanking() : 0;
}

void RaceChallenge::saveStatus(RaceStatus status) {
    assign(status_, status);
    save();
}

void RaceChallenge::report(TARaceStatus status, int roundID, int ranking) const {
    TAManager::raceChallenge(TAEventRaceChallenge::create(raceType_, openLevelID_, status, roundID, ranking));
}

// The same list serves reading and writing. A race type outside the list falls back to None, with
// which isActive answers false.
void RaceChallenge::code(Fields& fields) {
    fields.count(kCoderKeyBoatJoinNum, boatJoinNum_, 0);
    fields.count(kCoderKeyBalloonJoinNum, balloonJoinNum_, 0);
    fields.known(kCoderKeyRaceType, raceType_, oneOf({RaceType::None, RaceType::Boat, RaceType::Balloon}),
                 RaceType::None, RaceType::None);
    window_.code(fields, kCoderKeyBeginDate, kCoderKeyEndDate);
    using enum RaceStatus;
    fields.known(kCoderKeyStatus, status_, oneOf({None, Open, Racing, Won, Lost, Over}), None, None);
    fields.count(kCoderKeyWinNum, winNum_, 0);
    fields.count(kCoderKeyLoseNum, loseNum_, 0);
    fields.record(kCoderKeyRaceRound, raceRound_);
    fields.count(kCoderKeyOpenLevelID, openLevelID_, 0);
    fields.flag(kCoderKeyCanAutoShow, autoShow_);
}

}  // namespace plumvale
