/*
 * Reads and writes the settings of three elements that count something: a plane's target, a
 * watch's moves and a dice's pips. Each readInfo takes its numbers from the element info under
 * short text keys, and writeInfo puts them back under the same keys.
 */
#include "level/config/kinds/CountingCfgs.h"

#include <algorithm>

#include "core/values/VTDictionary.h"

namespace plumvale {

PlaneDataCfg* PlaneDataCfg::create(int row, int col, ColorValue color, DirectionType direction, int targetCount,
                                   int priority) {
    return build<PlaneDataCfg>(row, col, color, direction, targetCount, priority);
}

bool PlaneDataCfg::init(int row, int col, ColorValue color, DirectionType direction, int targetCount, int priority) {
    setColorValue(color);
    setPriority(priority);
    targetCount_ = targetCount;
    return ElementAttributes::init(row, col, ElementType::Plane, direction);
}

bool PlaneDataCfg::initWithCfg(int row, int col, std::string_view cell) {
    ElementDataCfg::initWithCfg(row, col, cell);
    // Clears any priority that the base class took from the cell; readInfo sets the real one from
    // the element info.
    setPriority(0);
    return true;
}

void PlaneDataCfg::readInfo(const VTDictionary& info) {
    const DirectionType direction{info.tryToGetIntValue(kPlaneInfoKey_Direction)};
    // Without a direction in the info, the one already set stays.
    if (direction != DirectionType::None) setDirectionType(direction);
    targetCount_ = info.tryToGetIntValue(kPlaneInfoKey_TargetCount);
    setPriority(info.tryToGetIntValue(kPlaneInfoKey_Priority));
}

void PlaneDataCfg::writeInfo(VTDictionary& info, TilePoint) const {
    info.setValueForKey(targetCount_, kPlaneInfoKey_TargetCount);
    info.setValueForKey(getPriority(), kPlaneInfoKey_Priority);
}

bool WatchDataCfg::init(int row, int col, int moves) {
    moves_ = moves;
    return ElementKindCfg::init(row, col);
}

void WatchDataCfg::readInfo(const VTDictionary& info) {
    // A watch whose info names no moves gives 5.
    moves_ = info.tryToGetIntValue(kWatchInfoKey_Moves, kDefaultMoves);
}

void WatchDataCfg::writeInfo(VTDictionary& info, TilePoint) const {
    info.setValueForKey(std::to_string(moves_), kWatchInfoKey_Moves);
}

bool DiceDataCfg::init(int row, int col, int count) {
    count_ = count;
    return ElementKindCfg::init(row, col);
}

void DiceDataCfg::readInfo(const VTDictionary& info) {
    // Keeps the count on a face the dice can show: 0 becomes 1, 12 becomes 9, and a missing count
    // becomes 5.
    count_ = std::clamp(info.tryToGetIntValue(kDiceInfoKey_Count, kDefaultCount), kFewestPips, kMostPips);
}

void DiceDataCfg::writeInfo(VTDictionary& info, TilePoint) const {
    // Written as text, unlike the plane's numbers.
    info.setValueForKey(std::to_string(count_), kDiceInfoKey_Count);
}

}  // namespace plumvale
