#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// What a reader pauses at where a line breaks, from the least to the most: nothing, the end of a clause, the end of a
/// sentence. A line that ends at a pause reads better than one that ends between two words, so the layout takes the
/// deepest pause that its line has room for, and the layout check reads the same marks.
enum class Pause { None, Clause, Sentence };

/// The pause of a break before the code point `at` of the text: after a stop, an exclamation or a question mark, a
/// sentence's end; after a comma, a colon or a semicolon, a Japanese conditional, at the space after a Korean
/// conditional, concession or linking verb, or at a space of Thai, which puts a space where others put a comma, a
/// clause's. Blanks, word joiners and closing quotes or brackets between the mark and the break count for nothing.
Pause pauseAt(std::u32string_view text, std::size_t at);

/// Whether the break before the code point `at` stands at a space that Thai writes before a number, whatever the
/// pause, and so between two words of a phrase ("พลังงาน 1 หน่วย", one unit of energy) rather than between phrases.
bool isThaiSpaceBeforeNumber(std::u32string_view text, std::size_t at);

}  // namespace engine
