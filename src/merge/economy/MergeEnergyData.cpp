/*
 * Keeps two energy counts, real and displayed, each with its own recharge timer. Both go through
 * the same steps: time that has passed becomes points, and a full count has no timer. Spending,
 * rewarding and refilling therefore end with an update, which starts or stops the timers to suit
 * the new count.
 */
#include "merge/economy/MergeEnergyData.h"

#include "app/DataManager.h"
#include "core/time/VTDateOnline.h"
#include "core/values/Counts.h"
#include "liveops/common/TimeWindow.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Energy[] = "1";
constexpr char kCoderKey_CoolBegin[] = "2";

/// Adds a point for each whole period since `coolBegin`, which moves on by as much. A timer that is not running, or
/// begins in the future, starts now.
void recharge(int& count, double& coolBegin, double now) {
    if (coolBegin <= 0 || coolBegin > now) coolBegin = now;
    // Only whole periods count, and the remainder is kept. If a period were 120 seconds, 250
    // seconds would add 2 points and move the timer on by 240, leaving 10 towards the next point.
    const int periods = wholeSeconds(now - coolBegin) / kEnergyChargeCD;
    // Callers rule out a full count first, because this minimum would cut off energy that rewards
    // had taken above the maximum.
    count = std::min(count + periods, kEnergyMaxNum);
    coolBegin = count < kEnergyMaxNum ? coolBegin + periods * kEnergyChargeCD : kNoTime;
}

}  // namespace

bool MergeEnergyData::isEmptyReal() {
    updateEnergy();
    return numReal_ <= 0;
}

double MergeEnergyData::getDisplayNextEnergyTime() const {
    const std::optional<double> now = serverNow();
    if (!now || isDisplayFull()) return 0;
    return (isDisplayTemp() ? coolBeginTemp_ : coolBeginReal_) + kEnergyChargeCD - *now;
}

void MergeEnergyData::updateEnergy() {
    updateEnergyReal();
    updateEnergyTemp();
}

void MergeEnergyData::updateEnergyReal() {
    if (isFullReal()) {
        coolBeginReal_ = kNoTime;
        return;
    }
    const std::optional<double> now = serverNow();
    if (!now) return VTDateOnline::updateServerTimeIfNeeded();

    // A timer that has only just started is saved too, or the time until the next launch would not count.
    const double coolBeginBefore = coolBeginReal_;
    const int numBefore = numReal_;
    recharge(numReal_, coolBeginReal_, *now);
    // The recharge writes through references and not through `assign`, so the change has to be
    // reported here.
    if (coolBeginReal_ != coolBeginBefore || numReal_ != numBefore) dataChanged();
    // A count that was full on entry has returned above, so this posts only when the recharge has
    // just filled it.
    if (isFullReal()) DataManager::notifyEnergyChanged();
}

void MergeEnergyData::updateEnergyTemp() {
    if (!isDisplayTemp()) return;
    if (isFullTemp()) {
        coolBeginTemp_ = kNoTime;
    } else if (const std::optional<double> now = serverNow()) {
        recharge(numTemp_, coolBeginTemp_, *now);
    }
}

bool MergeEnergyData::use(int amount) {
    // Points that have come back since the last update are added first, so that they can be spent
    // now.
    updateEnergy();
    if (amount < 1 || numReal_ < amount) return false;
    assign(numReal_, numReal_ - amount);
    if (isDisplayTemp() && numTemp_ >= amount) numTemp_ -= amount;
    // This starts the timers.
    updateEnergy();
    return true;
}

void MergeEnergyData::reward(int amount, bool alsoDisplay, Credit credit) {
    if (amount < 1) return;
    // Taken before the credit, so that the event is posted on becoming full and not for each
    // reward on top of a full count.
    const bool wasFull = isFullReal();
    assign(numReal_, purseSum(numReal_, amount, credit));
    if (alsoDisplay && isDisplayTemp()) numTemp_ = purseSum(numTemp_, amount, credit);
    if (!wasFull && isFullReal()) DataManager::notifyEnergyChanged();
    updateEnergy();
}

void MergeEnergyData::rewardTemp(int amount) {
    if (amount < 1) return;
    numTemp_ = purseSum(numTemp_, amount, Credit::Paid);
    updateEnergyTemp();
}

void MergeEnergyData::refill(bool alsoDisplay) {
    updateEnergy();
    // The larger of the two is kept: with a maximum of 100, a count of 130 stays 130.
    assign(numReal_, std::max(numReal_, kEnergyMaxNum));
    if (alsoDisplay && isDisplayTemp()) numTemp_ = std::max(numTemp_, kEnergyMaxNum);
    // This stops the timers.
    updateEnergy();
}

void MergeEnergyData::copyRealToTemp() {
    MergeCurrency::copyRealToTemp();
    // The displayed countdown goes on from the same moment as the real one, so it does not jump at
    // the switch.
    coolBeginTemp_ = coolBeginReal_;
}

void MergeEnergyData::code(Fields& fields) {
    fields.purse(kCoderKey_Energy, numReal_, kEnergyMaxNum);
    fields.positive(kCoderKey_CoolBegin, coolBeginReal_);
    fields.refuseBeforeAnyServer(kCoderKey_CoolBegin, coolBeginReal_);
}

}  // namespace plumvale
