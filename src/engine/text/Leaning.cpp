#include "engine/text/Leaning.h"

#include <hb.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/text/Scripts.h"
#include "engine/text/WordJoiner.h"

namespace engine {
namespace {

using Words = std::span<const std::u32string_view>;
using Pair = std::pair<std::u32string_view, std::u32string_view>;

/// The articles and the shortest prepositions of the languages that part their words with spaces, which a line ends
/// on only where it has no room to end before them.
constexpr std::u32string_view kArticles[] = {
    // French
    U"le", U"la", U"les", U"un", U"une", U"des", U"du", U"au", U"aux", U"de", U"en",
    // Portuguese
    U"os", U"as", U"um", U"uma", U"uns", U"umas", U"da", U"das", U"do", U"dos", U"na", U"nas", U"no", U"nos", U"em",
    // Spanish and Italian
    U"el", U"los", U"las", U"del", U"al", U"il", U"lo", U"gli", U"uno",
    // German
    U"der", U"die", U"den", U"dem", U"ein", U"eine", U"einen", U"einem", U"einer", U"eines",
    // Russian: the prepositions and conjunctions of two and three letters
    U"по", U"на", U"для", U"не", U"за", U"от", U"до", U"из", U"но", U"или", U"без", U"при", U"под", U"над", U"про",
    U"со", U"во", U"ко", U"об"};
/// The Russian prepositions and conjunctions of one letter, which a typesetter never leaves at a line's end.
constexpr std::u32string_view kRussianOneLetterWords = U"вскуоаи";
/// The pronouns that a hyphen binds to the verb before them ("Échange-le", "Troque-o").
constexpr std::u32string_view kBoundPronouns[] = {
    U"le", U"la", U"les", U"lui", U"leur", U"moi", U"toi", U"nous", U"vous", U"en", U"y",  U"il",  U"elle",
    U"on", U"o",  U"a",   U"os",  U"as",   U"lo",  U"los", U"las",  U"me",   U"te", U"se", U"lhe", U"lhes"};
/// The Thai prepositions, conjunctions and auxiliaries, which lean on the word after them, "for", "beside", "after",
/// "then" and "to make" (สำหรับ, ข้าง, หลัง, ก็, ทำให้) among them.
constexpr std::u32string_view kThaiLeaners[] = {U"ไปยัง",  U"เพื่อ", U"จะ",  U"และ", U"บน", U"ยัง",  U"ก่อน", U"ใน",
                                                U"สำหรับ", U"กับ",  U"หรือ", U"แต่",  U"ถ้า", U"เมื่อ", U"โดย", U"ให้",
                                                U"ที่",     U"จาก", U"ข้าง", U"หลัง", U"ก็",  U"ทำให้"};
/// The Thai words that lean on the word before them: "various" and "all of them", after what they count.
constexpr std::u32string_view kThaiFollowers[] = {U"ต่างๆ", U"ทั้งหมด"};
/// The Thai genitive, "of": it leans on what belongs ("พาร์ทเนอร์ของเรา"), and what it belongs to leans back on it the
/// more, since a line that starts on a bare pronoun reads as a new subject ("ทางของ | มัน"). Before "that" it is the
/// noun "things" ("พาของที่อยู่บนมัน").
constexpr std::u32string_view kThaiGenitive[] = {U"ของ"};
constexpr std::u32string_view kThaiRelative = U"ที่";
/// The Thai phrases of the game's texts that a reader reads as one, but which no rule of words holds: "around oneself",
/// which a space parts, and "start this stretch over", a verb with its object.
constexpr std::u32string_view kThaiPhrases[] = {U"รอบๆ ตัว", U"เริ่มต้นช่วงนี้ใหม่"};
/// The Thai conjunctions that open a clause.
constexpr std::u32string_view kThaiClauseOpeners[] = {U"เพื่อ", U"และ", U"แต่", U"ถ้า", U"เมื่อ", U"หรือ"};
/// The Chinese auxiliaries, adverbs, prepositions, conjunctions and demonstratives of one letter, which lean on the
/// word after them where they stand as words of their own.
constexpr std::u32string_view kChineseLeaners =
    U"会會能将將把被让讓给給在从從向对對和与與跟及或并並而这這那本每该該此各请請就";
/// The same, of two letters, which the packer joins into one word.
constexpr std::u32string_view kChineseLeaningWords[] = {
    U"即可", U"就会", U"就會", U"都会", U"都會", U"就能", U"所有", U"那种", U"那種", U"这种", U"這種", U"一直",
    // Prepositions: "along", "towards", "according to".
    U"沿着", U"沿著", U"朝着", U"朝著", U"根据", U"根據",
    // Conjunctions: "if", "only if", "only then can", "then", "or", "and also", "until".
    U"如果", U"只有", U"才能", U"然后", U"然後", U"或者", U"以及", U"还有", U"還有", U"等到"};
/// The Chinese words that lean on the word before them: "where it is", after what is there ("它所在的行").
constexpr std::u32string_view kChineseFollowers[] = {U"所在"};
/// The numerals of a count that the packer joins to its measure word ("1点", "一条").
constexpr std::u32string_view kChineseNumerals = U"一二两兩三四五六七八九十几幾";
/// The measure words that lean on what they count ("1点体力"), as a unit of time or a level does not ("30分钟").
constexpr std::u32string_view kMeasureWords = U"个個点點颗顆张張份件只隻条條块塊枚";
/// The last letters of a Korean word that close a phrase: a particle ("과일이", "규칙과", "보드에", "한 칸씩") or a
/// verb's ending
/// ("이기면", "확인하고"). A word that ends otherwise is a noun that names a thing with the noun after it, as "데이터
/// 처리 방식" and "줄무늬 과일" do, or a modifier of it ("묶인 과일"), and leans on it.
constexpr std::u32string_view kKoreanPhraseEnds = U"을를이가은는에의과와도로만요다고면서며해게지니데께랑나야죠까씩";
/// The Hindi postpositions, which lean on the word before them ("इंद्रधनुष के साथ", "चार दिनों में"); those of the
/// genitive lean on the word after them too ("के साथ", "की शुरुआत").
constexpr std::u32string_view kHindiPostpositions[] = {U"में", U"के", U"की", U"का", U"को", U"से", U"पर", U"ने", U"तक"};
/// The Hindi words that lean on the word before them besides: the particles "only", "also", "then" (कटते ही); the light
/// verbs of a compound verb, "go", "give", "take", "can", and the "do" and "be" of a conjunct verb, which finish the
/// verb before them (निकल जाता है, छुड़ा देता है, मिलान करके); and a counter after its count (दो बार).
constexpr std::u32string_view kHindiFollowers[] = {
    U"ही",   U"भी",  U"तो",  U"जाता", U"जाती", U"जाते",  U"जाए", U"जाएँ",  U"जाएगा", U"जाएगी", U"जाएंगे",
    U"जाएँगे", U"गया", U"गई",  U"गए",   U"देता",  U"देती",  U"देते",  U"दें",    U"देगा",   U"देगी",   U"देंगे",
    U"दिया", U"लेता", U"लेती", U"लेते",   U"लें",    U"लेगा",  U"लेगी", U"लिया", U"सकता",  U"सकती",  U"सकते",
    U"सकें",   U"करके", U"करें",  U"करना", U"करता", U"करती", U"करते", U"होता", U"होती",  U"होते",   U"बार"};
/// The Hindi words that lean on the word after them besides: the genitive pronouns, "his", "its", "your", "their",
/// "one's own" (उसके आड़ू); the numbers in words, on what they count (दो बार); and the conjunctions "and", "or" and
/// "that", which start a clause.
constexpr std::u32string_view kHindiLeaners[] = {
    U"के",   U"की",   U"का",   U"उसके", U"उसकी", U"उसका", U"इसके", U"इसकी", U"इसका", U"उनके",  U"उनकी", U"उनका",
    U"आपके", U"आपकी", U"आपका", U"अपने", U"अपनी", U"अपना", U"मेरे",  U"मेरी",  U"मेरा",  U"हमारे", U"एक",   U"दो",
    U"तीन", U"चार",  U"पाँच",  U"छह",  U"सात",  U"आठ",   U"नौ",  U"दस",   U"और",   U"या",   U"कि"};
/// The Hindi phrases of two words that read as one: "all around", "a lot", "the Valentine frame".
constexpr Pair kHindiPhrases[] = {{U"चारों", U"ओर"}, {U"बहुत", U"कुछ"}, {U"वैलेंटाइन", U"फ्रेम"}};
constexpr std::u32string_view kColons = U":：";
constexpr std::u32string_view kHyphens = U"-‐";

hb_unicode_general_category_t categoryOf(char32_t letter) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), letter);
}

