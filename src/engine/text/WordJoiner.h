#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Keeps the letters on either side of it on one line, unless what it joins is longer than a whole line; it shows
/// nothing and takes no room. The Japanese texts carry it inside their phrases.
inline constexpr char32_t kWordJoiner = U'\u2060';

/// The text as a reader sees it and types it: without word joiners.
std::string withoutWordJoiners(std::string_view text);

}  // namespace engine
