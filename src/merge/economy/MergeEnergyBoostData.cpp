#include "merge/economy/MergeEnergyBoostData.h"

#include "merge/MergeConstants.h"
#include "town/TownLevel.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_EnergyBoost[] = "1";
constexpr char kCoderKey_DidAutoPop[] = "2";

struct BoostEffect {
    int energy = 0;
    int extraLevels = 0;
};

BoostEffect effectOf(EnergyBoost boost) {
    switch (boost) {
        case EnergyBoost::Off: return {1, 0};
        case EnergyBoost::Double: return {2, 1};
        case EnergyBoost::Quadruple: return {4, 2};
    }
    return {};
}

}  // namespace

bool MergeEnergyBoostData::isActive() {
    return currentTownLevel() >= MergeConstant::kEnergyBoostUnlockLevel;
}

int MergeEnergyBoostData::getEnergyConsume() const {
    return effectOf(energyBoost_).energy;
}

int MergeEnergyBoostData::getExtraItemLevel() const {
    return effectOf(energyBoost_).extraLevels;
}

void MergeEnergyBoostData::code(Fields& fields) {
    // Each boost has its own picture and effect.
    const auto isBoost = [](EnergyBoost boost) { return boost >= EnergyBoost::Off && boost <= EnergyBoost::Quadruple; };
    fields.known(kCoderKey_EnergyBoost, energyBoost_, isBoost, EnergyBoost::Off, EnergyBoost::Off);
    // A file without the key is that of a player who knows the boost.
    fields.value(kCoderKey_DidAutoPop, didAutoPop_, true);
}

}  // namespace plumvale
