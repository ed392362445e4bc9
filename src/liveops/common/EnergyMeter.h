#pragma once

#include <functional>
#include <string_view>

#include "app/DeviceTime.h"
#include "app/save/FileRecord.h"
#include "core/Prelude.h"

namespace plumvale {

/// The energy of an event mode. It comes back a point at a time on the device clock, also while the game is closed.
/// The record that holds it is told of every change, as its saved fields.
class EnergyMeter {
public:
    int getEnergyCount() const { return energyCount_; }
    void addEnergy(int count, bool notify);
    /// False, and nothing changes, when there is none.
    bool costEnergy(int count, bool notify);
    /// Adds the points that have come back. Call it before showing the energy.
    void updateEnergyRefillTime();
    /// Until the next single point.
    int getEnergyRefillRemainSeconds() const;
    bool isEnergyFull() const { return energyCount_ >= maxCount_; }
    /// Sells one point: the points that came back meanwhile are added first, so that a full meter is never paid for.
    /// `pay` takes the price and says whether it could; false when nothing was bought.
    bool buyEnergy(const std::function<bool()>& pay);

protected:
    EnergyMeter(int maxCount, int secondsPerPoint, std::string_view changedEvent)
        : energyCount_(maxCount), maxCount_(maxCount), secondsPerPoint_(secondsPerPoint), changedEvent_(changedEvent) {}
    ~EnergyMeter() = default;

    virtual void energyChanged() = 0;

    void fillEnergy();
    /// Takes a point as if it had been spent some seconds ago, unless it would be back by now.
    void costEnergyEarlier(int secondsAgo);

    int energyCount_;
    /// When the meter will be full; `kNoTime` while it is.
    double energyRefillTime_ = kNoTime;

private:
    /// Runs the change, and tells the record if it left the meter different.
    template <class Change>
    decltype(auto) changing(Change change) {
        return noticingChange([this] { return std::pair(energyCount_, energyRefillTime_); }, change,
                              [this] { energyChanged(); });
    }

    int maxCount_;
    int secondsPerPoint_;
    std::string_view changedEvent_;
};

}  // namespace plumvale