bool isDigit(char32_t letter) {
    return categoryOf(letter) == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER;
}

bool isLetter(char32_t letter) {
    const auto category = categoryOf(letter);
    return category >= HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER &&
           category <= HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER;
}

/// Latin, Greek and Cyrillic: the letters of the languages whose words a space parts, Vietnamese's "ậ" and "ở" among
/// them.
bool isSpacedLetter(char32_t letter) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), letter);
    const bool isSpaced = script == HB_SCRIPT_LATIN || script == HB_SCRIPT_GREEK || script == HB_SCRIPT_CYRILLIC;
    return isSpaced && isLetter(letter);
}

/// The lists are in small letters; a word may start a sentence.
char32_t lowered(char32_t letter) {
    if (letter >= U'A' && letter <= U'Z') return letter - U'A' + U'a';
    if (letter >= U'А' && letter <= U'Я') return letter - U'А' + U'а';
    return letter;
}

bool isAny(std::u32string_view word, Words words) {
    return std::ranges::any_of(words, [&](std::u32string_view each) {
        return each.size() == word.size() && std::ranges::equal(each, word, {}, {}, lowered);
    });
}

/// The letters at the end of the text, up to a space or a mark.
std::u32string_view lastWord(std::u32string_view text) {
    const auto start = std::find_if_not(text.rbegin(), text.rend(), isSpacedLetter).base();
    return text.substr(static_cast<std::size_t>(start - text.begin()));
}

