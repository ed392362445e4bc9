#pragma once

#include "app/save/FileConfig.h"
#include "app/save/FileRecord.h"
#include "liveops/common/Fields.h"

namespace plumvale {

enum class EnergyBoost { Off = 0, Double = 1, Quadruple = 2 };

/// The player's choice to spend more energy on each tap, for items of a higher level.
class MergeEnergyBoostData : public Coded<FileRecord> {
public:
    MergeEnergyBoostData() : Coded(FileConfig::kDataFileName_EnergyBoost) {}
    static MergeEnergyBoostData* create() { return loadRecord<MergeEnergyBoostData>(); }

    static bool isActive();

    EnergyBoost getEnergyBoost() const { return energyBoost_; }
    void setEnergyBoost(EnergyBoost boost) { assign(energyBoost_, boost); }
    int getEnergyConsume() const;
    int getExtraItemLevel() const;

    /// The dialog introduces itself once.
    bool canAutoPop() const { return !didAutoPop_; }
    void didAutoPop() { assign(didAutoPop_, true); }

private:
    void code(Fields& fields) override;

    EnergyBoost energyBoost_ = EnergyBoost::Off;
    bool didAutoPop_ = false;
};

}  // namespace plumvale
