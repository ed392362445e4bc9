#include "ui-lib/text/KoreanParticles.h"

#include "engine/base/Utf8.h"

namespace vantor2d {
namespace {

/// How a word ends, as a particle hears it: 으로 takes the form of a vowel after ㄹ as well.
enum class Ending { Vowel, Rieul, Consonant, Unknown };

/// A particle's two forms as a text writes them, and which goes after a consonant.
struct Pair {
    std::u32string_view written;
    std::u32string_view afterConsonant;
    std::u32string_view afterVowel;
    /// 으로 and 로 part at ㄹ, not at a consonant.
    bool rieulTakesVowelForm = false;
};

constexpr Pair kPairs[] = {
    {U"을(를)", U"을", U"를"},         {U"를(을)", U"을", U"를"}, {U"이(가)", U"이", U"가"},
    {U"가(이)", U"이", U"가"},         {U"은(는)", U"은", U"는"}, {U"는(은)", U"은", U"는"},
    {U"과(와)", U"과", U"와"},         {U"와(과)", U"과", U"와"}, {U"으로(로)", U"으로", U"로", true},
    {U"(으)로", U"으로", U"로", true},
};

constexpr char32_t kFirstSyllable = U'\uAC00';
constexpr char32_t kLastSyllable = U'\uD7A3';
/// Each syllable of the block spells one of 28 endings, the first of them none; the eighth is ㄹ.
constexpr int kEndingsPerSyllable = 28;
constexpr int kRieulEnding = 8;

Ending endingOfSyllable(char32_t syllable) {
    const int ending = static_cast<int>(syllable - kFirstSyllable) % kEndingsPerSyllable;
    if (ending == 0) return Ending::Vowel;
    return ending == kRieulEnding ? Ending::Rieul : Ending::Consonant;
}

bool isDigit(char32_t letter) {
    return letter >= U'0' && letter <= U'9';
}

/// By how a number is read in Sino-Korean: its last digit other than 0 (일, 이, 삼 ... 구), or the power of ten that
/// ends it (십, 백, 천, 만).
Ending endingOfNumber(std::u32string_view before) {
    constexpr Ending kDigits[] = {Ending::Consonant, Ending::Rieul, Ending::Vowel,     Ending::Consonant,
                                  Ending::Vowel,     Ending::Vowel, Ending::Consonant, Ending::Rieul,
                                  Ending::Rieul,     Ending::Vowel};
    std::size_t at = before.size();
    while (at > 0 && (isDigit(before[at - 1]) || before[at - 1] == U',')) --at;
    const std::u32string_view number = before.substr(at);
    const std::size_t last = number.find_last_not_of(U"0,");
    // Zero, 영, and every round number end in a consonant.
    if (last == number.npos || last + 1 < number.size()) return Ending::Consonant;
    return kDigits[number[last] - U'0'];
}

Ending endingOf(std::u32string_view before) {
    if (before.empty()) return Ending::Unknown;
    const char32_t last = before.back();
    if (last >= kFirstSyllable && last <= kLastSyllable) return endingOfSyllable(last);
    return isDigit(last) ? endingOfNumber(before) : Ending::Unknown;
}

std::u32string_view formFor(const Pair& pair, Ending ending) {
    if (ending == Ending::Vowel || (ending == Ending::Rieul && pair.rieulTakesVowelForm)) return pair.afterVowel;
    return pair.afterConsonant;
}

}  // namespace

std::string withKoreanParticlesChosen(std::string_view text) {
    if (text.find('(') == text.npos) return std::string(text);
    const std::u32string letters = engine::toUtf32(text);
    std::u32string chosen;
    for (std::size_t at = 0; at < letters.size();) {
        const std::u32string_view rest = std::u32string_view(letters).substr(at);
        const Pair* pair = nullptr;
        for (const Pair& each : kPairs) {
            if (rest.starts_with(each.written)) pair = &each;
        }
        const Ending ending = pair ? endingOf(chosen) : Ending::Unknown;
        if (ending == Ending::Unknown) {
            chosen += letters[at++];
            continue;
        }
        chosen += formFor(*pair, ending);
        at += pair->written.size();
    }
    return engine::toUtf8(chosen);
}

}  // namespace vantor2d
