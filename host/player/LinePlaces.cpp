/*
 * Measures stretches of a label's text, given as code point ranges, on the way to
 * `widthOnOneLine`, and shows a break as readable text.
 */
#include "host/player/LinePlaces.h"

#include "engine/base/Utf8.h"
#include "engine/text/WordJoiner.h"
#include "host/player/TextWidth.h"

namespace player {
bool isBlank(char32_t letter) {
    return letter == U' ' || letter == U'\u3000' || letter == U'\n' || letter == U'\r' || letter == engine::kWordJoiner;
}

std::string withBar(std::u32string_view text, std::size_t at) {
    return engine::withoutWordJoiners(engine::toUtf8(text.substr(0, at)) + " | " + engine::toUtf8(text.substr(at)));
}

float lineWidth(const engine::Label& label, std::u32string_view text, std::size_t from, std::size_t end) {
    // `from` may not pass the text's end, or `substr` throws.
    std::u32string_view line = text.substr(from, end - from);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return widthOnOneLine(label, engine::withoutWordJoiners(engine::toUtf8(line)));
}

bool fitsOnALine(const engine::Label& label, std::u32string_view text, std::size_t from, std::size_t end) {
    // Against a limit of 100 points, a line of 100.005 still fits and one of 100.02 does not.
    return lineWidth(label, text, from, end) <= lineLimitOf(label) + kLineRounding;
}

}  // namespace player
