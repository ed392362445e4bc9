/*
 * Moves the target cells of throwing elements between memory and a level file. readTargets and
 * writeTargets do the work under a key that the caller passes in, so that each kind can choose its
 * own. A pinata saves nothing else, while a thrower adds its spawn count.
 */
#include "level/config/kinds/TargetingCfgs.h"

#include "core/values/VTDictionary.h"

namespace plumvale {

void TargetingDataCfg::readTargets(const VTDictionary& info, std::string_view key) {
    // Appends to the targets already there and, unlike addTargetPoint, does not look for
    // duplicates.
    for (TilePoint point : readPoints(info.tryToGetArrayValue(key))) targetPoints_.push_back(point);
}

void TargetingDataCfg::writeTargets(VTDictionary& info, std::string_view key, TilePoint origin) const {
    if (!targetPoints_.empty()) info.setObjectForKey(writePointArray(targetPoints_, origin), key);
}

void PinataDataCfg::readInfo(const VTDictionary& info) {
    readTargets(info, kPinataInfoKey_TargetPoints);
}

void PinataDataCfg::writeInfo(VTDictionary& info, TilePoint origin) const {
    writeTargets(info, kPinataInfoKey_TargetPoints, origin);
}

void ThrowerDataCfg::readInfo(const VTDictionary& info) {
    spawnCount_ = info.tryToGetIntValue(kThrowerInfoKey_SpawnCount, 1);
    readTargets(info, kThrowerInfoKey_TargetPoints);
}

void ThrowerDataCfg::writeInfo(VTDictionary& info, TilePoint origin) const {
    writeTargets(info, kThrowerInfoKey_TargetPoints, origin);
    info.setValueForKey(spawnCount_, kThrowerInfoKey_SpawnCount);
}

}  // namespace plumvale
