/*
 * Marks a text with word joiners so that lines do not break inside words or phrases. The text is
 * first reduced to what a player reads; ICU then tells where a line could break, and the
 * dictionaries tell how firmly each place holds. Where both apply, joiners go into the written
 * text, whose marks and placeholders are copied unchanged. The overload for a part marks the whole
 * text and cuts the part out of it, so that both carry the same joiners.
 */
#include "pack/text/Phrases.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>

#include <cctype>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/text/WordJoiner.h"

namespace pack {
namespace {

/// A text as the player reads it: without the highlight marks, and a placeholder as one digit, as the numbers that
/// most of them stand for would be read.
struct Reading {
    // ICU counts in UTF-16 units, where a rare letter takes two, while the dictionaries count code
    // points. `read` leads from a letter to its UTF-16 place.
    icu::UnicodeString letters;
    /// The same, a code point for each letter read.
    std::u32string plain;
    /// For each letter read, where it is in the written text and in `letters`.
    std::vector<std::size_t> written;
    std::vector<int32_t> read;
};

/// "{0}", "%d" and "%s": how many code points the placeholder at `at` takes, or 0.
std::size_t placeholderAt(std::u32string_view text, std::size_t at) {
    if (text[at] == U'%' && at + 1 < text.size() && (text[at + 1] == U'd' || text[at + 1] == U's')) return 2;
    if (text[at] != U'{') return 0;
    std::size_t end = at + 1;
    while (end < text.size() && text[end] >= U'0' && text[end] <= U'9') ++end;
    // Without a digit or a closing brace it is no placeholder, and the brace is read as a letter.
    // "{12}" gives 4, "{}" gives 0.
    return end > at + 1 && end < text.size() && text[end] == U'}' ? end + 1 - at : 0;
}

Reading readingOf(std::u32string_view text) {
    Reading reading;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == U'#') {
            ++at;
            continue;
        }
        // Both places are noted before the letter is added, so they point at its start. "a#{0}b"
        // reads as "a0b", with `written` 0, 2, 5 and `read` 0, 1, 2.
        reading.written.push_back(at);
        reading.read.push_back(reading.letters.length());
        const std::size_t placeholder = placeholderAt(text, at);
        reading.plain += placeholder > 0 ? U'0' : text[at];
        reading.letters.append(static_cast<UChar32>(reading.plain.back()));
        at += placeholder > 0 ? placeholder : 1;
    }
    return reading;
}

/// Where a language's lines may break by the ordinary rules. Making it reads the dictionaries, so each thread keeps its
/// own.
icu::BreakIterator* ordinaryBreaksOf(const std::string& language) {
    const auto make = [](const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
        if (U_FAILURE(status) || !breaks) throw std::runtime_error(std::string("ICU has no breaks for ") + locale);
        return breaks;
    };
    // The first call on a thread makes all three, whatever the language. They stay the thread's
    // property, and setText() changes them, so the pointer must not go to another thread.
    thread_local const std::unique_ptr<icu::BreakIterator> japanese = make("ja");
    thread_local const std::unique_ptr<icu::BreakIterator> simplified = make("zh");
    thread_local const std::unique_ptr<icu::BreakIterator> traditional = make("zh-Hant");
    if (language == "Ja") return japanese.get();
    if (language == "Zh") return simplified.get();
    if (language == "Zht") return traditional.get();
    return nullptr;
}

words::Writing writingOf(const std::string& language) {
    if (language == "Ja") return words::Writing::Japanese;
    return language == "Zh" ? words::Writing::SimplifiedChinese : words::Writing::TraditionalChinese;
}

engine::Joining joiningOf(words::Hold hold) {
    switch (hold) {
        case words::Hold::Loose: return engine::Joining::Loose;
        case words::Hold::Phrase: return engine::Joining::Phrase;
        default: return engine::Joining::Word;
    }
}

}  // namespace

bool keepsPhrasesTogether(const std::string& language) {
    // A language added here also needs its breaks in ordinaryBreaksOf(), or its texts come back
    // unmarked.
    return language == "Ja" || language == "Zh" || language == "Zht";
}

std::string keepPhrasesTogether(const std::string& text, const std::string& language,
                                const words::Dictionaries& dictionaries) {
    icu::BreakIterator* ordinary = keepsPhrasesTogether(language) ? ordinaryBreaksOf(language) : nullptr;
    if (!ordinary) return text;
    const std::u32string written = engine::toUtf32(text);
    const Reading reading = readingOf(written);
    ordinary->setText(reading.letters);
    const std::vector<words::Hold> holds = words::wholeWordsOf(writingOf(language), dictionaries).holds(reading.plain);

    std::u32string marked;
    std::size_t copied = 0;
    // Nothing can be joined ahead of the first letter, so this starts at the second.
    for (std::size_t letter = 1; letter < reading.read.size(); ++letter) {
        if (!ordinary->isBoundary(reading.read[letter]) || holds[letter] == words::Hold::Free) continue;
        // Copying up to the letter takes along any mark before it: a joiner between "b" and "c" in
        // "ab#cd" lands after the "#".
        marked.append(written, copied, reading.written[letter] - copied);
        // The strength of the hold is written as a number of joiners, so the values of
        // engine::Joining matter here.
        marked.append(static_cast<std::size_t>(joiningOf(holds[letter])), engine::kWordJoiner);
        copied = reading.written[letter];
    }
    marked.append(written, copied);
    return engine::toUtf8(marked);
}

std::string keepPhrasesTogether(const std::string& text, const std::string& part, const std::string& language,
                                const words::Dictionaries& dictionaries) {
    const std::u32string plain = engine::toUtf32(text);
    const std::u32string wanted = engine::toUtf32(part);
    const std::size_t first = plain.find(wanted);
    if (wanted.empty() || first == plain.npos) return part;
    const std::u32string marked = engine::toUtf32(keepPhrasesTogether(text, language, dictionaries));
    // For a text that comes without joiners, this maps each of its letters to its place in the
    // marked text. If "abcd" becomes "a|b|cd", with | for a joiner, the places are 0, 2, 4, 5, and
    // the part "bc" is cut as "b|c", without the joiner ahead of it.
    std::vector<std::size_t> markedAt;
    for (std::size_t at = 0; at < marked.size(); ++at) {
        if (marked[at] != engine::kWordJoiner) markedAt.push_back(at);
    }
    const std::size_t begin = markedAt[first];
    return engine::toUtf8(marked.substr(begin, markedAt[first + wanted.size() - 1] + 1 - begin));
}

}  // namespace pack
