#include "engine/text/HeldTogether.h"

#include <algorithm>
#include <span>

#include "engine/text/Parting.h"

namespace engine {
namespace {

using Words = std::span<const std::u32string_view>;

/// The Thai numbers in words, which are written before what they count.
constexpr std::u32string_view kThaiNumbers[] = {U"ศูนย์", U"หนึ่ง", U"สอง", U"สาม", U"สี่",   U"ห้า", U"หก",  U"เจ็ด", U"แปด",
                                                U"เก้า", U"สิบ",  U"ยี่",   U"เอ็ด", U"ร้อย", U"พัน", U"หมื่น", U"แสน", U"ล้าน"};
/// The Thai classifiers of what the game counts, and the units of time, which follow every number.
constexpr std::u32string_view kThaiClassifiers[] = {
    U"ครั้ง", U"ตา",   U"ด่าน", U"เลเวล", U"หน่วย", U"เหรียญ", U"ดวง",   U"ดาว", U"อัน",   U"รายการ", U"ช่อง",  U"ชิ้น",
    U"ลูก",  U"ใบ",   U"แถว", U"คอลัมน์", U"ชั้น",   U"ขั้น",    U"ระดับ",  U"ตัว",  U"แผ่น",  U"ก้อน",    U"แก้ว",  U"กระป๋อง",
    U"แพ็ก", U"มงกุฎ", U"ชีวิต", U"ก้าว",   U"เท่า",  U"วัน",    U"ชั่วโมง", U"นาที", U"วินาที", U"สัปดาห์",  U"เดือน", U"ปี"};
/// The Korean native numerals as they stand before a counter, and the counters of the game's texts.
constexpr std::u32string_view kKoreanNumerals[] = {U"한",   U"두",   U"세",   U"네", U"다섯", U"여섯",
                                                   U"일곱", U"여덟", U"아홉", U"열", U"스무", U"몇"};
constexpr std::u32string_view kKoreanCounters[] = {U"번",   U"칸", U"개",   U"단계", U"줄",   U"배", U"장",   U"마리",
                                                   U"팩",   U"방", U"통",   U"잔",   U"공기", U"겹", U"걸음", U"명",
                                                   U"가지", U"판", U"시간", U"층",   U"곳",   U"쌍", U"색",   U"차례"};
/// The Japanese particles that a line never starts with, alone or two together.
constexpr std::u32string_view kJapaneseParticles[] = {U"を",   U"は",   U"が",   U"に",   U"で",
                                                      U"と",   U"も",   U"へ",   U"では", U"には",
                                                      U"とは", U"でも", U"にも", U"へは", U"とも"};
/// The Thai demonstratives, which follow the word that they point at.
constexpr std::u32string_view kThaiDemonstratives[] = {U"นี้", U"นั้น"};
/// What a Latin letter names the shape of.
constexpr std::u32string_view kShapes = U"形型字";
/// The words on either side of the place.
constexpr Parting kCompounds[] = {{U"จับ", U"คู่"}};

bool isThai(char32_t letter) {
    return letter >= U'\u0E01' && letter <= U'\u0E5B';
}

bool isHangul(char32_t letter) {
    return letter >= U'\uAC00' && letter <= U'\uD7A3';
}

bool isLatinLetter(char32_t letter) {
    return (letter >= U'A' && letter <= U'Z') || (letter >= U'a' && letter <= U'z') ||
           (letter >= U'\uFF21' && letter <= U'\uFF3A') || (letter >= U'\uFF41' && letter <= U'\uFF5A');
}

bool isDigit(char32_t letter) {
    return (letter >= U'0' && letter <= U'9') || (letter >= U'\uFF10' && letter <= U'\uFF19');
}

/// Kana, kanji, the lengthening mark, digits, Latin letters and closing brackets: what a particle follows.
bool isJapaneseWordEnd(char32_t letter) {
    constexpr std::u32string_view kClosing = U"」』）】〉》";
    return (letter >= U'\u3041' && letter <= U'\u30FF') || (letter >= U'\u4E00' && letter <= U'\u9FFF') ||
           isDigit(letter) || isLatinLetter(letter) || kClosing.find(letter) != kClosing.npos;
}

bool startsWithAny(std::u32string_view text, Words words) {
    return std::ranges::any_of(words, [&](std::u32string_view word) { return text.starts_with(word); });
}

bool endsWithAny(std::u32string_view text, Words words) {
    return std::ranges::any_of(words, [&](std::u32string_view word) { return text.ends_with(word); });
}

bool isAny(std::u32string_view text, Words words) {
    return std::ranges::find(words, text) != std::end(words);
}

/// Without one space at its end, where a line broke at it.
std::u32string_view withoutSpace(std::u32string_view before) {
    return before.ends_with(U' ') ? before.substr(0, before.size() - 1) : before;
}

/// A Thai number, in words or digits, and a classifier or another number in words after it.
bool partsThaiCount(std::u32string_view before, std::u32string_view after) {
    const std::u32string_view number = withoutSpace(before);
    const bool endsNumber = endsWithAny(number, kThaiNumbers) || (!number.empty() && isDigit(number.back()));
    return endsNumber && (startsWithAny(after, kThaiClassifiers) || startsWithAny(after, kThaiNumbers));
}

/// A native numeral standing as a word, the space after it, and a counter.
bool partsKoreanCount(std::u32string_view before, std::u32string_view after) {
    if (!before.ends_with(U' ')) return false;
    const std::u32string_view words = withoutSpace(before);
    const auto start = std::find_if_not(words.rbegin(), words.rend(), isHangul).base();
    const std::u32string_view numeral = words.substr(static_cast<std::size_t>(start - words.begin()));
    return isAny(numeral, kKoreanNumerals) && startsWithAny(after, kKoreanCounters);
}

bool partsParticle(std::u32string_view before, std::u32string_view word) {
    // Kana that stand only as particles: what follows one starts a word, as もらう in "を|もらう", which a dictionary
    // may read as a particle and the rest.
    constexpr std::u32string_view kOnlyParticles = U"をがはへ";
    if (before.empty()) return false;
    if (isAny(word, kJapaneseParticles))
        return isJapaneseWordEnd(before.back()) && kOnlyParticles.find(before.back()) == kOnlyParticles.npos;
    return isThai(before.back()) && startsWithAny(word, kThaiDemonstratives);
}

bool partsLetterShape(std::u32string_view before, std::u32string_view after) {
    const std::u32string_view letter = withoutSpace(before);
    return !letter.empty() && isLatinLetter(letter.back()) && !after.empty() &&
           kShapes.find(after.front()) != kShapes.npos;
}

}  // namespace

Holding holdingAcross(std::u32string_view before, std::u32string_view after, std::u32string_view word) {
    if (partsThaiCount(before, after) || partsKoreanCount(before, after)) return Holding::Count;
    if (partsParticle(before, word)) return Holding::Particle;
    if (partsLetterShape(before, after)) return Holding::LetterShape;
    if (isAmong(kCompounds, before, after)) return Holding::Compound;
    return Holding::Apart;
}

}  // namespace engine
