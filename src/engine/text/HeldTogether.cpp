#include "engine/text/HeldTogether.h"

#include <algorithm>
#include <span>

#include "engine/text/Parting.h"
#include "engine/text/Scripts.h"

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
/// What counts by the classifier after it: every, whole, each, many.
constexpr std::u32string_view kThaiQuantifiers[] = {U"ทุก", U"ทั้ง", U"แต่ละ", U"หลาย"};
/// What makes an ordinal of the number after it ("ครั้งที่สี่", the fourth time).
constexpr std::u32string_view kThaiOrdinal = U"ที่";
/// What makes a noun of the verb or adjective after it.
constexpr std::u32string_view kThaiNounPrefixes[] = {U"การ", U"ความ"};
/// The Korean native numerals as they stand before a counter, and the counters of the game's texts.
constexpr std::u32string_view kKoreanNumerals[] = {U"한",   U"두",   U"세",   U"네", U"다섯", U"여섯",
                                                   U"일곱", U"여덟", U"아홉", U"열", U"스무", U"몇"};
constexpr std::u32string_view kKoreanCounters[] = {U"번",   U"칸", U"개",   U"단계", U"줄",   U"배", U"장",   U"마리",
                                                   U"팩",   U"방", U"통",   U"잔",   U"공기", U"겹", U"걸음", U"명",
                                                   U"가지", U"판", U"시간", U"층",   U"곳",   U"쌍", U"색",   U"차례"};
/// The Korean bound nouns, which stand only after a verb's modifier ("움직일 수", "있는 채로"), and the particles that
/// may follow one in its word.
constexpr std::u32string_view kKoreanBoundNouns[] = {U"수", U"채"};
constexpr std::u32string_view kKoreanBoundNounEndings[] = {U"", U"도", U"는", U"가", U"로", U"만"};
/// The Korean demonstratives, which stand before the word that they point at.
constexpr std::u32string_view kKoreanDemonstratives[] = {U"이", U"그", U"저"};
/// The finals of a Hangul syllable that end a verb's modifier: ㄴ, ㄹ.
constexpr int kHangulFinals = 28;
constexpr int kModifierFinals[] = {4, 8};
/// The Chinese localizers and aspect particles, which close what stands before them ("水果上", "用完前", "带着").
constexpr std::u32string_view kChineseLeaners = U"上下前后後里裡裏中内內着著";
/// A localizer that starts a word: 下 before 一 reads "next" (下一个, 下一轮), unless a number before it counts it
/// (一下一下, blow by blow).
constexpr std::u32string_view kChineseNext = U"下一";
/// The Chinese numbers in words, which a measure word follows.
constexpr std::u32string_view kChineseNumbers = U"一二两兩三四五六七八九十几幾";
/// The dashes that a space parts from the word before them, which keep to it.
constexpr std::u32string_view kDashes = U"—–";
/// The Japanese particles that a line never starts with, alone or two together.
constexpr std::u32string_view kJapaneseParticles[] = {U"を",   U"は",   U"が",   U"に",   U"で",
                                                      U"と",   U"も",   U"へ",   U"では", U"には",
                                                      U"とは", U"でも", U"にも", U"へは", U"とも"};
/// The Thai demonstratives, which follow the word that they point at.
constexpr std::u32string_view kThaiDemonstratives[] = {U"นี้", U"นั้น"};
/// What a Latin letter names the shape of.
constexpr std::u32string_view kShapes = U"形型字";
/// The words on either side of the place.
constexpr Parting kCompounds[] = {{U"จับ", U"คู่"}, {U"ไป", U"ยัง"}};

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
    return (letter >= U'\u3041' && letter <= U'\u30FF') || isHan(letter) || isDigit(letter) || isLatinLetter(letter) ||
           kClosing.find(letter) != kClosing.npos;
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

/// Thai numbers in words, one or several that read as one ("สิบห้า").
bool isThaiNumber(std::u32string_view word) {
    if (word.empty()) return false;
    while (!word.empty()) {
        const auto number =
            std::ranges::find_if(kThaiNumbers, [&](std::u32string_view each) { return word.starts_with(each); });
        if (number == std::end(kThaiNumbers)) return false;
        word.remove_prefix(number->size());
    }
    return true;
}

/// Without one space at its end, where a line broke at it.
std::u32string_view withoutSpace(std::u32string_view before) {
    return before.ends_with(U' ') ? before.substr(0, before.size() - 1) : before;
}

/// A Thai number, in words or digits, or a quantifier, and a classifier or another number in words after it; and an
/// ordinal and its number.
bool partsThaiCount(std::u32string_view before, std::u32string_view after, std::u32string_view word) {
    const std::u32string_view number = withoutSpace(before);
    const bool endsNumber = endsWithAny(number, kThaiNumbers) || (!number.empty() && isDigit(number.back()));
    if (endsNumber && (startsWithAny(after, kThaiClassifiers) || startsWithAny(after, kThaiNumbers))) return true;
    if (endsWithAny(number, kThaiQuantifiers) && startsWithAny(after, kThaiClassifiers)) return true;
    return number.ends_with(kThaiOrdinal) && (isThaiNumber(word) || (!after.empty() && isDigit(after.front())));
}

