/*
 * Runs a week in which crowns add up and open the steps of a reward ladder, each of which pays
 * once. Crowns only raise a total; which steps are open is worked out from it on demand, less the
 * claims already marked. The claim, the list of what is owed and the payment share that one
 * calculation. When the week is over, the record stays unfinished for as long as a reward is left
 * to claim.
 */
#include "liveops/events/VaridAridData.h"

#include <optional>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "liveops/common/EventWeek.h"
#include "liveops/common/Lookup.h"
#include "liveops/common/RewardLists.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_CrownCount[] = "1";
constexpr char kCoderKey_StartTime[] = "2";
constexpr char kCoderKey_EndTime[] = "3";
constexpr char kCoderKey_ClaimRewards[] = "4";
constexpr char kCoderKey_VaridAridID[] = "5";
constexpr char kCoderKey_Finished[] = "6";

constexpr int kCurrentLadder = 2;
/// What saves that name no ladder were playing.
constexpr int kFirstLadder = 1;
constexpr int kDefaultCoinsPerStep = 100;

/// What a save plays whose ladder the configuration lacks: the first that it holds, so that the next launch reads
/// what this one writes as whole.
int firstConfiguredLadder() {
    return firstKeyOr(DataConfig::shareInstance()->getVaridAridCfgs(), kCurrentLadder);
}

}  // namespace

VaridAridData::VaridAridData() : varidAridID_(kCurrentLadder), window_(ClockBack::Restart, kSecondsPerWeek) {
    // The week runs from construction, with no test of whether one is due.
    window_.open();
}

VaridAridCfg* VaridAridData::getVaridAridCfg() const {
    return DataConfig::shareInstance()->getVaridAridCfg(varidAridID_);
}

// Asking for the time can itself move or clear the week, so this is more than a plain read.
int VaridAridData::getRemainSeconds() {
    return tracking(window_, [this] {
        window_.followClock();
        // Forget an ended week, so that setting the clock back cannot revive it.
        if (window_.hasEnded()) window_.clear();
        return window_.remainSeconds();
    });
}

// True means that the time is over and a reward is still waiting. With none waiting it marks the
// record finished and returns false, as later calls do.
bool VaridAridData::checkFinished() {
    if (getRemainSeconds() > 0 || finished_) return false;
    assign(finished_, !canClaimReward());
    return !finished_;
}

void VaridAridData::addNewCrown(int count) {
    assign(crownCount_, heldCount(crownCount_, count));
    // Holds the last addition alone and, unlike the total, is not written by code().
    newCrownCount_ = count;
}

RewardList VaridAridData::getVaridAridReward(int step) const {
    const VaridAridCfg* cfg = getVaridAridCfg();
    RewardCounts counts = cfg ? cfg->getVaridAridReward(step) : RewardCounts();
    // The fallback grows with the step, which counts from 0: step 0 pays 100 coins and step 2 pays
    // 300.
    if (counts.empty()) counts[RewardType::Coins] = kDefaultCoinsPerStep * (step + 1);
    return toRewardList(counts);
}

bool VaridAridData::isClaimedReward(int step) const {
    return lookUp(claimRewards_, step);
}

std::vector<int> VaridAridData::unclaimedSteps() const {
    std::vector<int> steps;
    // Step 0 needs no crowns, and step 3 needs three times kVaridArid_Levels. The last step is
    // kVaridArid_Rewards itself, so the ladder has one step more than that number.
    for (int step = 0; step <= kVaridArid_Rewards && step * kVaridArid_Levels <= crownCount_; ++step) {
        if (!isClaimedReward(step)) steps.push_back(step);
    }
    return steps;
}

void VaridAridData::claimedReward(int step) {
    // A step not yet reached, already claimed or off the ladder pays nothing, so a repeated call
    // cannot pay twice.
    if (!listHolds(unclaimedSteps(), step)) return;
    claimRewards_[step] = true;
    dataChanged();
    DataManager::currentUser()->claimRewards(getVaridAridReward(step), TACoinBonus::VaridArid, false);
    // Has to follow the mark above: once the week is over, the claim of the last open step is what
    // finishes the record.
    checkFinished();
    DataManager::saveUserData();
}

RewardList VaridAridData::getUnclimedRewards() const {
    RewardList owed;
    for (const int step : unclaimedSteps()) appendRewards(owed, getVaridAridReward(step));
    return sortedByType(mergeRewards(owed));
}

void VaridAridData::code(Fields& fields) {
    // Replaces the constructor's ladder 2 with 1 before the field is read, so that a save without
    // that key stays on ladder 1.
    if (fields.isReading()) varidAridID_ = kFirstLadder;
    fields.count(kCoderKey_CrownCount, crownCount_, 0);
    window_.code(fields, kCoderKey_StartTime, kCoderKey_EndTime);
    codeClaims(fields);
    const auto isLadder = [](int id) { return DataConfig::shareInstance()->getVaridAridCfg(id) != nullptr; };
    fields.known(kCoderKey_VaridAridID, varidAridID_, isLadder, firstConfiguredLadder());
    fields.value(kCoderKey_Finished, finished_);
}

void VaridAridData::codeClaims(Fields& fields) {
    if (fields.isReading()) {
        claimRewards_.clear();
        const VTDictionary* saved =
            fields.coder()->decodeDictionaryForKey(kCoderKey_ClaimRewards, VTDictionary::create());
        // A claim of a step that the ladder lacks, or one that is no flag, is not ours.
        const auto claims = saved->eachNumber(ValueKind::Boolean);
        // With three entries of which one is text, two claims stand against a count of three, and
        // the damage is noted.
        if (std::ssize(claims) != saved->count())
            fields.coder()->noteDamage(kCoderKey_ClaimRewards, "holds a claim that is not a boolean");
        for (const auto& [key, claimed] : claims) {
            // A key that is no number names no step, the first included.
            const std::optional<int> step = wholeNumber(key);
            if (step && *step >= 0 && *step <= kVaridArid_Rewards) claimRewards_[*step] = claimed->boolValue();
        }
        // Keys "0", "1" and "x" leave two steps from three claims; the good ones are kept all the
        // same.
        if (std::ssize(claimRewards_) != std::ssize(claims))
            fields.coder()->noteDamage(kCoderKey_ClaimRewards, "holds a claim of no step");
    } else if (!claimRewards_.empty()) {
        // Reached only when there are claims; with none, the key is not written.
        VTDictionary* saved = VTDictionary::create();
        for (const auto& [step, claimed] : claimRewards_) saved->setValueForKey(claimed, std::to_string(step));
        fields.coder()->encodeDictionaryForKey(saved, kCoderKey_ClaimRewards);
    }
}

}  // namespace plumvale
