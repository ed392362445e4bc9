#include "engine/text/Pauses.h"

#include <hb.h>

#include <algorithm>
#include <string>

#include "engine/text/Scripts.h"
#include "engine/text/WordJoiner.h"

namespace engine {
namespace {

constexpr std::u32string_view kSentenceEnds = U".!?。！？‼⁇⁈⁉।॥";
constexpr std::u32string_view kClauseEnds = U",;:、，；：";
/// Mai yamok, which repeats the Thai word before it.
constexpr char32_t kThaiRepetition = U'ๆ';
/// What may close a sentence or a clause after its mark: "Done!" and 「はい。」 end where the quote does.
constexpr std::u32string_view kClosings = U")]}\"'’”»」』）】〕〉》〗〙";
constexpr std::u32string_view kSpaces = U" \u3000";
/// The Japanese conjunctive endings that close a clause as a comma would: "if", "when", "since" ("クリアすると"),
/// "every time" ("当てるたびに").
constexpr std::u32string_view kJapaneseClauseEnds[] = {U"ると", U"れば", U"たら", U"ので", U"なら", U"たびに"};
/// A Korean ending that closes a clause as a comma would, and whether an auxiliary verb may follow it, which then
/// leans on the verb before it so that it ends no clause: "if" ("지면", "시작하면"), "but" ("얻었지만"), "while"
/// ("올라가며"), "by doing, and then" ("통과해", "맞춰서", "탭해서": "해 주세요" asks for something) and "and"
/// ("확인하고": "기다리고 있어요" is still waiting).
struct KoreanClauseEnd {
    std::u32string_view ending;
    bool takesAuxiliary;
};
constexpr KoreanClauseEnd kKoreanClauseEnds[] = {{U"면", false}, {U"지만", false}, {U"며", false},
                                                 {U"서", false}, {U"해", true},    {U"고", true}};
/// The words that end as one of those does but close no clause: the nouns "screen", "scene", "surface", "front", "new
/// year", "this year", "harm", "understanding", "hindrance", "advert", "best" and "storage", the particle "from, at"
/// ("레벨에서") and "here", "there" ("여기서", "거기서", "저기서").
constexpr std::u32string_view kKoreanNounsLikeClauseEnds[] = {U"화면", U"장면", U"표면", U"정면", U"새해", U"올해",
                                                              U"피해", U"이해", U"방해", U"광고", U"최고", U"창고"};
constexpr std::u32string_view kKoreanEndingsOfNoClause[] = {U"에서", U"기서"};
/// How the auxiliary verbs start that lean on the verb before them: "for me" ("해 주세요"), "try" ("해 보세요"),
/// "keep" ("해 두세요"), "have done" ("해 있어요"), "want to" ("하고 싶어요").
constexpr std::u32string_view kKoreanAuxiliaryStarts = U"주줘줄보봐드두놓버있싶";
/// The abbreviations that a stop closes before a name or a number: "St. Patrick", "Ур. 5".
constexpr std::u32string_view kAbbreviations[] = {U"St",  U"Dr", U"Mr",   U"Mrs", U"Ms", U"Lv",
                                                  U"Lvl", U"Ур", U"z. B", U"e.g", U"i.e"};

bool isAmong(char32_t letter, std::u32string_view letters) {
    return letters.find(letter) != letters.npos;
}

bool isDigit(char32_t letter) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), letter) ==
           HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER;
}

bool isLowercase(char32_t letter) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), letter) ==
           HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER;
}

/// Whether the stop that ends `words` closes an abbreviation, or a word that the sentence goes on after: "St. Patrick",
/// "Ур. 5", "z. B. die". Korean abbreviates nothing with a stop, so there it always ends a sentence, also before a
/// number ("소모돼요. 30분마다").
bool isAbbreviation(std::u32string_view words, std::u32string_view after) {
    const std::u32string_view word = words.substr(0, words.size() - 1);
    if (!word.empty() && isHangul(word.back())) return false;
    const bool isListed = std::ranges::any_of(kAbbreviations, [&](std::u32string_view abbreviation) {
        return word.ends_with(abbreviation) &&
               (word.size() == abbreviation.size() || isAmong(word[word.size() - abbreviation.size() - 1], kSpaces));
    });
    return isListed || (!after.empty() && (isLowercase(after.front()) || isDigit(after.front())));
}

