/*
 * Turns a pinata's index into its picture number and skin name through a fixed table.
 */
#include "merge-ui/pinata/PinataRes.h"

#include <array>

#include "core/Prelude.h"
#include "engine/base/Log.h"

namespace plumvale {
namespace {

constexpr std::array<int, PinataRes::kPinataCount> kResIDs{1, 6, 2, 7, 4, 8, 5, 3};

}  // namespace

int PinataRes::getResID(int index) {
    // Indexes start at 1, so 2 reads slot 1 and gives 6, while 0 and 9 give 0.
    return index >= 1 && index <= kPinataCount ? kResIDs[index - 1] : 0;
}

std::string PinataRes::getSkinName(int index) {
    const int id = getResID(index);
    return id > 0 ? formatText("Party_%d", id) : std::string();
}

}  // namespace plumvale
