/*
 * Picks the piece that a collected colour or item should go to next, or reports that nothing can
 * take it. Plane choices are remembered for each colour in `planeTargets_`, while the blanket,
 * shelf and fish box queries scan afresh and change nothing.
 */
#include "level/Level.h"

#include "level/elements/CountingElements.h"
#include "level/overlays/BlanketData.h"

namespace plumvale {

PlaneData* Level::checkPlaneCollect(ColorValue color) {
    const auto collects = [this](const PlaneData* plane) {
        return checkTileIndexValid(plane->getRow(), plane->getCol()) && plane->getMatchStatus() == MatchStatus::None &&
               !plane->isCovered() && plane->getTargetCount() > 0;
    };
    // Holding a reference lets the new choice be written back below. The remembered plane is kept
    // while it still collects, even if one of lower priority number has since become available.
    Retained<PlaneData>& target = planeTargets_[color];
    if (target && collects(target)) return target;

    PlaneData* best = nullptr;
    for (const auto& [key, plane] : planeDatas_) {
        if (plane->getColorValue() != color || !collects(plane)) continue;
        // The lowest number wins, and on a tie the plane met first stays.
        if (!best || plane->getPriority() < best->getPriority()) best = plane;
    }
    target = best;
    return best;
}

bool Level::checkBlanketCollect(BlanketType type) const {
    const BlanketData* blanket = blanketDatas_.findFirst(
        [type](const BlanketData& other) { return other.getBlanketType() == type && other.getRemainCount() > 0; });
    if (!blanket) return false;
    const int row = blanket->getRow();
    const int col = blanket->getCol();
    // Both corners must be on valid tiles: a blanket at row 3 with 2 rows ends at row 3 + 2 - 1 =
    // 4.
    return checkTileIndexValid(row, col) &&
           checkTileIndexValid(row + blanket->getRowCount() - 1, col + blanket->getColCount() - 1);
}

ElementData* Level::checkChemicalShelfCollect() const {
    for (ElementData* shelf : chemicalShelfDatas_) {
        if (!shelf->isCovered() && shelf->getCapacity() > 0) return shelf;
    }
    return nullptr;
}

ElementData* Level::getTargetSmallFishBox() const {
    // Searched from the back, so the last uncovered box in the list wins.
    const auto box = std::find_if(smallFishBoxes_.rbegin(), smallFishBoxes_.rend(),
                                  [](const ElementData* other) { return !other->isCovered(); });
    return box == smallFishBoxes_.rend() ? nullptr : box->get();
}

}  // namespace plumvale
