#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace host {

/// Nothing unless the whole text is one finite number. A plus sign is allowed.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace host
