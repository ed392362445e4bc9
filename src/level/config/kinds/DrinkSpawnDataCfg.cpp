/*
 * Edits the landing cells of a drink spawner and moves them between memory and a level file. The
 * file keeps the drink count and a dictionary of point lists, each under its index as text.
 * Reading and writing both walk the lists from 0 up to the drink count, so the count has to be
 * known first.
 */
#include "level/config/kinds/DrinkSpawnDataCfg.h"

#include "core/values/VTDictionary.h"

namespace plumvale {
namespace {

// Far more than any level uses; it keeps the board's drink count from overflowing on a damaged file.
constexpr int kMaxDrinkCount = 9999;

}  // namespace

bool DrinkSpawnDataCfg::addTargetPoint(TilePoint point, int index) {
    // The index check has to come first: operator[] of std::array checks no bounds, and && skips
    // it for a bad index.
    return DrinkTargets::hasList(index) && addUniquePoint(targets_.lists[index], point);
}

bool DrinkSpawnDataCfg::deleteTargetPoint(TilePoint point, int index) {
    return DrinkTargets::hasList(index) && removePoint(targets_.lists[index], point);
}

void DrinkSpawnDataCfg::clearTargetPoints(int index) {
    if (DrinkTargets::hasList(index)) targets_.lists[index].clear();
}

void DrinkSpawnDataCfg::readInfo(const VTDictionary& info) {
    drinkCount_ = std::clamp(info.tryToGetIntValue(kDrinkSpawnInfoKey_DrinkCount, 1), -kMaxDrinkCount, kMaxDrinkCount);
    const VTDictionary* lists = info.tryToGetDictionaryValue(kDrinkSpawnInfoKey_TargetPoints);
    // Without the dictionary, the lists already in memory stay as they are.
    if (!lists) return;

    targets_ = {};
    // A count of 2 reads lists 0, 1 and 2; a count of 8 stops at list 5, the last one; a negative
    // count reads none.
    for (int index = 0; index <= drinkCount_ && DrinkTargets::hasList(index); ++index) {
        TilePoints& points = targets_.lists[index] = readPoints(lists->tryToGetArrayValue(std::to_string(index)));
        std::erase_if(points, [](TilePoint point) { return point.getRow() < 0 || point.getCol() < 0; });
    }
}

void DrinkSpawnDataCfg::writeInfo(VTDictionary& info, TilePoint origin) const {
    info.setValueForKey(drinkCount_, kDrinkSpawnInfoKey_DrinkCount);
    VTDictionary* lists = VTDictionary::create();
    // Lists above the drink count stay in memory but are not saved.
    for (int index = 0; index <= drinkCount_ && DrinkTargets::hasList(index); ++index) {
        const TilePoints& points = targets_.lists[index];
        if (!points.empty()) lists->setObjectForKey(writePointArray(points, origin), std::to_string(index));
    }
    if (!lists->empty()) info.setObjectForKey(lists, kDrinkSpawnInfoKey_TargetPoints);
}

}  // namespace plumvale
