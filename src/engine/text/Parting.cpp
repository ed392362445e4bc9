/*
 * Tests a place against each parting by suffix and prefix, stopping at the first where both sides
 * match.
 */
#include "engine/text/Parting.h"

#include <algorithm>

namespace engine {

bool isAmong(std::span<const Parting> partings, std::u32string_view before, std::u32string_view after) {
    return std::ranges::any_of(partings, [&](const Parting& parting) {
        return before.ends_with(parting.before) && after.starts_with(parting.after);
    });
}

}  // namespace engine
