/*
 * Describes groups of languages as bit masks and expands numbers given for such groups into a
 * table with one entry per language. The expansion happens when a `PerLanguage` is constructed, at
 * compile time for a constexpr one, so a later lookup is a plain array read. Only the functions
 * that concern the current language ask `VTLanguageManager`, and they do so on each call.
 */
#pragma once

#include <array>
#include <initializer_list>

#include "engine/base/Geometry.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace plumvale {

/// Some languages; join them with `|`.
struct LanguageSet {
    unsigned bits = 0;

    // The enum's value is the bit's position, so it must be smaller than the number of bits in
    // `unsigned`. A value of 3 gives 8; joined with a value of 5, which gives 32, the set holds
    // 40.
    static constexpr LanguageSet of(VTLanguageType language) { return {1u << static_cast<int>(language)}; }
    constexpr LanguageSet operator|(LanguageSet other) const { return {bits | other.bits}; }
    constexpr bool contains(VTLanguageType language) const { return (bits & of(language).bits) != 0; }
    bool isCurrent() const { return contains(VTLanguageManager::currentGameLanguage()); }
};

/// The game's languages, by their codes.
namespace lang {
constexpr auto En = LanguageSet::of(VTLanguageType::English);
constexpr auto Zh = LanguageSet::of(VTLanguageType::SimpleChinese);
constexpr auto Zht = LanguageSet::of(VTLanguageType::TraditionalChinese);
constexpr auto Ru = LanguageSet::of(VTLanguageType::Russian);
constexpr auto Pt = LanguageSet::of(VTLanguageType::Portuguese);
constexpr auto Es = LanguageSet::of(VTLanguageType::Spanish);
constexpr auto De = LanguageSet::of(VTLanguageType::German);
constexpr auto Fr = LanguageSet::of(VTLanguageType::French);
constexpr auto It = LanguageSet::of(VTLanguageType::Italian);
constexpr auto Ja = LanguageSet::of(VTLanguageType::Japanese);
constexpr auto Ko = LanguageSet::of(VTLanguageType::Korean);
constexpr auto Vi = LanguageSet::of(VTLanguageType::Vietnamese);
constexpr auto Tr = LanguageSet::of(VTLanguageType::Turkish);
constexpr auto Th = LanguageSet::of(VTLanguageType::Thai);
constexpr auto Id = LanguageSet::of(VTLanguageType::Indonesian);
constexpr auto Hi = LanguageSet::of(VTLanguageType::Hindi);

constexpr auto Chinese = Zh | Zht;
// Vietnamese is not in here; a table that wants it treated alike has to add it, as the font size
// correction does.
constexpr auto Cjk = Chinese | Ja | Ko;
}  // namespace lang

/// A number that some languages need otherwise: `80`, or `{110, {{lang::Cjk | lang::Ru, 100}, {lang::Th, 120}}}`.
class PerLanguage {
public:
    struct Exception {
        LanguageSet languages;
        float value;
    };

    // Not explicit, so a bare number converts to a table with the same value everywhere.
    // Exceptions are applied in order and a later one overwrites an earlier one: with `{80,
    // {{lang::Cjk, 100}, {lang::Ja, 90}}}`, Korean gets 100, Japanese 90 and English 80.
    constexpr PerLanguage(Arithmetic auto usual, std::initializer_list<Exception> exceptions = {}) {
        values_.fill(static_cast<float>(usual));
        for (const Exception& exception : exceptions) {
            for (std::size_t i = 0; i < values_.size(); ++i) {
                if (exception.languages.contains(static_cast<VTLanguageType>(i))) values_[i] = exception.value;
            }
        }
    }

    constexpr float in(VTLanguageType language) const { return values_[static_cast<std::size_t>(language)]; }
    float current() const { return in(VTLanguageManager::currentGameLanguage()); }

private:
    // The size relies on Hindi having the highest value in the enum. `in` indexes without a check,
    // so a language added after Hindi needs a larger array.
    std::array<float, static_cast<std::size_t>(VTLanguageType::Hindi) + 1> values_{};
};

/// The current language's value, on the spot: `{kMid, perLanguage(130, {{lang::Hi, 105}})}`.
inline float perLanguage(float usual, std::initializer_list<PerLanguage::Exception> exceptions) {
    // This builds the whole table for one read; a constexpr `PerLanguage` that is kept avoids
    // that.
    return PerLanguage(usual, exceptions).current();
}

}  // namespace plumvale
