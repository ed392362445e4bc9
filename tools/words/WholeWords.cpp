#include "words/WholeWords.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/base/Utf8.h"
#include "engine/text/HeldTogether.h"
#include "engine/text/LeaningWords.h"
#include "engine/text/Scripts.h"
#include "words/ChineseDictionary.h"
#include "words/OtherScript.h"
#include "words/PhraseModel.h"

namespace words {
namespace {

/// The particles that never start a line, and the negations that never end one, as words of their own.
struct Leaners {
    std::u32string_view particles;
    std::u32string_view negations;
};

constexpr Leaners kSimplified{U"的了吗呢吧", U"不没别"};
constexpr Leaners kTraditional{U"的了嗎呢吧", U"不沒別"};
/// Ordinals and "every", which a number follows.
constexpr std::u32string_view kBeforeNumbers = U"第每";

bool isDigit(char32_t letter) {
    return u_isdigit(static_cast<UChar32>(letter));
}

/// Kana and kanji, which a counter is written in.
bool isLetterOfWords(char32_t letter) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(letter), &status);
    return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || engine::isHan(letter);
}

/// Held as a word wherever a source holds it, and as a phrase only where nothing holds it more.
void hold(std::vector<Hold>& holds, std::size_t at, Hold how) {
    holds[at] = std::max(holds[at], how);
}

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<std::u32string> ourWordsIn(const std::string& path) {
    std::vector<std::u32string> words;
    std::istringstream list(contentsOf(path));
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && !line.starts_with('#')) words.push_back(engine::toUtf32(line));
    }
    return words;
}

std::string languageFolderOf(Writing writing) {
    switch (writing) {
        case Writing::Japanese: return "Ja";
        case Writing::SimplifiedChinese: return "Zh";
        case Writing::TraditionalChinese: return "Zht";
    }
    return "";
}

void requireFile(const std::string& path, const char* what) {
    if (!std::filesystem::exists(path)) {
        throw std::runtime_error(path + ": " + what + " is not installed; run scripts/setup and build the content");
    }
}

/// ICU's dictionary words of the language.
std::unique_ptr<icu::BreakIterator> icuWordsOf(Writing writing) {
    constexpr const char* kLocales[] = {"ja", "zh", "zh-Hant"};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createWordInstance(icu::Locale(kLocales[static_cast<int>(writing)]), status));
    if (U_FAILURE(status) || !breaks)
        throw std::runtime_error("ICU has no dictionary for " + languageFolderOf(writing));
    return breaks;
}

/// Read once for each path: the list is large.
const ChineseDictionary& chineseDictionaryAt(const std::string& path) {
    static std::mutex mutex;
    static auto* const kRead = new std::map<std::string, ChineseDictionary>;
    const std::scoped_lock lock(mutex);
    const auto found = kRead->find(path);
    return found != kRead->end() ? found->second : kRead->emplace(path, ChineseDictionary::read(path)).first->second;
}

}  // namespace

struct WholeWords::Sources {
    Writing writing = Writing::Japanese;
    std::unique_ptr<icu::BreakIterator> icu;
    /// Shared by both writings of Chinese.
    const ChineseDictionary* chinese = nullptr;
    /// A Chinese text in the other script, which ICU reads too, since its dictionary knows some words in one script
    /// only, and jieba's list is written in simplified letters.
    std::optional<OtherScript> otherScript;
    std::optional<PhraseModel> phrases;
    std::vector<std::u32string> ours;
    mutable std::mutex icuMutex;

    /// Gives where ICU's words start.
    std::vector<bool> holdIcuWords(std::u32string_view text, std::vector<Hold>& held) const;
    void holdChineseWords(std::u32string_view text, std::vector<Hold>& held) const;
    void holdPhrases(std::u32string_view text, std::vector<Hold>& held) const;
    void holdOurWords(std::u32string_view text, std::vector<Hold>& held) const;
};

namespace {

/// What the rules of the languages hold, which no dictionary does, as firmly as a word: a phrase longer than its line
/// then breaks after a particle rather than before it (同士を|自由に).
void holdByRules(std::u32string_view text, const std::vector<bool>& wordStarts, std::vector<Hold>& held) {
    std::size_t lastStart = 0;
    for (std::size_t at = 1; at < text.size(); ++at) {
        std::size_t end = at + 1;
        while (end < text.size() && !wordStarts[end]) ++end;
        const std::u32string_view word = text.substr(at, end - at);
        const std::u32string_view lastWord = text.substr(lastStart, at - lastStart);
        if (engine::holdingAcross(text.substr(0, at), text.substr(at), word, lastWord) != engine::Holding::Apart)
            held[at] = Hold::Word;
        if (wordStarts[at]) lastStart = at;
    }
}

}  // namespace

Dictionaries Dictionaries::of(const std::string& contentFolder) {
    return {.japanesePhrases = contentFolder + "/node_modules/budoux/dist/data/models/ja.js", .content = contentFolder};
}

WholeWords::WholeWords(Writing writing, const Dictionaries& dictionaries) : sources_(std::make_unique<Sources>()) {
    sources_->writing = writing;
    sources_->icu = icuWordsOf(writing);
    if (writing == Writing::Japanese) {
        requireFile(dictionaries.japanesePhrases, "budoux's model of Japanese phrases");
        sources_->phrases = PhraseModel::read(dictionaries.japanesePhrases);
    } else {
        requireFile(dictionaries.chineseWords, "jieba's list of Chinese words");
        sources_->chinese = &chineseDictionaryAt(dictionaries.chineseWords);
        sources_->otherScript.emplace(writing == Writing::TraditionalChinese ? OtherScript::Direction::ToSimplified
                                                                             : OtherScript::Direction::ToTraditional);
    }
    const std::string ours = dictionaries.content + "/text/" + languageFolderOf(writing) + "/words.txt";
    if (std::filesystem::exists(ours)) sources_->ours = ourWordsIn(ours);
}