/// The letters at the start of the text, up to a space or a mark.
std::u32string_view firstWord(std::u32string_view text) {
    return text.substr(0, static_cast<std::size_t>(std::ranges::find_if_not(text, isSpacedLetter) - text.begin()));
}

std::u32string_view withoutSpaces(std::u32string_view text) {
    while (!text.empty() && (text.back() == U' ' || text.back() == U'\u00A0')) text.remove_suffix(1);
    return text;
}

bool partsBoundPronoun(std::u32string_view before, std::u32string_view after) {
    const bool afterHyphen = !before.empty() && kHyphens.find(before.back()) != kHyphens.npos && before.size() > 1 &&
                             isSpacedLetter(before[before.size() - 2]);
    return afterHyphen && isAny(firstWord(after), kBoundPronouns);
}

bool partsLabelFromCount(std::u32string_view words, bool atSpace, std::u32string_view after) {
    return atSpace && !words.empty() && kColons.find(words.back()) != kColons.npos && !after.empty() &&
           isDigit(after.front());
}

bool isCyrillic(char32_t letter) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), letter) == HB_SCRIPT_CYRILLIC;
}

/// A Russian preposition or conjunction of one letter, a space, and the word after it; or a Cyrillic letter that
/// stands as a word of its own and ends a phrase, as a shape that it names does ("буквой Г или Т,"), and the word
/// before it.
bool partsRussianOneLetterWord(std::u32string_view words, bool atSpace, std::u32string_view after) {
    if (!atSpace || words.empty() || after.empty() || !isCyrillic(words.back()) || !isLetter(after.front()))
        return false;
    // The cheap test of a word's one letter first: most texts hold no Cyrillic.
    const bool isOneLetter = words.size() == 1 || !isSpacedLetter(words[words.size() - 2]);
    const bool leansOnNext =
        isOneLetter && kRussianOneLetterWords.find(lowered(words.back())) != kRussianOneLetterWords.npos;
    const bool nextIsOneLetter = after.size() == 1 || (!isSpacedLetter(after[1]) && after[1] != U' ');
    return leansOnNext || (nextIsOneLetter && isCyrillic(after.front()));
}

/// A number, a word of one letter or an article, a space, and the word after it.
bool leansOnNextWord(std::u32string_view words, bool atSpace, std::u32string_view after) {
    if (!atSpace || words.empty() || after.empty() || !isLetter(after.front())) return false;
    if (isDigit(words.back())) return true;
    const std::u32string_view word = lastWord(words);
    return word.size() == 1 || isAny(word, kArticles);
}

/// A Korean word and the count after it, which counts what the word names ("에너지 1이", "상위 3위").
bool leansOnKoreanCount(std::u32string_view words, bool atSpace, std::u32string_view after) {
    return atSpace && !words.empty() && isHangul(words.back()) && !after.empty() && isDigit(after.front());
}

/// The Devanagari letters at the end or the start of a text, its vowel signs and viramas among them.
std::u32string_view lastHindiWord(std::u32string_view text) {
    const auto start = std::find_if_not(text.rbegin(), text.rend(), isDevanagari).base();
    return text.substr(static_cast<std::size_t>(start - text.begin()));
}

std::u32string_view firstHindiWord(std::u32string_view text) {
    return text.substr(0, static_cast<std::size_t>(std::ranges::find_if_not(text, isDevanagari) - text.begin()));
}

bool isAmongHindi(std::u32string_view word, Words words) {
    return std::ranges::find(words, word) != std::ranges::end(words);
}

