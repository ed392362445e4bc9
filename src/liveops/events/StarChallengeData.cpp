/*
 * Runs the star challenge: opens it, follows its window, gathers its stars, records its claims and
 * saves it. checkActive starts the next one only when none is active and the last window has
 * rested. isActive does more than answer: it follows the clock and marks an ended challenge
 * finished. New stars wait in addStars_ until didAddStars moves them to collectedStars_.
 */
#include "liveops/events/StarChallengeData.h"

#include "app/config/DataConfig.h"
#include "app/save/FileConfig.h"
#include "level/goals/LevelStar.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/Player.h"
#include "liveops/common/SavedDomains.h"

namespace plumvale {
namespace {

// Each key names its field in saved records, so a changed or reused one would misread existing
// saves.
constexpr char kCoderKey_ChallengeID[] = "1";
constexpr char kCoderKey_BeginDate[] = "2";
constexpr char kCoderKey_EndDate[] = "3";
constexpr char kCoderKey_AutoShowTime[] = "4";
constexpr char kCoderKey_Finished[] = "5";
constexpr char kCoderKey_Purchased[] = "6";
constexpr char kCoderKey_Stars[] = "7";
constexpr char kCoderKey_ClaimedRewards[] = "8";
constexpr char kCoderKey_Cfg[] = "9";
constexpr char kCoderKey_Discount[] = "10";
constexpr char kCoderKey_AddStars[] = "11";
constexpr char kCoderKey_ServerBeginDate[] = "12";

constexpr int kMinLevelsLeft = 29;
constexpr int kValueMultiple = 4;

}  // namespace

StarChallengeData::StarChallengeData() : Coded(FileConfig::kDataFileName_StarChallenge) {}

void StarChallengeData::checkActive() {
    // isActive comes first because it may close an ended challenge, which lets the next be
    // considered in the same call. Exactly 29 levels left still suffice.
    if (isActive() || playerLevel() <= kStarChallengeUnlockLevel || levelsLeft() < kMinLevelsLeft) return;
    if (!window_.hasRestedFor(kEventCD * kSecondsPerDay)) return;

    // Chosen before the reset, since the choice reads the old challenge's number and purchased_.
    challengeID_ = nextChallengeID();
    finished_ = purchased_ = false;
    collectedStars_ = 0;
    window_.open();
    discount_ = kValueMultiple;
    autoShowTime_ = kNoTime;
    claimedStages_.clear();
    cfg_ = DataConfig::shareInstance()->getStarChallengeCfg(challengeID_);
    dataChanged();
}

int StarChallengeData::nextChallengeID() const {
    // The first challenge follows the highest payment: 9.99 reaches two prices and gives 3. After
    // that a purchase moves up one and none moves down one, within 1 to 4.
    if (challengeID_ == 0) return 1 + countPricesReached({4.99f, 9.99f, 14.99f});
    return std::clamp(challengeID_ + (purchased_ ? 1 : -1), 1, StarChallengeCfg::kMaxStarChallengeID);
}

bool StarChallengeData::isActive() {
    if (finished_ || challengeID_ <= 0 || !window_.isSet()) return false;
    // The clock is followed before the end is checked, so that checkFinished judges the window
    // after any move.
    if (window_.followClock()) dataChanged();
    return !checkFinished();
}

bool StarChallengeData::checkFinished() {
    // After the end, a purchased challenge stays open while coins are unclaimed or stars still
    // wait.
    if (!window_.hasEnded() || (purchased_ && (getUnclaimedCoins() > 0 || addStars_ > 0))) return false;
    assign(finished_, true);
    return true;
}

IAPProductID StarChallengeData::getProductID() const {
    if (challengeID_ < 1 || challengeID_ > StarChallengeCfg::kMaxStarChallengeID) return IAPProductID::None;
    // Relies on the product ids being consecutive: challenge 3 is StarChallenge1 + 2.
    return IAPProductID::StarChallenge1 + (challengeID_ - 1);
}

void StarChallengeData::didPurchased() {
    if (purchased_) return;
    assign(purchased_, true);
    // A purchase that completes after the end still gets its coins.
    if (getUnclaimedCoins() > 0) finished_ = false;
}

void StarChallengeData::didAddStars() {
    collectedStars_ = heldCount(collectedStars_, addStars_);
    assign(addStars_, 0);
}

StarChallengeCfg* StarChallengeData::getStarChallengeCfg() {
    if (!cfg_) cfg_ = DataConfig::shareInstance()->getStarChallengeCfg(challengeID_);
    return cfg_;
}

const StarChallengeCfg& StarChallengeData::stages() {
    const StarChallengeCfg* cfg = getStarChallengeCfg();
    // Without a configured table an empty one stands in, with no stages.
    return cfg ? *cfg : *make<StarChallengeCfg>();
}

bool StarChallengeData::isClaimedReward(int stage) const {
    return listHolds(claimedStages_, stage);
}

void StarChallengeData::claimReward(int stage) {
    if (!canClaimReward(stage)) return;
    claimedStages_.push_back(stage);
    dataChanged();
}

std::vector<int> StarChallengeData::claimableStages() {
    std::vector<int> claimable;
    for (int stage = 1; stage <= getMaxStage(); ++stage) {
        if (canClaimReward(stage)) claimable.push_back(stage);
    }
    return claimable;
}

int StarChallengeData::getUnclaimedCoins() {
    int coins = 0;
    for (const int stage : claimableStages()) coins += getCoins(stage);
    return coins;
}

void StarChallengeData::claimUnclaimedRewards() {
    if (!purchased_) return;
    // claimableStages returns its own list, so claimReward can extend claimedStages_ during the
    // loop.
    for (const int stage : claimableStages()) claimReward(stage);
    checkFinished();
}

void StarChallengeData::code(Fields& fields) {
    boundedPositive(fields, kCoderKey_ChallengeID, challengeID_, 0, StarChallengeCfg::kMaxStarChallengeID);
    window_.code(fields, kCoderKey_BeginDate, kCoderKey_EndDate, kCoderKey_ServerBeginDate);
    fields.positive(kCoderKey_AutoShowTime, autoShowTime_);
    fields.flag(kCoderKey_Finished, finished_);
    fields.flag(kCoderKey_Purchased, purchased_);
    fields.count(kCoderKey_Stars, collectedStars_, 0);
    fields.joined(kCoderKey_ClaimedRewards, claimedStages_, ",");
    fields.record(kCoderKey_Cfg, cfg_);
    boundedPositive(fields, kCoderKey_Discount, discount_, 0, kValueMultiple);
    // The stars that wait are those of one win.
    fields.bounded(kCoderKey_AddStars, addStars_, 0, kMaxLevelStars, 0);
    // Checked last, once the challenge's number and table have been read.
    if (fields.isReading() &&
        std::erase_if(claimedStages_, [this](int stage) { return stage < 1 || stage > getMaxStage(); }))
        fields.coder()->noteDamage(kCoderKey_ClaimedRewards, "names a stage that the challenge lacks");
}

}  // namespace plumvale
