#pragma once

#include <string_view>

namespace engine {

/// Whether a line broken between `before` and `after` would part a number or a clock: two digits, or a digit and the
/// ':', '.' or ',' that stands between it and the next digit ("23:59:26", "1,250", "2.5"). No language breaks there,
/// although the rules of Chinese, Japanese and Thai let a line part any two letters of a word longer than the line.
bool partsNumber(std::u32string_view before, std::u32string_view after);

}  // namespace engine