bool isBetweenHindiWords(std::u32string_view words, bool atSpace, std::u32string_view after) {
    return atSpace && !words.empty() && !after.empty() && isDevanagari(words.back()) && isDevanagari(after.front());
}

/// At a space between two Hindi words: a postposition, a particle, a light verb or a counter after the break.
bool leansBackAcrossHindi(std::u32string_view words, bool atSpace, std::u32string_view after) {
    if (!isBetweenHindiWords(words, atSpace, after)) return false;
    const std::u32string_view next = firstHindiWord(after);
    return isAmongHindi(next, kHindiPostpositions) || isAmongHindi(next, kHindiFollowers);
}

/// At a space between two Hindi words: a genitive, a number or a conjunction before the break, or the two words of a
/// phrase on either side.
bool leansAcrossHindi(std::u32string_view words, bool atSpace, std::u32string_view after) {
    if (!isBetweenHindiWords(words, atSpace, after)) return false;
    const std::u32string_view last = lastHindiWord(words);
    const std::u32string_view next = firstHindiWord(after);
    const bool inPhrase = std::ranges::any_of(
        kHindiPhrases, [&](const Pair& phrase) { return phrase.first == last && phrase.second == next; });
    return isAmongHindi(last, kHindiLeaners) || inPhrase;
}

/// A Thai word of the list that ends at the break, where the dictionary found it to start.
bool endsWithThaiWord(std::u32string_view before, Words words, const std::vector<bool>& startsThaiWord) {
    return std::ranges::any_of(words, [&](std::u32string_view word) {
        const std::size_t start = before.size() - word.size();
        return before.ends_with(word) && (start == 0 || startsThaiWord[start] || !isThai(before[start - 1]));
    });
}

/// A Thai word of the list that starts after the break, where the dictionary found the next word to start.
bool startsWithThaiWord(std::u32string_view before, std::u32string_view after, Words words,
                        const std::vector<bool>& startsThaiWord) {
    return std::ranges::any_of(words, [&](std::u32string_view word) {
        return after.starts_with(word) && (after.size() == word.size() || !isThai(after[word.size()]) ||
                                           startsThaiWord[before.size() + word.size()]);
    });
}

/// A break before the code point `at` inside a Thai phrase of the list.
bool partsThaiPhrase(std::u32string_view text, std::size_t at) {
    if (at >= text.size() || !isThai(text[at])) return false;
    return std::ranges::any_of(kThaiPhrases, [&](std::u32string_view phrase) {
        for (std::size_t start = at < phrase.size() ? 0 : at - phrase.size() + 1; start < at; ++start) {
            if (text.substr(start, phrase.size()) == phrase) return true;
        }
        return false;
    });
}

/// What a Thai genitive before the break belongs to, after it.
bool leansBackAcrossThai(std::u32string_view before, std::u32string_view after,
                         const std::vector<bool>& startsThaiWord) {
    return !after.empty() && isThai(after.front()) && !after.starts_with(kThaiRelative) &&
           endsWithThaiWord(before, kThaiGenitive, startsThaiWord);
}

/// A Thai genitive after the break, on what belongs.
bool startsWithThaiGenitive(std::u32string_view before, std::u32string_view after,
                            const std::vector<bool>& startsThaiWord) {
    return startsWithThaiWord(before, after, kThaiGenitive, startsThaiWord) &&
           !after.substr(kThaiGenitive[0].size()).starts_with(kThaiRelative);
}

bool leansAcrossThai(std::u32string_view before, std::u32string_view after, const std::vector<bool>& startsThaiWord) {
    if (before.empty() || after.empty() || !isThai(before.back()) || !isThai(after.front())) return false;
    return startsWithThaiWord(before, after, kThaiFollowers, startsThaiWord) ||
           startsWithThaiGenitive(before, after, startsThaiWord) ||
           endsWithThaiWord(before, kThaiLeaners, startsThaiWord);
}

bool isHanOrDigit(char32_t letter) {
    return isHan(letter) || isDigit(letter);
}

/// The Chinese word that ends the text, as the packer bound its letters with a word's joiners; empty where a phrase's
/// joiners hold it to the letters before it, since it then stands as no word of its own.
std::u32string hanWordAtEnd(std::u32string_view text) {
    std::u32string word;
    std::size_t end = text.size();
    while (end > 0 && isHanOrDigit(text[end - 1])) {
        word.insert(word.begin(), text[--end]);
        // The digits of a number stand unjoined.
        while (isDigit(word.front()) && end > 0 && isDigit(text[end - 1])) word.insert(word.begin(), text[--end]);
        const std::size_t letter = end;
        while (end > 0 && text[end - 1] == kWordJoiner) --end;
        const std::size_t joiners = letter - end;
        if (joiners == 0) break;
        if (joiners < static_cast<std::size_t>(Joining::Word)) return {};
    }
    return word;
}

