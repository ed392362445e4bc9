#include <algorithm>
#include <cctype>
#include <set>

#include "engine/base/Utf8.h"
#include "engine/system/PropertyList.h"
#include "engine/text/Scripts.h"
#include "engine/text/ThaiWords.h"
#include "pack/draw/Studio.h"
#include "pack/frame/Phrase.h"
#include "pack/text/Phrases.h"
#include "pack/text/Texts.h"
#include "pack/text/ThaiDictionary.h"
#include "pack/text/Units.h"

namespace pack {
namespace {

/// The numbered placeholders, as "{0}", and the printf conversions in their order.
std::pair<std::set<std::string>, std::string> placeholders(const std::string& text) {
    std::set<std::string> numbered;
    std::string conversions;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char next = text[i + 1];
        if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(next))) {
            numbered.insert(text.substr(i, text.find('}', i) - i));
        } else if (text[i] == '%' && (next == 'd' || next == 's')) {
            conversions += next;
        }
    }
    return {numbered, conversions};
}

void checkAgainstEnglish(const std::string& language, const std::string& key, const Json& text,
                         const Texts::Table& english) {
    const auto original = english.find(key);
    if (original == english.end()) text.fail("English has no such key");
    // Chinese names a discount by the tenths that are left to pay, so it alone has a number in this text.
    const bool mayAddNumber = key == "SpecialOffer.off" && (language == "Zh" || language == "Zht");
    if (!mayAddNumber && placeholders(text.text()) != placeholders(original->second.text())) {
        text.fail("the placeholders differ from those of the English text");
    }
    if (std::ranges::count(text.text(), '#') != std::ranges::count(original->second.text(), '#')) {
        text.fail("the highlight marks (#) differ from those of the English text");
    }
}

/// Kana and Han, which set their marks full-width.
bool isWrittenFullWidth(char32_t letter) {
    return (letter >= U'\u3041' && letter <= U'\u30FF') || engine::isHan(letter);
}

/// A Japanese or Chinese sentence takes the full-width marks (，：！), which stand in a letter's square; the narrow
/// ones of Latin crowd the letters beside them.
void checkFullWidthMarks(const std::string& language, const Json& text) {
    constexpr std::u32string_view kNarrowMarks = U",.:;!?()";
    if (!keepsPhrasesTogether(language)) return;
    const std::u32string letters = engine::toUtf32(text.text());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const bool besideLetter = (i > 0 && isWrittenFullWidth(letters[i - 1])) ||
                                  (i + 1 < letters.size() && isWrittenFullWidth(letters[i + 1]));
        if (kNarrowMarks.find(letters[i]) != kNarrowMarks.npos && besideLetter) {
            text.fail("the narrow \"" + engine::toUtf8(letters.substr(i, 1)) + "\" stands beside " + language +
                      " letters; write the full-width mark");
        }
    }
}

/// A player would meet an English text in the middle of their own language, so every English text is translated.
void checkNothingIsMissing(const std::string& language, const std::string& table, const Texts::Table& english,
                           const Texts::Table& written) {
    const auto isMissing = [&](const auto& entry) { return !written.contains(entry.first); };
    const auto first = std::ranges::find_if(english, isMissing);
    if (first == english.end()) return;
    const auto others = std::count_if(std::next(first), english.end(), isMissing);
    first->second.fail("this text has no " + language + " translation in text/" + language + "/" +
                       (others > 0 ? " (nor have " + std::to_string(others) + " more of " + table + ")" : ""));
}

/// A tutorial colours the first place where its highlight occurs, so one that does not occur would be lost silently.
void checkGuideHighlights(const Texts& texts, const std::string& language) {
    const Texts::Table guide = texts.complete(language, "Guide");
    for (const auto& [key, highlight] : texts.written(language, "GuideHighlight")) {
        const auto text = guide.find(key);
        if (text == guide.end() || text->second.text().find(highlight.text()) == std::string::npos) {
            highlight.fail("this highlight does not occur in the Guide text of the same key");
        }
    }
}

/// The game sets every text in the fonts of its language, so a letter that none of them has would be a box.
void checkLetters(const Studio& studio, const std::string& language, const Texts::Table& table,
                  std::set<char32_t>& checked) {
    for (const auto& [key, text] : table) {
        for (const char32_t letter : engine::toUtf32(text.text())) {
            if (letter < U' ' || !checked.insert(letter).second) continue;
            blame(text, [&] { studio.textWidth(engine::toUtf8(std::u32string(1, letter)), 1, language); });
        }
    }
}

