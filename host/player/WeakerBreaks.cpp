/*
 * Compares the breaks that a label's layout chose with earlier places on the same line, and
 * reports those for which a stronger place would have done. The outer function takes the breaks
 * from the label's lines and drops those not worth judging; the search then walks back from a
 * break, and answers with the break itself when it finds nothing better. Both count positions in
 * code points of one UTF-32 copy of the text.
 */
#include "host/player/WeakerBreaks.h"

#include "engine/base/Utf8.h"
#include "engine/text/Label.h"
#include "host/player/BreakStrength.h"
#include "host/player/LineBreaks.h"
#include "host/player/LinePlaces.h"
#include "host/player/PartedTerms.h"
#include "host/player/TextWidth.h"

namespace player {
namespace {

bool isNewLine(char32_t letter) {
    return letter == U'\n' || letter == U'\r';
}

/// The latest place of the line from `lineStart` to the break at `at` where it could have broken at a stronger place,
/// with the rest still fitting on the line from there to `nextEnd`; none is `at`.
std::size_t strongerPlace(const engine::Label& label, const BreakPlaces& places, std::size_t lineStart, std::size_t at,
                          std::size_t nextEnd, vantor2d::VTLanguageType language) {
    const std::u32string_view text = places.text();
    const BreakStrength taken = places.strengthAt(at);
    // With lineStart 2 and at 8 this tries 7 down to 3. The caller ensures that at is past
    // lineStart, so at - 1 cannot wrap round.
    for (std::size_t place = at - 1; place > lineStart; --place) {
        if (isBlank(text[place]) || places.strengthAt(place) <= taken) continue;
        if (partsHeldTerm(label, place) && !partsHeldTerm(label, at)) continue;
        if (judgeLineBreak(text, place, language) != LineBreak::Fits) continue;
        // The nearest candidate decides: an earlier place would carry even more text over to the
        // next line.
        return fitsOnALine(label, text, place, nextEnd) ? place : at;
    }
    return at;
}

}  // namespace

std::vector<std::string> breaksAtWeakerPlaces(const engine::Label& label, vantor2d::VTLanguageType language) {
    std::vector<std::string> found;
    if (lineLimitOf(label) <= 0) return found;
    const std::u32string text = engine::toUtf32(label.getString());
    const std::vector<engine::Label::TextLine> lines = label.lines();
    const BreakPlaces places(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto lineStart = static_cast<std::size_t>(lines[i - 1].firstLetter);
        const auto at = static_cast<std::size_t>(lines[i].firstLetter);
        const std::size_t nextEnd =
            i + 1 < lines.size() ? static_cast<std::size_t>(lines[i + 1].firstLetter) : text.size();
        // Leaves out empty lines and breaks that a newline forced, which were no choice of the
        // layout.
        if (at <= lineStart || at >= text.size() || isNewLine(text[at - 1])) continue;
        if (judgeLineBreak(text, at, language) != LineBreak::Fits) continue;
        const std::size_t place = strongerPlace(label, places, lineStart, at, nextEnd, language);
        if (place != at) found.push_back(withBar(text, at) + ", where " + withBar(text, place) + " fits");
    }
    return found;
}

}  // namespace player