/// A number, in digits or a numeral, and the measure word that counts with it.
bool isCountedMeasure(std::u32string_view word) {
    if (word.size() < 2 || kMeasureWords.find(word.back()) == kMeasureWords.npos) return false;
    return std::ranges::all_of(word.substr(0, word.size() - 1), [](char32_t letter) {
        return isDigit(letter) || kChineseNumerals.find(letter) != kChineseNumerals.npos;
    });
}

/// The Chinese word that starts the text, as the packer bound its letters with a word's joiners.
std::u32string hanWordAtStart(std::u32string_view text) {
    std::u32string word;
    std::size_t start = 0;
    while (start < text.size() && isHan(text[start])) {
        word += text[start++];
        const std::size_t letter = start;
        while (start < text.size() && text[start] == kWordJoiner) ++start;
        if (start - letter < static_cast<std::size_t>(Joining::Word)) break;
    }
    return word;
}

/// A word of the list that starts the Chinese word after the break ("所在", of "所在的").
bool startsWithFollower(std::u32string_view after) {
    const std::u32string word = hanWordAtStart(after);
    return std::ranges::any_of(kChineseFollowers, [&](std::u32string_view each) { return word.starts_with(each); });
}

/// A Chinese leaning word, or a count with its measure word, which stands as a word of its own; or a word after the
/// break that leans on the one before it.
bool leansAcrossHan(std::u32string_view before, std::u32string_view after) {
    if (after.empty() || !isHan(after.front())) return false;
    if (!before.empty() && isHan(before.back()) && startsWithFollower(after)) return true;
    const std::u32string word = hanWordAtEnd(before);
    const bool leaningLetter = word.size() == 1 && kChineseLeaners.find(word.front()) != kChineseLeaners.npos;
    return leaningLetter || isAny(word, kChineseLeaningWords) || isCountedMeasure(word);
}

}  // namespace

bool isHeldAt(std::u32string_view text, std::size_t at) {
    const std::u32string_view before = text.substr(0, at);
    const std::u32string_view after = text.substr(at);
    const std::u32string_view words = withoutSpaces(before);
    const bool atSpace = words.size() < before.size();
    return partsBoundPronoun(before, after) || partsLabelFromCount(words, atSpace, after) ||
           partsRussianOneLetterWord(words, atSpace, after);
}

Leaning leaningAt(std::u32string_view text, std::size_t at, const std::vector<bool>& startsThaiWord) {
    if (isHeldAt(text, at)) return Leaning::Held;
    const std::u32string_view before = text.substr(0, at);
    const std::u32string_view after = text.substr(at);
    const std::u32string_view words = withoutSpaces(before);
    const bool atSpace = words.size() < before.size();
    if (leansBackAcrossHindi(words, atSpace, after) || leansBackAcrossThai(before, after, startsThaiWord))
        return Leaning::OnWordBefore;
    const bool leans = leansOnNextWord(words, atSpace, after) || leansOnKoreanCount(words, atSpace, after) ||
                       leansAcrossHindi(words, atSpace, after) || leansAcrossThai(before, after, startsThaiWord) ||
                       partsThaiPhrase(text, at) || leansAcrossHan(before, after);
    return leans ? Leaning::OnNeighbour : Leaning::None;
}

bool opensThaiClause(std::u32string_view text, std::size_t at, const std::vector<bool>& startsThaiWord) {
    // Word joiners before the break count for nothing, and stand only between words.
    std::size_t start = at;
    while (start > 0 && text[start - 1] == kWordJoiner) --start;
    const std::u32string_view before = text.substr(0, at);
    const bool startsWord = at == text.size() || startsThaiWord[at] || start < at;
    return start > 0 && isThai(text[start - 1]) && startsWord &&
           startsWithThaiWord(before, text.substr(at), kThaiClauseOpeners, startsThaiWord);
}

bool partsKoreanNounPhrase(std::u32string_view text, std::size_t at) {
    const std::u32string_view before = text.substr(0, at);
    const std::u32string_view words = withoutSpaces(before);
    const std::u32string_view after = text.substr(at);
    return words.size() < before.size() && !words.empty() && !after.empty() && isHangul(words.back()) &&
           isHangul(after.front()) && kKoreanPhraseEnds.find(words.back()) == kKoreanPhraseEnds.npos;
}

}  // namespace engine