/// The tables of sentences that the game sets in its labels; the others leave the game, or hold single words.
bool isOfSentences(const std::string& table) {
    static const std::set<std::string> kShown = {"Booster", "Game", "Guide", "GuideHighlight", "Merge"};
    return kShown.contains(table);
}

/// The date texts are set too, alone or after a number ("1天11小时"), and hold words that a line could part (小时).
bool marksPhrases(const std::string& language, const std::string& table) {
    return keepsPhrasesTogether(language) && (isOfSentences(table) || table == "Date");
}

/// The words that the date texts name units by.
std::vector<std::string> unitsOf(const Texts& texts, const std::string& language) {
    std::vector<std::string> units;
    for (const auto& [key, unit] : texts.complete(language, "Date")) units.push_back(unit.text());
    return units;
}

/// A number holds to its unit in the sentences, as to its classifier or counter, and the Japanese and Chinese phrases
/// and words are held together. A highlight is found in its tutorial's text as the game sets it, so it is marked as it
/// stands there.
Texts::Table asShown(const Sources& sources, const Texts& texts, const std::string& language,
                     const std::string& table) {
    Texts::Table shown = texts.complete(language, table);
    if (!isOfSentences(table) && !marksPhrases(language, table)) return shown;
    const std::vector<std::string> units = unitsOf(texts, language);
    const auto withUnits = [&](const Json& text) {
        return isOfSentences(table) ? keepHeldTogether(keepNumbersWithUnits(text.text(), units, language == "Th"))
                                    : text.text();
    };
    const Texts::Table guide = texts.complete(language, "Guide");
    const words::Dictionaries dictionaries = words::Dictionaries::of(sources.pathOf("."));
    for (auto& [key, text] : shown) {
        const auto whole = table == "GuideHighlight" ? guide.find(key) : guide.end();
        std::string set = withUnits(text);
        if (marksPhrases(language, table)) {
            set = whole != guide.end() ? keepPhrasesTogether(withUnits(whole->second), set, language, dictionaries)
                                       : keepPhrasesTogether(set, language, dictionaries);
        }
        text = Json(set, text.where());
    }
    return shown;
}

Job tableJob(const std::string& path, const Texts::Table& table) {
    Json::Members members(table.begin(), table.end());
    const Json source(std::move(members), "text: " + path);
    return {source, path + source.dump(), [path, source] {
                engine::Value::Map entries;
                for (const auto& [key, text] : source.members()) entries[key] = text.text();
                return Outputs{{path, toBytes(engine::PropertyList::toXml(std::move(entries)))}};
            }};
}

/// The game breaks Thai lines between the words of the dictionary that Debian's libthai-data installs, and of ours.
Job thaiDictionaryJob(const Sources& sources) {
    static const std::string kInstalled = "/usr/share/libthai/thbrk.tri";
    const std::string path(engine::kThaiDictionary);
    const Json source(path, kInstalled);
    if (!sources.has(kInstalled)) source.fail("the dictionary of Thai words is not installed; run scripts/setup");
    const std::string ourWords = sources.has(kOurThaiWords) ? sources.read(kOurThaiWords) : "";
    std::vector<Json> words = readThaiWords(ourWords, kOurThaiWords);
    return {source, path + digest(sources.read(kInstalled)) + ourWords, [&sources, path, words = std::move(words)] {
                return Outputs{{path, thaiDictionaryWith(sources.pathOf(kInstalled), words)}};
            }};
}

}  // namespace

void planTexts(Plan& plan) {
    plan.jobs.push_back(thaiDictionaryJob(plan.sources));
    for (const std::string& language : kLanguages) {
        std::set<char32_t> checkedLetters;
        for (const auto& [table, file] : Texts::tableFiles()) {
            const Texts::Table& english = plan.texts.written(kEnglish, table);
            const Texts::Table& written = plan.texts.written(language, table);
            for (const auto& [key, text] : written) {
                checkAgainstEnglish(language, key, text, english);
                checkFullWidthMarks(language, text);
            }
            // The shared table names languages that the game does not offer, in scripts that it has no font for.
            if (!Texts::isShared(table)) {
                checkNothingIsMissing(language, table, english, written);
                checkLetters(plan.studio, language, written, checkedLetters);
            }
            const std::string path = file + "-" + language + ".plist";
            plan.jobs.push_back(tableJob(path, asShown(plan.sources, plan.texts, language, table)));
        }
        checkGuideHighlights(plan.texts, language);
    }
}

}  // namespace pack
