#include "host/player/PartedTerms.h"

#include <algorithm>
#include <optional>

#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "host/player/LineBreaks.h"
#include "host/player/LinePlaces.h"
#include "host/player/TextWidth.h"
#include "ui-lib/text/Typesetting.h"

namespace player {
namespace {

/// A line of the label, in code points, and where the next one ends.
struct LineSpan {
    std::size_t start;
    std::size_t breakAt;
    std::size_t nextEnd;
};

bool allowsBreak(std::u32string_view text, std::size_t at, vantor2d::VTLanguageType language) {
    return at == text.size() || judgeLineBreak(text, at, language) == LineBreak::Fits;
}

/// The place before or after the term from `first` to `end` where the line could have broken, keeping what it took
/// and what the next one took on two lines.
std::optional<std::size_t> wholeTermPlace(const engine::Label& label, std::u32string_view text, std::size_t first,
                                          std::size_t end, const LineSpan& line, vantor2d::VTLanguageType language) {
    if (first > line.start && allowsBreak(text, first, language) && fitsOnALine(label, text, first, line.nextEnd))
        return first;
    std::size_t after = end;
    while (after < text.size() && isBlank(text[after])) ++after;
    if (after <= line.nextEnd && allowsBreak(text, after, language) && fitsOnALine(label, text, line.start, after))
        return after;
    return std::nullopt;
}

}  // namespace

std::vector<std::string> termsPartedWhereTheyFit(const engine::Label& label, vantor2d::VTLanguageType language) {
    std::vector<std::string> found;
    const engine::TextFormat::Term term = label.format().heldTerm;
    if (term.count <= 0 || lineLimitOf(label) <= 0) return found;
    const std::u32string text = engine::toUtf32(label.getString());
    const auto first = static_cast<std::size_t>(term.first);
    const std::size_t end = std::min(text.size(), first + static_cast<std::size_t>(term.count));
    const std::vector<engine::Label::TextLine> lines = label.lines();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t nextEnd =
            i + 1 < lines.size() ? static_cast<std::size_t>(lines[i + 1].firstLetter) : text.size();
        const LineSpan line{static_cast<std::size_t>(lines[i - 1].firstLetter),
                            static_cast<std::size_t>(lines[i].firstLetter), nextEnd};
        if (!partsHeldTerm(label, line.breakAt)) continue;
        // A language whose spaces part syllables holds its term as a word, however many lines that takes.
        if (vantor2d::typesettingOf(language).spacesSyllables && fitsOnALine(label, text, first, end)) {
            found.push_back("parts its highlight, a word that fits on a line: " + withBar(text, line.breakAt));
            continue;
        }
        if (const auto place = wholeTermPlace(label, text, first, end, line, language)) {
            found.push_back("parts its highlight: " + withBar(text, line.breakAt) + ", where " + withBar(text, *place) +
                            " fits");
        }
    }
    return found;
}

bool partsHeldTerm(const engine::Label& label, std::size_t at) {
    const engine::TextFormat::Term term = label.format().heldTerm;
    return at > static_cast<std::size_t>(term.first) && at < static_cast<std::size_t>(term.first + term.count);
}

}  // namespace player