/// The packer holds the letters of an ending together with word joiners, which count for nothing here.
bool endsJapaneseClause(std::u32string_view words, std::u32string_view after) {
    constexpr std::size_t kLongestEnd = 3;
    std::u32string last;
    for (auto letter = words.rbegin(); letter != words.rend() && last.size() < kLongestEnd; ++letter) {
        if (*letter != kWordJoiner) last.insert(last.begin(), *letter);
    }
    return !after.empty() && !isAmong(after.front(), kClosings) &&
           std::ranges::any_of(kJapaneseClauseEnds, [&](std::u32string_view end) { return last.ends_with(end); });
}

/// The Hangul letters at the end of the text.
std::u32string_view lastHangulWord(std::u32string_view text) {
    const auto start = std::find_if_not(text.rbegin(), text.rend(), isHangul).base();
    return text.substr(static_cast<std::size_t>(start - text.begin()));
}

/// A Korean word that ends as a conditional, a concession or a linking verb does, before the space that parts it from
/// the next word, where that is no auxiliary of its verb.
bool endsKoreanClause(std::u32string_view words, std::u32string_view after) {
    const std::u32string_view word = lastHangulWord(words);
    const auto isWord = [&](std::u32string_view each) { return word == each; };
    const auto endsWord = [&](std::u32string_view end) { return word.size() > end.size() && word.ends_with(end); };
    const std::u32string_view next = after.substr(std::min(after.find_first_not_of(kSpaces), after.size()));
    if (next.empty() || isAmong(next.front(), kClosings) || std::ranges::any_of(kKoreanNounsLikeClauseEnds, isWord) ||
        std::ranges::any_of(kKoreanEndingsOfNoClause, [&](std::u32string_view end) { return word.ends_with(end); }))
        return false;
    const bool auxiliaryFollows = isAmong(next.front(), kKoreanAuxiliaryStarts);
    return std::ranges::any_of(kKoreanClauseEnds, [&](const KoreanClauseEnd& end) {
        return endsWord(end.ending) && !(end.takesAuxiliary && auxiliaryFollows);
    });
}

/// Without what stands between a mark and the break after it.
std::u32string_view withoutTrailing(std::u32string_view text, std::u32string_view letters) {
    while (!text.empty() && (isAmong(text.back(), letters) || text.back() == kWordJoiner)) text.remove_suffix(1);
    return text;
}

/// Whether a space stands among the blanks that `words` leaves of `before`: joiners alone are none.
bool isAtSpace(std::u32string_view before, std::u32string_view words) {
    return before.substr(words.size()).find_first_of(kSpaces) != std::u32string_view::npos;
}

}  // namespace

Pause pauseAt(std::u32string_view text, std::size_t at) {
    const std::u32string_view before = text.substr(0, at);
    const std::u32string_view after = text.substr(at);
    const std::u32string_view words = withoutTrailing(before, kSpaces);
    const std::u32string_view marked = withoutTrailing(words, kClosings);
    if (marked.empty()) return Pause::None;
    if (marked.back() == U'.' && marked.size() == words.size() && isAbbreviation(words, after)) return Pause::None;
    if (isAmong(marked.back(), kSentenceEnds)) return Pause::Sentence;
    const bool atSpace = isAtSpace(before, words);
    if (isAmong(marked.back(), kClauseEnds) || endsJapaneseClause(words, after) ||
        (atSpace && endsKoreanClause(words, after)))
        return Pause::Clause;
    const bool besideThai = isThai(words.back()) || (!after.empty() && isThai(after.front()));
    // Thai writes a space after the mark that repeats a word, where a reader need not pause ("รอบๆ ตัวมัน").
    const bool afterRepetition = words.back() == kThaiRepetition;
    return atSpace && besideThai && !afterRepetition && !isThaiSpaceBeforeNumber(text, at) ? Pause::Clause
                                                                                           : Pause::None;
}

bool isThaiSpaceBeforeNumber(std::u32string_view text, std::size_t at) {
    const std::u32string_view before = text.substr(0, at);
    const std::u32string_view words = withoutTrailing(before, kSpaces);
    return !words.empty() && isAtSpace(before, words) && isThai(words.back()) && at < text.size() && isDigit(text[at]);
}

}  // namespace engine
