#pragma once

#include <string>
#include <string_view>

namespace vantor2d {

/// The text with each number that no double can hold, such as 1e400 or an integer of 400 digits, written as the
/// largest double of its sign. JSON sets no bound on a number, but the reader refuses one beyond a double. What strings
/// hold is passed over whole.
std::string withHugeNumbersCapped(std::string_view text);

}  // namespace vantor2d
