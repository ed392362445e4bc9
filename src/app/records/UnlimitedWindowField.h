#pragma once

#include <string>

#include "app/DeviceTime.h"
#include "liveops/common/Fields.h"

namespace plumvale {

/// After a window's two times are read: one that the game never opens (a start at none or before 1970, an end before
/// its start, a span longer than any that the game gives) would give lives or a booster for years, or none where the
/// backup gives some. It is damage, and reads as none.
inline void holdToAWindowThatOpens(Fields& fields, Fields::Key startKey, Fields::Key endKey, UnlimitedWindow& window) {
    if (!fields.isReading() || window.isOneThatOpens()) return;
    fields.coder()->noteDamage(endKey, "ends no span that starts at \"" + std::string(startKey) + "\"", "none");
    window = {};
}

}  // namespace plumvale
