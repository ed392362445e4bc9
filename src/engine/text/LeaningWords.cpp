#include "engine/text/LeaningWords.h"

#include "engine/text/Parting.h"
#include "engine/text/Scripts.h"

namespace engine {
namespace {

/// The text on either side of the break, which stands between two letters.
constexpr Parting kLeanings[] = {
    // Adnominals: "this", "that", "which", "such a", "another".
    {U"この", U""},
    {U"その", U""},
    {U"あの", U""},
    {U"どの", U""},
    {U"こんな", U""},
    {U"そんな", U""},
    {U"あんな", U""},
    {U"どんな", U""},
    {U"別の", U""},
    // Suffixes of a noun or a count: "each other", "every", "apiece", "and the others", "the more"; and the noun
    // "each time" that a verb's plain form leads (そろえる|たびに).
    {U"", U"同士"},
    {U"", U"たび"},
    {U"", U"ごと"},
    {U"", U"ずつ"},
    {U"", U"たち"},
    {U"", U"ほど"},
    // The light verb "to make" after what it makes of a thing (空に|する, "to empty"; いっぱいに|しよう, "let's fill").
    {U"に", U"する"},
    {U"に", U"しよう"},
    {U"に", U"して"},
    // Auxiliaries of a verb: "end up doing", and the polite "please" that the dictionary reads as two words.
    {U"", U"ちゃう"},
    {U"", U"ちゃった"},
    {U"", U"ちゃお"},
    {U"", U"じゃう"},
    {U"", U"じゃった"},
    {U"くだ", U"さい"},
};

/// Kana, kanji, the lengthening mark and digits: what a leaning word may lean on. A stop or a space parts anything.
bool isLetter(char32_t letter) {
    return (letter >= U'\u3041' && letter <= U'\u30FF') || isHan(letter) || (letter >= U'0' && letter <= U'9') ||
           (letter >= U'\uFF10' && letter <= U'\uFF19');
}

}  // namespace

bool partsLeaningWord(std::u32string_view before, std::u32string_view after) {
    if (before.empty() || after.empty() || !isLetter(before.back()) || !isLetter(after.front())) return false;
    return isAmong(kLeanings, before, after);
}

}  // namespace engine
