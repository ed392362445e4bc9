/*
 * Reads the texts of louvers, blankets, tarps and coffers and works out which cells they take up.
 * Each createWithCfg passes its arguments to buildWithCfg, and the matching initWithCfg splits the
 * text and fills the fields. Louvers and blankets get their area from a size, tarps and coffers
 * from a list of cells.
 */
#include "level/config/OverlayCfgs.h"

#include <span>

#include "level/config/CfgText.h"
#include "level/grid/TileLists.h"

namespace plumvale {

// directionType_ must be set first, as it decides whether the length counts rows or columns.
// Length 3 gives 3 rows by 1 column when vertical and 1 row by 3 columns when horizontal.
void LouversShape::setLength(int length) {
    initData(getRow(), getCol(), isVertical(directionType_) ? length : 1, isHorizontal(directionType_) ? length : 1);
}

void LouversShape::initTileAreaVector(TilePoints& area) const {
    // A direction that is neither vertical nor horizontal gives no cells.
    const int length = isVertical(directionType_) ? getRowCount() : isHorizontal(directionType_) ? getColCount() : 0;
    TilePoint cell = getTilePoint();
    // The anchor is the first cell and the rest follow in the direction: from (4,2) to the right
    // with length 3, these are (4,2), (4,3) and (4,4).
    for (int i = 0; i < length; ++i) {
        area.push_back(cell);
        cell = cell.neighbor(TileUtils::toTileDirection(directionType_));
    }
}

LouversDataCfg* LouversDataCfg::createWithCfg(int row, int col, std::string_view text) {
    return buildWithCfg<LouversDataCfg>(row, col, text);
}

bool LouversDataCfg::initWithCfg(int row, int col, std::string_view text) {
    const std::vector<int> fields = splitValues(text, '_');
    if (fields.size() != 3 || fields[1] > kMaxTileIndex) return false;
    return init(row, col, LouversType{fields[0]}, fields[1], DirectionType{fields[2]});
}

bool LouversDataCfg::init(int row, int col, LouversType type, int size, DirectionType direction) {
    louversType_ = type;
    louversSize_ = size;
    directionType_ = direction;
    setRow(row);
    setCol(col);
    // Comes last because it reads the row, column and direction set above.
    setLength(size);
    return true;
}

BlanketDataCfg* BlanketDataCfg::createWithCfg(int row, int col, std::string_view text) {
    return buildWithCfg<BlanketDataCfg>(row, col, text);
}

bool BlanketDataCfg::initWithCfg(int row, int col, std::string_view text) {
    enum Field { kTargetCount, kType, kColCount, kRowCount, kFieldCount };
    std::vector<int> fields = splitValues(text, '_');
    // Missing fields become 0 and extra ones are dropped. "5_1_3_2" means 5 targets, type 1, 3
    // columns and 2 rows; the text has the columns first, while initData takes the rows first.
    fields.resize(kFieldCount);
    targetCount_ = fields[kTargetCount];
    blanketType_ = BlanketType{fields[kType]};
    if (targetCount_ < 1 || blanketType_ == BlanketType::None) return false;
    if (fields[kRowCount] > kMaxTileIndex || fields[kColCount] > kTileKeyStride) return false;
    return initData(row, col, fields[kRowCount], fields[kColCount]);
}

TarpRopeDataCfg* TarpRopeDataCfg::createWithCfg(int row, int col, TileDirection edge, TarpRopeValue value) {
    return buildWithCfg<TarpRopeDataCfg>(row, col, edge, value);
}

bool TarpRopeDataCfg::initWithCfg(int row, int col, TileDirection edge, TarpRopeValue value) {
    tilePoint_ = {row, col};
    direction_ = edge;
    value_ = value;
    return true;
}

TarpDataCfg* TarpDataCfg::createWithCfg(int row, int col, std::string_view text) {
    return buildWithCfg<TarpDataCfg>(row, col, text);
}

bool TarpDataCfg::initWithCfg(int row, int col, std::string_view text) {
    tilePoints_.clear();
    ropes_.clear();
    for (const std::string& part : splitText(text, '|')) {
        const auto cell = TilePoint::createWithString(part);
        if (!cell) continue;
        tilePoints_[cell->getTilePointKey()] = *cell;

        // After the row and the column, each rope is two digits: its edge and its strength.
        const std::vector<std::string> pieces = splitText(part, ',');
        // "2,3,12,41" is cell (2,3) with a rope of strength 2 on edge 1 and one of strength 1 on
        // edge 4. A cell without ropes gets no entry in ropes_.
        for (const std::string& rope : std::span(pieces).subspan(2)) {
            if (rope.size() < 2) continue;
            ropes_[cell->getTilePointKey()].push_back(TarpRopeDataCfg::createWithCfg(
                cell->getRow(), cell->getCol(), TileDirection{rope[0] - '0'}, rope[1] - '0'));
        }
    }
    // The record itself covers one cell; the cells of the tarp are in tilePoints_.
    return initData(row, col, 1, 1);
}

CofferDataCfg* CofferDataCfg::createWithCfg(std::string_view text) {
    return buildWithCfg<CofferDataCfg>(text);
}

bool CofferDataCfg::initWithCfg(std::string_view text) {
    enum Field { kRow, kCol, kCount, kCells, kFieldCount };
    std::vector<std::string> fields = splitText(text, '#');
    // Padding with empty texts lets the fields be read without a size check. "4#2#3" gives the
    // anchor text "4,2", count 3 and an empty cell list.
    fields.resize(kFieldCount);
    anchor_.initWithString(fields[kRow] + ',' + fields[kCol]);
    count_ = decimalValue(fields[kCount]);
    for (TilePoint cell : readPoints(fields[kCells])) tilePoints_[cell.getTilePointKey()] = cell;
    return true;
}

}  // namespace plumvale
