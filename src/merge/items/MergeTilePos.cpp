/*
 * Makes tiles from two numbers or from text such as "3,5", which gives row 3 and column 5; numbers
 * after the second are ignored.
 */
#include "merge/items/MergeTilePos.h"

#include "level/config/CfgText.h"

namespace plumvale {

MergeTilePos* MergeTilePos::createWithString(std::string_view text) {
    MergeTilePos* tile = make<MergeTilePos>();
    return tile->initWithString(text) ? tile : nullptr;
}

bool MergeTilePos::init(int row, int col) {
    row_ = row;
    col_ = col;
    return true;
}

bool MergeTilePos::initWithString(std::string_view text) {
    const std::vector<int> numbers = splitValues(text, ',');
    return numbers.size() >= 2 && init(numbers[0], numbers[1]);
}

}  // namespace plumvale
