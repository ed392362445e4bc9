#include "host/player/CountLines.h"

#include <algorithm>
#include <string_view>

#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "engine/text/Scripts.h"
#include "engine/text/WordJoiner.h"

namespace player {
namespace {

/// What may stand between the digits of one number: "1,000", "12:30", "1 000".
constexpr std::u32string_view kInsideNumber = U".,:'\u00a0\u202f";
/// What may stand before or after it: "+5", "x3", "-20%".
constexpr std::u32string_view kBeforeNumber = U"+-x\u00d7";
constexpr std::u32string_view kAfterNumber = U"%+";
/// Marks that may end the line after it: "18!".
constexpr std::u32string_view kEndingMarks = U"!?.\u2026";

bool isDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

bool isNewLine(char32_t letter) {
    return letter == U'\n' || letter == U'\r';
}

bool isBlank(char32_t letter) {
    return letter == U' ' || letter == U'\t' || letter == engine::kWordJoiner || isNewLine(letter);
}

bool isAmong(char32_t letter, std::u32string_view letters) {
    return letters.find(letter) != letters.npos;
}

/// A letter of a word, in any script: neither a digit, a blank nor a mark.
bool isWordLetter(char32_t letter) {
    if (letter < 0x80) return (letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z');
    const bool isPunctuation = (letter >= 0x2000 && letter <= 0x2BFF) || (letter >= 0x3000 && letter <= 0x303F) ||
                               (letter >= 0xFF00 && letter <= 0xFF0F) || letter == 0xA0 || letter == 0x202F;
    return !isPunctuation;
}

std::u32string_view trimmed(std::u32string_view line) {
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    return line;
}

/// Where the number that ends the words starts, or npos where they do not end with one that stands apart.
std::size_t startOfEndingNumber(std::u32string_view words) {
    std::size_t end = words.size();
    while (end > 0 && isAmong(words[end - 1], kAfterNumber)) --end;
    if (end == 0 || !isDigit(words[end - 1])) return words.npos;
    std::size_t start = end;
    while (start > 0 && (isDigit(words[start - 1]) ||
                         (isAmong(words[start - 1], kInsideNumber) && start > 1 && isDigit(words[start - 2]))))
        --start;
    if (start > 0 && isAmong(words[start - 1], kBeforeNumber)) --start;
    return start == 0 || isBlank(words[start - 1]) ? start : words.npos;
}

struct Lines {
    std::u32string text;
    /// Where each line starts, and the text's end.
    std::vector<std::size_t> starts;

    std::u32string_view line(std::size_t index) const {
        return std::u32string_view(text).substr(starts[index], starts[index + 1] - starts[index]);
    }
    std::size_t count() const { return starts.size() - 1; }
    /// The layout broke the line before it, rather than the text.
    bool isWrapped(std::size_t index) const { return starts[index] > 0 && !isNewLine(text[starts[index] - 1]); }
    std::string barredAt(std::size_t index) const {
        return engine::withoutWordJoiners(engine::toUtf8(text.substr(0, starts[index])) + " | " +
                                          engine::toUtf8(text.substr(starts[index])));
    }
};

Lines linesOf(const engine::Label& label) {
    Lines lines{engine::toUtf32(label.getString()), {}};
    for (const engine::Label::TextLine& line : label.lines())
        lines.starts.push_back(std::min(static_cast<std::size_t>(line.firstLetter), lines.text.size()));
    lines.starts.push_back(lines.text.size());
    return lines;
}

}  // namespace

std::optional<std::string> loneNumberOnLastLine(const engine::Label& label) {
    const Lines lines = linesOf(label);
    if (lines.count() < 2) return std::nullopt;
    const std::size_t last = lines.count() - 1;
    std::u32string_view words = trimmed(lines.line(last));
    while (!words.empty() && isAmong(words.back(), kEndingMarks)) words.remove_suffix(1);
    if (!lines.isWrapped(last) || words.empty() || startOfEndingNumber(words) != 0) return std::nullopt;
    return lines.barredAt(last);
}

std::vector<std::string> numbersPartedFromUnits(const engine::Label& label) {
    const Lines lines = linesOf(label);
    std::vector<std::string> parted;
    for (std::size_t next = 1; next < lines.count(); ++next) {
        const std::u32string_view before = lines.line(next - 1);
        const std::u32string_view after = trimmed(lines.line(next));
        const bool endsAtBlank = !before.empty() && isBlank(before.back());
        if (!lines.isWrapped(next) || !endsAtBlank || after.empty() || !isWordLetter(after.front())) continue;
        // A Thai count follows what it counts, and a space after it ends the clause: "เก็บพลังงาน 75 | อยู่…".
        if (engine::isThai(after.front())) continue;
        if (startOfEndingNumber(trimmed(before)) != std::u32string_view::npos) parted.push_back(lines.barredAt(next));
    }
    return parted;
}

}  // namespace player