WholeWords::~WholeWords() = default;

std::vector<bool> WholeWords::Sources::holdIcuWords(std::u32string_view text, std::vector<Hold>& held) const {
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    const std::scoped_lock lock(icuMutex);
    icu->setText(unicode);
    std::vector<bool> starts(text.size() + 1, true);
    int32_t unit = 0;
    for (std::size_t letter = 1; letter < text.size(); ++letter) {
        unit = unicode.moveIndex32(unit, 1);
        starts[letter] = icu->isBoundary(unit);
        if (!starts[letter]) held[letter] = Hold::Word;
    }
    return starts;
}

/// The dictionary's words, a number's measure word, a particle and a negation, run by run of ideographs.
void WholeWords::Sources::holdChineseWords(std::u32string_view text, std::vector<Hold>& held) const {
    const Leaners& leaners = writing == Writing::SimplifiedChinese ? kSimplified : kTraditional;
    const std::u32string simplified =
        writing == Writing::TraditionalChinese ? otherScript->converted(text) : std::u32string(text);
    std::vector<bool> starts(text.size() + 1, true);
    for (std::size_t begin = 0; begin < text.size();) {
        const auto end = static_cast<std::size_t>(
            std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(begin), text.end(), engine::isHan) -
            text.begin());
        if (end == begin) {
            ++begin;
            continue;
        }
        const std::vector<bool> words = chinese->wordStarts(std::u32string_view(simplified).substr(begin, end - begin));
        for (std::size_t at = begin + 1; at < end; ++at) starts[at] = words[at - begin];
        begin = end;
    }
    const auto isWordAlone = [&](std::size_t at) { return starts[at] && starts[at + 1]; };
    for (std::size_t at = 1; at < text.size(); ++at) {
        const char32_t before = text[at - 1];
        const char32_t after = text[at];
        const bool isMeasured = isDigit(before) && (isDigit(after) || engine::isHan(after));
        const bool isCounted = kBeforeNumbers.find(before) != kBeforeNumbers.npos && isDigit(after);
        const bool isParticle =
            engine::isHan(before) && leaners.particles.find(after) != leaners.particles.npos && isWordAlone(at);
        const bool isNegation =
            engine::isHan(after) && leaners.negations.find(before) != leaners.negations.npos && isWordAlone(at - 1);
        if (!starts[at] || isMeasured || isCounted || isParticle || isNegation) held[at] = Hold::Word;
    }
}

/// The phrases of the model, and the Japanese words that lean on their neighbour. Between two words of a phrase, a
/// place that the model leans to a start at is held loosely (タップして|鎖を), one that it does not more firmly
/// (タップ|して); a number holds to its counter as to a word.
void WholeWords::Sources::holdPhrases(std::u32string_view text, std::vector<Hold>& held) const {
    const std::vector<PhraseModel::Place> places = phrases->places(text);
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (engine::partsLeaningWord(text.substr(0, at), text.substr(at))) hold(held, at, Hold::Phrase);
        if (isDigit(text[at - 1]) && isLetterOfWords(text[at])) hold(held, at, Hold::Word);
        if (places[at] == PhraseModel::Place::Inside) hold(held, at, Hold::Phrase);
        if (places[at] == PhraseModel::Place::Loose) hold(held, at, Hold::Loose);
    }
}

void WholeWords::Sources::holdOurWords(std::u32string_view text, std::vector<Hold>& held) const {
    for (const std::u32string& word : ours) {
        for (std::size_t first = text.find(word); first != text.npos; first = text.find(word, first + 1)) {
            for (std::size_t at = first + 1; at < first + word.size(); ++at) held[at] = Hold::Word;
        }
    }
}

std::vector<Hold> WholeWords::holds(std::u32string_view text) const {
    std::vector<Hold> held(text.size(), Hold::Free);
    std::vector<bool> icuWordStarts = sources_->holdIcuWords(text, held);
    if (sources_->otherScript) {
        // A word in either script is one in both.
        const std::vector<bool> otherStarts = sources_->holdIcuWords(sources_->otherScript->converted(text), held);
        for (std::size_t at = 0; at < icuWordStarts.size(); ++at)
            icuWordStarts[at] = icuWordStarts[at] && otherStarts[at];
    }
    holdByRules(text, icuWordStarts, held);
    if (sources_->chinese) sources_->holdChineseWords(text, held);
    if (sources_->phrases) sources_->holdPhrases(text, held);
    sources_->holdOurWords(text, held);
    // A line may always break after a comma, a stop or a colon, where the phrase model may still lean to go on; a
    // joiner there would keep the line from breaking at all.
    constexpr std::u32string_view kStops = U"、。，．！？：；";
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (kStops.find(text[at - 1]) != kStops.npos) held[at] = Hold::Free;
    }
    if (!held.empty()) held[0] = Hold::Free;
    return held;
}

const WholeWords& wholeWordsOf(Writing writing, const Dictionaries& dictionaries) {
    static std::mutex mutex;
    static auto* const kRead = new std::map<Writing, std::unique_ptr<WholeWords>>;
    const std::scoped_lock lock(mutex);
    std::unique_ptr<WholeWords>& words = (*kRead)[writing];
    if (!words) words = std::make_unique<WholeWords>(writing, dictionaries);
    return *words;
}

}  // namespace words
