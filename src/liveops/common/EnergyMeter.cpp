/*
 * Keeps energy as a count plus the device time at which the meter will be full. Spending moves
 * that time later, adding moves it earlier, and updateEnergyRefillTime turns the wait left back
 * into a count. Until that runs, the stored count lags behind the clock.
 */
#include "liveops/common/EnergyMeter.h"

#include <algorithm>

#include "core/events/VTEventCenter.h"
#include "core/values/Counts.h"

namespace plumvale {

void EnergyMeter::addEnergy(int count, bool notify) {
    changing([&] {
        energyCount_ = heldCount(energyCount_, count);
        energyRefillTime_ -= secondsPerPoint_ * count;
        if (energyCount_ >= maxCount_) fillEnergy();
    });
    if (notify) VTEventCenter::post(changedEvent_);
}

bool EnergyMeter::costEnergy(int count, bool notify) {
    if (energyCount_ <= 0) return false;
    changing([&] {
        energyCount_ = std::max(energyCount_ - count, 0);
        // A running wait is extended; a lapsed or unset one starts from now. A count still at the
        // maximum starts none.
        if (energyCount_ < maxCount_)
            energyRefillTime_ = std::max(energyRefillTime_, deviceNow()) + secondsPerPoint_ * count;
    });
    if (notify) VTEventCenter::post(changedEvent_);
    return true;
}

void EnergyMeter::updateEnergyRefillTime() {
    if (energyRefillTime_ <= 0) return;
    changing([this] {
        const double now = deviceNow();
        const int left = wholeSeconds(energyRefillTime_ - now);
        if (energyCount_ >= maxCount_ || left <= 0) return fillEnergy();

        // A wait longer than the missing points need means that the clock was set back.
        const int longestWait = secondsPerPoint_ * (maxCount_ - energyCount_);
        if (left > longestWait) {
            energyRefillTime_ = now + longestWait;
        } else {
            // Rounded up, as a partly waited point is still missing: with 5 points of 1800
            // seconds, 3601 left means 3 missing, so 2 held.
            energyCount_ = maxCount_ - (left + secondsPerPoint_ - 1) / secondsPerPoint_;
        }
    });
}

int EnergyMeter::getEnergyRefillRemainSeconds() const {
    if (energyRefillTime_ < 0) return 0;
    // Takes off the waits of the other missing points: 3 missing and full in 4000 seconds gives
    // 4000 - 3600 = 400.
    const double nextPoint = energyRefillTime_ - secondsPerPoint_ * (maxCount_ - energyCount_ - 1);
    return std::max(wholeSeconds(nextPoint - deviceNow()), 0);
}

bool EnergyMeter::buyEnergy(const std::function<bool()>& pay) {
    updateEnergyRefillTime();
    // The update above comes first, so that a meter already refilled by time is never charged for.
    if (isEnergyFull() || !pay()) return false;
    addEnergy(1, true);
    return true;
}

void EnergyMeter::fillEnergy() {
    changing([this] {
        energyCount_ = maxCount_;
        energyRefillTime_ = kNoTime;
    });
}

void EnergyMeter::costEnergyEarlier(int secondsAgo) {
    if (secondsAgo < 1 || secondsAgo >= secondsPerPoint_) return;
    updateEnergyRefillTime();
    if (costEnergy(1, false)) changing([&] { energyRefillTime_ -= secondsAgo; });
}

}  // namespace plumvale
