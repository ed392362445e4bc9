#include "merge/economy/MergeCashData.h"

#include "core/values/Counts.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Cash[] = "1";

}  // namespace

bool MergeCashData::use(int amount) {
    if (numReal_ < amount) return false;
    // The cash that is spent may still be flying in, so the displayed count can fall short. It then stops at zero.
    reward(-amount, true);
    return true;
}

void MergeCashData::reward(int amount, bool alsoDisplay) {
    assign(numReal_, heldCount(numReal_, amount));
    if (alsoDisplay && isDisplayTemp()) rewardTemp(amount);
}

void MergeCashData::rewardTemp(int amount) {
    numTemp_ = heldCount(numTemp_, amount);
}

void MergeCashData::code(Fields& fields) {
    fields.count(kCoderKey_Cash, numReal_, 0);
}

}  // namespace plumvale
