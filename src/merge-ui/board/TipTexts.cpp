/*
 * Maps a tip type to its text key by position in a table, so the table's order must follow
 * `TipType`.
 */
#include "merge-ui/board/TipTexts.h"

#include <iterator>

namespace plumvale {
namespace {

/// By `TipType`.
constexpr const char* kTipTextKeys[] = {
    "",
    "MergeTip.BoardFull",
    "MergeTip.Recharging",
    "MergeTip.Opening",
    "MergeTip.NewItem",
    "MergeTip.Rare",
    "MergeTip.SuperRare",
    "MergeTip.Locked",
    "MergeTip.InventoryFull",
    "MergeTip.CannotStore",
};

}  // namespace

const char* tipTextKey(TipType type) {
    const auto index = static_cast<std::size_t>(type);
    // A type past the table's end gives the empty key.
    return index < std::size(kTipTextKeys) ? kTipTextKeys[index] : "";
}

}  // namespace plumvale
