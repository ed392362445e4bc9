/*
 * Builds a popsicle from a type and a direction, given as values or as text. Both ways end in
 * init, which looks up the size and lays the rectangle along the direction.
 */
#include "level/overlays/PopsicleData.h"

#include "level/config/CfgText.h"

namespace plumvale {
namespace {

struct PopsicleSize {
    PopsicleType type;
    int longSide;
    int shortSide;
};

// A type must have a row here, or init fails for it.
constexpr PopsicleSize kSizes[] = {
    {PopsicleType::Size2x1, 2, 1}, {PopsicleType::Size3x2, 3, 2}, {PopsicleType::Size4x3, 4, 3},
    {PopsicleType::Size2x2, 2, 2}, {PopsicleType::Size3x3, 3, 3}, {PopsicleType::Size4x4, 4, 4},
};

}  // namespace

PopsicleData* PopsicleData::create(int row, int col, PopsicleType type, DirectionType direction) {
    return build<PopsicleData>(row, col, type, direction);
}

PopsicleData* PopsicleData::createWithCfg(int row, int col, std::string_view text) {
    return buildWithCfg<PopsicleData>(row, col, text);
}

bool PopsicleData::init(int row, int col, PopsicleType type, DirectionType direction) {
    const PopsicleSize* size = std::ranges::find(kSizes, type, &PopsicleSize::type);
    if (size == std::end(kSizes)) return false;
    popsicleType_ = type;
    directionType_ = direction;
    // The long side follows the direction: Size3x2 covers 2 rows and 3 columns when horizontal, 3
    // rows and 2 columns otherwise.
    if (isHorizontal(direction)) return initData(row, col, size->shortSide, size->longSide);
    return initData(row, col, size->longSide, size->shortSide);
}

bool PopsicleData::initWithCfg(int row, int col, std::string_view text) {
    const std::vector<int> fields = splitValues(text, '_');
    // Any other number of fields fails before init; a type number without a size fails inside it.
    return fields.size() == 2 && init(row, col, PopsicleType{fields[0]}, DirectionType{fields[1]});
}

}  // namespace plumvale
