#include "merge/items/MergeBubbleData.h"

#include "merge/items/StateText.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_BeginTime[] = "1";

}  // namespace

MergeBubbleData::MergeBubbleData(ItemID id, ItemLevel level, std::string_view text) : ItemPart(id, level) {
    const StateText state(text);
    state.read(kCoderKey_BeginTime, life_);
    isStateKnown_ = state.isWhollyRead();
}

std::string MergeBubbleData::getDataString() const {
    if (!life_.isRunning()) return {};
    StateText state;
    state.write(kCoderKey_BeginTime, life_);
    // Unlike the other sections, this one is stored with a leading separator.
    return "#" + state.str();
}

}  // namespace plumvale
