/*
 * Replaces single spaces in a text with no-break spaces, once by a given list of units and once by
 * the engine's rules for what holds together. Both passes work on code points and swap one for
 * one, so no index shifts while they walk the text. Both judge a space by the text on either side
 * of it and skip the first and last positions, where one side would be empty.
 */
#include "pack/text/Units.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/text/HeldTogether.h"

namespace pack {
namespace {

constexpr char32_t kNoBreakSpace = U'\u00A0';

// Simple folding maps one code point to one, so an index in the folded text is the same place in
// the original. Full folding would turn "ß" into "ss" and shift everything after it.
std::u32string folded(std::u32string_view text) {
    std::u32string letters(text);
    std::ranges::transform(letters, letters.begin(), [](char32_t letter) {
        return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(letter), U_FOLD_CASE_DEFAULT));
    });
    return letters;
}

// Marks count too, so a unit followed by a combining vowel or accent is not taken for a finished
// word.
bool isLetter(char32_t letter) {
    return (U_GET_GC_MASK(static_cast<UChar32>(letter)) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

/// A digit, or the end of "{0}" or "%d".
bool endsNumber(std::u32string_view before) {
    if (before.empty()) return false;
    if (u_isdigit(static_cast<UChar32>(before.back()))) return true;
    if (before.ends_with(U"%d")) return true;
    // For "{12}" `open` is 0 and the size 4, so the two characters from 1 are checked; "{}" fails
    // on `open + 2 >= size`.
    const std::size_t open = before.find_last_of(U'{');
    if (before.back() != U'}' || open == before.npos || open + 2 >= before.size()) return false;
    return std::ranges::all_of(before.substr(open + 1, before.size() - open - 2),
                               [](char32_t letter) { return letter >= U'0' && letter <= U'9'; });
}

/// A digit, or "{0}" or "%d".
bool startsNumber(std::u32string_view after) {
    if (after.empty()) return false;
    if (u_isdigit(static_cast<UChar32>(after.front())) || after.starts_with(U"%d")) return true;
    const std::size_t close = after.find(U'}');
    return after.front() == U'{' && close != after.npos && close > 1 &&
           std::ranges::all_of(after.substr(1, close - 1),
                               [](char32_t letter) { return letter >= U'0' && letter <= U'9'; });
}

// Unless words run on, the unit must end the text or meet something other than a letter: "hour"
// does not match "hours", but a list that also holds "hours" does, since each unit is tried.
bool startsWithUnit(std::u32string_view after, const std::vector<std::u32string>& units, bool wordsRunOn) {
    return std::ranges::any_of(units, [&](const std::u32string& unit) {
        if (!after.starts_with(unit)) return false;
        return wordsRunOn || after.size() == unit.size() || !isLetter(after[unit.size()]);
    });
}

}  // namespace

std::string keepNumbersWithUnits(const std::string& text, const std::vector<std::string>& units, bool wordsRunOn) {
    std::vector<std::u32string> foldedUnits;
    for (const std::string& unit : units) foldedUnits.push_back(folded(engine::toUtf32(unit)));
    std::u32string letters = engine::toUtf32(text);
    // Matching uses this folded copy, which keeps its plain spaces; only `letters` is changed, so
    // the text's own case survives.
    const std::u32string search = folded(letters);
    for (std::size_t at = 1; at + 1 < letters.size(); ++at) {
        const std::u32string_view view(search);
        if (letters[at] == U' ' && endsNumber(view.substr(0, at)) &&
            startsWithUnit(view.substr(at + 1), foldedUnits, wordsRunOn))
            letters[at] = kNoBreakSpace;
    }
    return engine::toUtf8(letters);
}

std::string keepHeldTogether(const std::string& text) {
    std::u32string letters = engine::toUtf32(text);
    for (std::size_t at = 1; at + 1 < letters.size(); ++at) {
        const std::u32string_view view(letters);
        // A placeholder stands for a number.
        const std::u32string_view before = endsNumber(view.substr(0, at)) ? U"0 " : view.substr(0, at + 1);
        const std::u32string_view after = startsNumber(view.substr(at + 1)) ? U"0" : view.substr(at + 1);
        if (letters[at] == U' ' && engine::holdingAcross(before, after, {}, {}) != engine::Holding::Apart)
            letters[at] = kNoBreakSpace;
    }
    return engine::toUtf8(letters);
}

}  // namespace pack
