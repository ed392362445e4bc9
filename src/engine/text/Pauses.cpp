#include "engine/text/Pauses.h"

#include <hb.h>

#include "engine/text/Scripts.h"
#include "engine/text/WordJoiner.h"

namespace engine {
namespace {

constexpr std::u32string_view kSentenceEnds = U".!?。！？‼⁇⁈⁉।॥";
constexpr std::u32string_view kClauseEnds = U",;:、，；：";
/// What may close a sentence or a clause after its mark: "Done!" and 「はい。」 end where the quote does.
constexpr std::u32string_view kClosings = U")]}\"'’”»」』）】〕〉》〗〙";
constexpr std::u32string_view kSpaces = U" \u3000";

bool isAmong(char32_t letter, std::u32string_view letters) {
    return letters.find(letter) != letters.npos;
}

bool isDigit(char32_t letter) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), letter) ==
           HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER;
}

/// Without what stands between a mark and the break after it.
std::u32string_view withoutTrailing(std::u32string_view text, std::u32string_view letters) {
    while (!text.empty() && (isAmong(text.back(), letters) || text.back() == kWordJoiner)) text.remove_suffix(1);
    return text;
}

}  // namespace

Pause pauseAt(std::u32string_view text, std::size_t at) {
    const std::u32string_view before = text.substr(0, at);
    const std::u32string_view after = text.substr(at);
    const std::u32string_view words = withoutTrailing(before, kSpaces);
    const std::u32string_view marked = withoutTrailing(words, kClosings);
    if (marked.empty()) return Pause::None;
    if (isAmong(marked.back(), kSentenceEnds)) return Pause::Sentence;
    if (isAmong(marked.back(), kClauseEnds)) return Pause::Clause;
    const bool atSpace = words.size() < before.size();
    const bool besideThai = isThai(words.back()) || (!after.empty() && isThai(after.front()));
    return atSpace && besideThai && !isThaiSpaceBeforeNumber(text, at) ? Pause::Clause : Pause::None;
}

bool isThaiSpaceBeforeNumber(std::u32string_view text, std::size_t at) {
    const std::u32string_view words = withoutTrailing(text.substr(0, at), kSpaces);
    return !words.empty() && words.size() < at && isThai(words.back()) && at < text.size() && isDigit(text[at]);
}

}  // namespace engine
