#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace plumvale {

/// The number at the start of what was typed into an editor box; text that does not start with one reads as 0.
inline std::int64_t typedNumber(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

}  // namespace plumvale
