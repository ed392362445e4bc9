#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

/// Where a line of a label's text could break instead, for the checks that weigh one place against another.
namespace player {

/// What a line may pass its limit by, in points: no more than the layout lets it, so that a place that had room only
/// by rounding is none.
constexpr float kLineRounding = 0.01f;

/// A space, an ideographic space, a new line or a word joiner: what takes no room at a line's end.
bool isBlank(char32_t letter);

/// As a reader sees the text, with a bar at the break before the code point `at`.
std::string withBar(std::u32string_view text, std::size_t at);

/// How wide what runs from the code point `from` to `end` of the text is on one line of the label, the blanks at its
/// end aside.
float lineWidth(const engine::Label& label, std::u32string_view text, std::size_t from, std::size_t end);

/// Whether what runs from the code point `from` to `end` of the text goes on one line of the label, the blanks at its
/// end aside.
bool fitsOnALine(const engine::Label& label, std::u32string_view text, std::size_t from, std::size_t end);

}  // namespace player
