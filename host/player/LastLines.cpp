#include "host/player/LastLines.h"

#include <algorithm>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "engine/text/WordJoiner.h"
#include "host/player/BreakStrength.h"
#include "host/player/LineBreaks.h"
#include "host/player/PartedTerms.h"
#include "host/player/TextWidth.h"
#include "ui-lib/text/Typesetting.h"

namespace player {
namespace {

/// A last line of one word narrower than this share of its paragraph's widest line is left over.
constexpr float kShortShare = 1.f / 3;
/// What a balanced line may pass the limit by, in points: rounding.
constexpr float kSlack = 0.5f;

bool isNewLine(char32_t letter) {
    return letter == U'\n' || letter == U'\r';
}

bool isBlank(char32_t letter) {
    return letter == U' ' || isNewLine(letter) || letter == engine::kWordJoiner;
}

/// Without the blanks at its end.
std::u32string trimmed(std::u32string line) {
    while (!line.empty() && isBlank(line.back())) line.pop_back();
    return line;
}

/// Where a line of the text may break inside it: after its first letter and before its last.
std::vector<std::size_t> breaksInside(const std::u32string& line, vantor2d::VTLanguageType language) {
    std::vector<std::size_t> breaks;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (!isBlank(line[at]) && judgeLineBreak(line, at, language) == LineBreak::Fits) breaks.push_back(at);
    }
    return breaks;
}

/// Thai puts spaces only between phrases, so a short phrase on its own reads as left over as one word would.
bool readsAsOneWord(const std::u32string& line, vantor2d::VTLanguageType language) {
    return vantor2d::typesettingOf(language).hasWordsWithoutSpaces ? line.find(U' ') == line.npos
                                                                   : breaksInside(line, language).empty();
}

struct SetLine {
    /// Where it starts in the label's text.
    std::size_t first;
    /// With the blanks at its end.
    std::u32string text;
    float width;
    /// It follows a new line, or is the first.
    bool startsParagraph;
};

std::vector<SetLine> setLines(const engine::Label& label) {
    const std::u32string text = engine::toUtf32(label.getString());
    const std::vector<engine::Label::TextLine> lines = label.lines();
    std::vector<SetLine> set;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto first = std::min<std::size_t>(lines[i].firstLetter, text.size());
        const std::size_t end =
            i + 1 < lines.size() ? std::max<std::size_t>(lines[i + 1].firstLetter, first) : text.size();
        set.push_back({first, text.substr(first, end - first), lines[i].box.size.width,
                       first == 0 || isNewLine(text[first - 1])});
    }
    return set;
}

}  // namespace

std::optional<std::string> loneShortLastLine(const engine::Label& label, vantor2d::VTLanguageType language) {
    const std::u32string text = engine::toUtf32(label.getString());
    const BreakPlaces places(text);
    const std::vector<SetLine> lines = setLines(label);
    float widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        widest = lines[i].startsParagraph ? lines[i].width : std::max(widest, lines[i].width);
        const bool endsParagraph = i + 1 == lines.size() || lines[i + 1].startsParagraph;
        const SetLine& last = lines[i];
        if (!endsParagraph || last.startsParagraph || last.width >= kShortShare * widest) continue;
        const std::u32string word = trimmed(last.text);
        if (!readsAsOneWord(word, language)) continue;
        const std::u32string& above = lines[i - 1].text;
        const std::vector<std::size_t> breaks = breaksInside(trimmed(above), language);
        // A word that a sentence or a clause leaves alone stays so, and one that a word leaning on it would leave at a
        // line's end: joined, it would break at a weaker place. So does one that the highlight keeps apart, which
        // joined would part it.
        if (breaks.empty()) continue;
        const std::size_t joinedAt = lines[i - 1].first + breaks.back();
        if (places.strengthAt(last.first) > places.strengthAt(joinedAt)) continue;
        if (partsHeldTerm(label, joinedAt) && !partsHeldTerm(label, last.first)) continue;
        const std::u32string joined = above.substr(breaks.back()) + word;
        if (widthOnOneLine(label, engine::toUtf8(joined)) <= lineLimitOf(label) + kSlack) {
            return engine::withoutWordJoiners(engine::toUtf8(word));
        }
    }
    return std::nullopt;
}

}  // namespace player
