/*
 * Keeps a record's anchor and size, and lists its cells afresh on each call through the virtual
 * initTileAreaVector, so another shape needs to override only that.
 */
#include "level/grid/BasicsData.h"

#include "level/grid/TileLists.h"

namespace plumvale {

bool BasicsData::initData(int row, int col, int rowCount, int colCount) {
    anchor_ = {row, col};
    rowCount_ = rowCount;
    colCount_ = colCount;
    return true;
}

TilePoints BasicsData::getTileAreaVector() const {
    TilePoints area;
    initTileAreaVector(area);
    return area;
}

void BasicsData::initTileAreaVector(TilePoints& area) const {
    area = rectanglePoints(anchor_, rowCount_, colCount_);
}

}  // namespace plumvale