/// The Korean word that ends the text before the space at its end, or nothing.
std::u32string_view lastKoreanWord(std::u32string_view before) {
    if (!before.ends_with(U' ')) return {};
    const std::u32string_view words = withoutSpace(before);
    const auto start = std::find_if_not(words.rbegin(), words.rend(), isHangul).base();
    return words.substr(static_cast<std::size_t>(start - words.begin()));
}

/// The Korean word that starts the text, up to a space or a mark.
std::u32string_view firstKoreanWord(std::u32string_view after) {
    return after.substr(0, static_cast<std::size_t>(std::ranges::find_if_not(after, isHangul) - after.begin()));
}

/// A native numeral standing as a word, the space after it, and a counter.
bool partsKoreanCount(std::u32string_view before, std::u32string_view after) {
    return isAny(lastKoreanWord(before), kKoreanNumerals) && startsWithAny(after, kKoreanCounters);
}

bool endsModifier(std::u32string_view word) {
    if (word.empty()) return false;
    const auto final = static_cast<int>(word.back() - U'\uAC00') % kHangulFinals;
    return std::ranges::find(kModifierFinals, final) != std::end(kModifierFinals);
}

/// A verb's modifier and the bound noun after it, or a demonstrative that stands as a word and what it points at.
bool partsKoreanLeaner(std::u32string_view before, std::u32string_view after) {
    const std::u32string_view last = lastKoreanWord(before);
    const std::u32string_view next = firstKoreanWord(after);
    if (next.empty()) return false;
    const bool isBoundNoun = std::ranges::any_of(kKoreanBoundNouns, [&](std::u32string_view noun) {
        return next.starts_with(noun) && isAny(next.substr(noun.size()), kKoreanBoundNounEndings);
    });
    if (isBoundNoun && endsModifier(last)) return true;
    const std::u32string_view words = withoutSpace(before);
    const bool standsAlone = words.size() == last.size() || words[words.size() - last.size() - 1] == U' ';
    return isAny(last, kKoreanDemonstratives) && standsAlone;
}

bool startsChineseWord(std::u32string_view before, std::u32string_view after) {
    return after.starts_with(kChineseNext) && kChineseNumbers.find(before.back()) == kChineseNumbers.npos;
}

bool partsParticle(std::u32string_view before, std::u32string_view after, std::u32string_view word) {
    // Kana that stand only as particles: what follows one starts a word, as もらう in "を|もらう", which a dictionary
    // may read as a particle and the rest.
    constexpr std::u32string_view kOnlyParticles = U"をがはへ";
    if (before.empty()) return false;
    if (isAny(word, kJapaneseParticles))
        return isJapaneseWordEnd(before.back()) && kOnlyParticles.find(before.back()) == kOnlyParticles.npos;
    if (word.size() == 1 && kChineseLeaners.find(word.front()) != kChineseLeaners.npos)
        return isHan(before.back()) && !startsChineseWord(before, after);
    if (partsKoreanLeaner(before, after)) return true;
    return isThai(before.back()) && startsWithAny(word, kThaiDemonstratives);
}

bool partsDash(std::u32string_view before, std::u32string_view after) {
    return before.ends_with(U' ') && !after.empty() && kDashes.find(after.front()) != kDashes.npos;
}

bool partsLetterShape(std::u32string_view before, std::u32string_view after) {
    const std::u32string_view letter = withoutSpace(before);
    return !letter.empty() && isLatinLetter(letter.back()) && !after.empty() &&
           kShapes.find(after.front()) != kShapes.npos;
}

/// A compound of two words, or a prefix standing as a word and the word that it makes a noun of.
bool partsCompound(std::u32string_view before, std::u32string_view after, std::u32string_view lastWord) {
    return isAmong(kCompounds, before, after) || (isAny(lastWord, kThaiNounPrefixes) && before.ends_with(lastWord) &&
                                                  !after.empty() && isThai(after.front()));
}

}  // namespace

Holding holdingAcross(std::u32string_view before, std::u32string_view after, std::u32string_view word,
                      std::u32string_view lastWord) {
    if (partsThaiCount(before, after, word) || partsKoreanCount(before, after)) return Holding::Count;
    if (partsParticle(before, after, word)) return Holding::Particle;
    if (partsLetterShape(before, after)) return Holding::LetterShape;
    if (partsDash(before, after)) return Holding::Dash;
    if (partsCompound(before, after, lastWord)) return Holding::Compound;
    return Holding::Apart;
}

}  // namespace engine
