/*
 * Moves one racer through a round: the player by real level results, an opponent by chance, at
 * rates that depend on its ability. The round calls levelEnded or checkLevelProgress, and both use
 * the last server time to find how many levels an opponent had time for. Results of either kind
 * end in doLevelEnded, which changes the height and sets the finished flag. Places are given by
 * the round, not here. The round must also set the goal again after a load, because it is not
 * saved with the racer.
 */
#include "liveops/race/RacePlayer.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/ProfileData.h"
#include "app/user/UserData.h"
#include "liveops/common/SavedDomains.h"
#include "liveops/common/TimeWindow.h"
#include "liveops/race/RaceCfg.h"
#include "liveops/race/RaceRound.h"

namespace plumvale {
namespace {

// goalLevels_ and lastPlayTime_ have no key. After a load the opponent therefore counts as rested.
constexpr char kCoderKeyRaceType[] = "0";
constexpr char kCoderKeyRoundID[] = "1";
constexpr char kCoderKeyPlayerType[] = "2";
constexpr char kCoderKeyTrackID[] = "3";
constexpr char kCoderKeyAvatarID[] = "4";
constexpr char kCoderKeyFrameID[] = "5";
constexpr char kCoderKeyIsFinished[] = "6";
constexpr char kCoderKeyLevels[] = "7";
constexpr char kCoderKeyRanking[] = "8";
constexpr char kCoderKeyAbility[] = "9";
constexpr char kCoderKeyLevelEndedTime[] = "a";
constexpr char kCoderKeyMissLevelNum[] = "b";
constexpr char kCoderKeyLevelsFailbackAlert[] = "c";
constexpr char kCoderKeyLevelsDisplayAlert[] = "d";
constexpr char kCoderKeyLevelsDisplayItem[] = "e";
constexpr char kCoderKeyRankingDisplayAlert[] = "f";
constexpr char kCoderKeyRankingDisplayItem[] = "g";

ProfileData* profile() {
    return DataManager::currentUser()->getProfileData();
}

bool isAvatar(AvatarID id) {
    return profile()->hasAvatar(id);
}

bool isFrame(FrameID id) {
    return profile()->hasFrame(id);
}

// The comparison is strict, so a chance of 0 does not come true even when the random number is 0.
bool happens(float chance) {
    return VTRandom::random0_1() < chance;
}

}  // namespace

RacePlayer::RacePlayer(RaceType raceType, int roundID, PlayerType playerType)
    : raceType_(raceType), roundID_(roundID), playerType_(playerType) {
    if (!isSimulated()) return;
    avatarID_ = profile()->getRandomNPCAvatar();
    frameID_ = profile()->getRandomNPCFrame();
    // Without a server time this stays 0, and checkLevelProgress fills it in once the time is
    // known.
    levelEndedTime_ = serverNow().value_or(0);
}

AvatarID RacePlayer::getAvatarID() const {
    return isSimulated() ? avatarID_ : profile()->getAvatarID();
}

FrameID RacePlayer::getFrameID() const {
    return isSimulated() ? frameID_ : profile()->getFrameID();
}

bool RacePlayer::levelEnded(bool failed, bool force) {
    if (finished_) return false;
    // Counted before noteServerTime, which overwrites the time from which the count is made.
    const int levelsWhileAway = countLevelsWhileAway();
    noteServerTime();
    if (!isSimulated()) return doLevelEnded(failed, goalLevels_);

    const bool caughtUp = simulateLevels(levelsWhileAway);
    // A lastPlayTime_ of 0 means that the opponent has not played since it was made or loaded.
    // Force overrides the rest, but not a finish reached while catching up.
    const bool isResting = lastPlayTime_ != 0 && deviceNow() - lastPlayTime_ < PlayerAbilityCfg::kPlayLevelMinTime;
    if (finished_ || (isResting && !force)) return caughtUp;
    return playOwnLevel() || caughtUp;
}

bool RacePlayer::checkLevelProgress() {
    if (finished_ || !isSimulated()) return false;
    const int levelsWhileAway = countLevelsWhileAway();
    // With less than one level's worth of time the old stamp is kept. Renewing it here would let
    // frequent calls keep resetting the wait, and the opponent would not advance.
    if (levelsWhileAway < 1) {
        if (levelEndedTime_ <= 0) noteServerTime();
        return false;
    }
    noteServerTime();
    // Marks the opponent as having just played, so a levelEnded soon afterwards does not give it a
    // further level unless forced.
    lastPlayTime_ = deviceNow();
    return simulateLevels(levelsWhileAway);
}

bool RacePlayer::doLevelEnded(bool failed, int goal) {
    if (raceType_ != RaceType::Boat && raceType_ != RaceType::Balloon) return false;
    if (!failed) {
        assign(now_.levels, now_.levels + 1);
        // With a goal of 10, a racer at 9 who completes a level reaches 10 and is finished.
        if (now_.levels >= goal) finished_ = true;
        return true;
    }
    if (raceType_ == RaceType::Boat) return false;
    // The height is noted before it is reset. A balloon that falls from 6, climbs to 4 and falls
    // again keeps 6 for the dialog.
    assign(levelsFailbackAlert_, std::max(levelsFailbackAlert_, now_.levels));
    assign(now_.levels, 0);
    return true;
}

void RacePlayer::synAlert() {
    assign(shownInAlert_, now_);
    // The fall has now been shown; left in place, it would keep isSynedAlert false.
    assign(levelsFailbackAlert_, 0);
}

int RacePlayer::countLevelsWhileAway() const {
    return PlayerAbilityCfg::getLevelNumFromEndedTime(levelEndedTime_, ability_, now_.levels, goalLevels_);
}

// If the server's time is unknown the old stamp stays, and the time since then is counted by a
// later call.
void RacePlayer::noteServerTime() {
    if (const auto now = serverNow()) assign(levelEndedTime_, *now);
}

// Stops at the goal: a boat at 8 of 10 that is given 5 levels and fails none plays 2 of them.
bool RacePlayer::simulateLevels(int count) {
    const float failRate = PlayerAbilityCfg::getLevelFailRate(raceType_, ability_);
    bool moved = false;
    for (int i = 0; i < count && !finished_; ++i) moved |= doLevelEnded(happens(failRate), goalLevels_);
    return moved;
}

bool RacePlayer::playOwnLevel() {
    lastPlayTime_ = deviceNow();
    if (happens(PlayerAbilityCfg::getLevelMissRate(raceType_, ability_))) {
        // A skipped level is remembered, to be made up when the opponent next plays.
        assign(missLevelNum_, heldCount(missLevelNum_, 1));
        return false;
    }

    // Every skipped level gets one chance of being made up.
    const float makeUpRate = PlayerAbilityCfg::getLevelConsecutiveRate(raceType_, ability_);
    bool moved = simulateLevels(1);
    // The count drops whether or not the chance comes true, so the loop ends. With 2 skipped
    // levels, one hit and one miss, the opponent plays 2 levels in this call and owes none. A
    // made-up level can fail too, and then sends a balloon back to the start.
    while (missLevelNum_ > 0 && !finished_) {
        if (happens(makeUpRate)) moved |= simulateLevels(1);
        if (!finished_) assign(missLevelNum_, missLevelNum_ - 1);
    }
    return moved;
}

void RacePlayer::code(Fields& fields) {
    // The round's own goal is not known while a racer is being read, so the highest goal of any
    // round serves as the limit.
    const int mostLevels = RaceRound::mostGoalLevels();
    const auto levels = [&](Fields::Key key, int& field) { fields.bounded(key, field, 0, mostLevels, 0); };
    const auto ranking = [&](Fields::Key key, int& field) { fields.bounded(key, field, 1, RaceRound::kTrackCount, 1); };
    fields.known(kCoderKeyRaceType, raceType_, RaceRound::isRaceType, RaceType::Boat, RaceType::Boat);
    fields.bounded(kCoderKeyRoundID, roundID_, 1, RaceCfg::kMaxRound, 1);
    // Must come before the avatar and frame, which are coded only for an opponent.
    fields.known(kCoderKeyPlayerType, playerType_, oneOf({PlayerType::You, PlayerType::Simulated}), PlayerType::You,
                 PlayerType::You);
    fields.bounded(kCoderKeyTrackID, raceTrackID_, 1, RaceRound::kTrackCount, 1);
    if (isSimulated()) {
        // Set first, so that an id the save does not supply is not left at 0.
        if (fields.isReading()) avatarID_ = frameID_ = 1;
        fields.known(kCoderKeyAvatarID, avatarID_, isAvatar, 1);
        fields.known(kCoderKeyFrameID, frameID_, isFrame, 1);
    }
    fields.flag(kCoderKeyIsFinished, finished_);
    levels(kCoderKeyLevels, now_.levels);
    ranking(kCoderKeyRanking, now_.ranking);
    using enum RacePlayerAbility;
    fields.known(kCoderKeyAbility, ability_, oneOf({Expert, Pro, Good, Normal, Bad}), Normal, Normal);
    fields.value(kCoderKeyLevelEndedTime, levelEndedTime_);
    fields.refuseBeforeAnyServer(kCoderKeyLevelEndedTime, levelEndedTime_);
    levels(kCoderKeyMissLevelNum, missLevelNum_);
    levels(kCoderKeyLevelsFailbackAlert, levelsFailbackAlert_);
    levels(kCoderKeyLevelsDisplayAlert, shownInAlert_.levels);
    levels(kCoderKeyLevelsDisplayItem, shownInItem_.levels);
    ranking(kCoderKeyRankingDisplayAlert, shownInAlert_.ranking);
    ranking(kCoderKeyRankingDisplayItem, shownInItem_.ranking);
}

}  // namespace plumvale
