/*
 * Writes a duration as a number, a unit name or both, in the manner of the current language. A
 * `Span` first carries surplus smaller units into the larger one, and the text functions then
 * build on each other: the number and the unit make a long or short form, and `twoUnits` joins two
 * such forms. Unit names come from the date table through `localized`.
 */
#include "ui-lib/time/VTTimerUtil.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/text/WordJoiner.h"
#include "ui-lib/text/Typesetting.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui-lib/text/VTLocalizedString.h"

namespace vantor2d {
namespace {

using enum VTLanguageType;

/// A fraction of a unit shows only when it is more than this.
constexpr float kNegligibleFraction = 0.1f;

bool isLanguageAmong(std::initializer_list<VTLanguageType> languages) {
    return std::ranges::count(languages, VTLanguageManager::currentGameLanguage()) > 0;
}

/// Between two numbers with their units: a space, or nothing in a language that writes no spaces.
const char* separator() {
    return VTTimerUtil::hasSpace() ? " " : "";
}

/// Between a number and its unit, which a line never parts: a no-break space, or word joiners as firm as those inside
/// a word (`engine/text/WordJoiner.h`), since the ideographs "1天" would otherwise break apart.
std::string unitJoiner() {
    static const std::string kNoBreakSpace = "\u00A0";
    static const std::string kJoiners =
        engine::toUtf8(std::u32string(static_cast<std::size_t>(engine::Joining::Word), engine::kWordJoiner));
    return VTTimerUtil::hasSpace() ? kNoBreakSpace : kJoiners;
}

}  // namespace

bool VTTimerUtil::hasSpace() {
    return currentTypesetting().writesSpaces;
}

bool VTTimerUtil::isCommaFloat() {
    return isLanguageAmong(
        {French, Italian, German, Spanish, Dutch, Russian, Portuguese, Norwegian, Turkish, Vietnamese});
}

// With a base of 24, 3 days and 29 hours become 4 days and 5 hours. Parts below the base, negative
// ones included, are left as they are.
void VTTimerUtil::Unit::carry(int& whole, int& parts) const {
    if (parts < base) return;
    whole += parts / base;
    parts %= base;
}

VTTimerUtil::Span::Span(const Unit& unit, int whole, int parts) : unit(unit), whole(whole), parts(parts) {
    // The parameters hide the members of the same name, so without `this->` only the parameters
    // would be carried.
    unit.carry(this->whole, this->parts);
}

float VTTimerUtil::Span::fraction() const {
    return static_cast<float>(parts) / static_cast<float>(unit.base);
}

bool VTTimerUtil::Span::showsFraction() const {
    // Of a day, 2 hours are 0.083 and do not show, while 3 hours are 0.125 and do.
    return fraction() > kNegligibleFraction;
}

std::string VTTimerUtil::lookUp(const char* key) {
    return localized(key, kLocalizedFile);
}

std::string VTTimerUtil::numberText(const Span& span) {
    if (!span.showsFraction()) return std::to_string(span.whole);
    // 3 days and 5 hours give 3 + 5/24 = 3.208, so "3.2", or "3,2" with a decimal comma.
    std::string text = formatText("%.1f", static_cast<float>(span.whole) + span.fraction());
    if (isCommaFloat()) std::ranges::replace(text, '.', ',');
    return text;
}

std::string VTTimerUtil::unitText(const Span& span) {
    // A shown fraction makes any number above one plural: 1 day and 12 hours is "1.5" with the
    // plural, but 12 hours alone is "0.5" with the singular. This must agree with `numberText`,
    // which asks the same `showsFraction`.
    if (span.showsFraction()) return lookUp(span.whole >= 1 ? span.unit.pluralKey : span.unit.singularKey);
    return countedUnit(span.whole, span.unit.singularKey, span.unit.pluralKey);
}

std::string VTTimerUtil::countedUnit(int count, const char* singularKey, const char* pluralKey) {
    // Zero takes the singular here, whereas in Russian it falls through to the plural below.
    if (!isLanguageAmong({Russian})) return lookUp(count > 1 ? pluralKey : singularKey);
    constexpr int kTens = 10;
    constexpr int kHundreds = 100;
    constexpr int kFirstTeen = 11;
    constexpr int kLastTeen = 14;
    constexpr int kFewest = 2;
    constexpr int kMostOfFew = 4;
    const int ones = count % kTens;
    // The last two digits decide, so 12 and 112 are teens and take the plural key, although they
    // end in 2. 22 is none and takes the ".Few" key.
    const bool isTeen = count % kHundreds >= kFirstTeen && count % kHundreds <= kLastTeen;
    if (ones == 1 && !isTeen) return lookUp(singularKey);
    if (ones >= kFewest && ones <= kMostOfFew && !isTeen) return lookUp((std::string(pluralKey) + ".Few").c_str());
    return lookUp(pluralKey);
}

std::string VTTimerUtil::longText(const Span& span) {
    return numberText(span) + unitJoiner() + unitText(span);
}

std::string VTTimerUtil::shortText(const Span& span) {
    // A language with spaces writes the short unit right against the number, as in "3d". The
    // others still need the joiners to keep the two on one line.
    return numberText(span) + (hasSpace() ? "" : unitJoiner()) + lookUp(span.unit.shortKey);
}

std::string VTTimerUtil::twoUnits(const Span& span, std::string (*form)(const Span&)) {
    // Leaving the parts out keeps a fraction from showing in the larger unit, as the smaller one
    // follows in its own words.
    const std::string larger = form({span.unit, span.whole});
    // `part` is null for seconds, so it may be followed only when there are parts. A span of
    // seconds has none, since its base of 1 carries them all.
    return span.parts == 0 ? larger : larger + separator() + form({*span.unit.part, span.parts});
}

}  // namespace vantor2d
