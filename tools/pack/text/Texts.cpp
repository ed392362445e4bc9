/*
 * Gathers the texts of the JSON files by language and table, and looks them up. The constructor
 * reads and checks everything at once, so a wrong language, table or clashing key fails before any
 * lookup. written() gives just what a language has itself; complete() and find() build on it and
 * fall back to English where a translation is lacking.
 */
#include "pack/text/Texts.h"

#include <fnmatch.h>

#include <algorithm>

#include "pack/frame/Phrase.h"

namespace pack {

const std::map<std::string, std::string>& Texts::tableFiles() {
    static const std::map<std::string, std::string> files = {
        {"Booster", "Text/Booster/BoosterText"},
        {"Date", "Text/VTDateText/VTDateText"},
        {"Game", "Text/Game/GameText"},
        {"Guide", "Text/Guide/GuideText"},
        {"GuideHighlight", "Text/Guide/GuideHighlightText"},
        {"Language", "Text/VTLanguageText/VTLanguageText"},
        {"Library", "Text/VTLocalizedText/VTLocalizedText"},
        {"Merge", "Text/MergeText/MergeText"},
        {"Notification", "Text/Notification/NotificationText"},
    };
    return files;
}

bool Texts::isShared(const std::string& table) {
    // Each language is listed under its own name, so that a player can find theirs whatever the game is showing.
    return table == "Language";
}

Texts::Texts(const Sources& sources) {
    for (const std::string& path : sources.list("text", ".json")) {
        const Json file = sources.readJson(path);
        // The folder below "text" names the language, as in "text/Ja/..."; the rest of the path
        // plays no part.
        const std::string language = split(path, '/')[1];
        if (std::ranges::count(kLanguages, language) == 0) file.fail("unknown language \"" + language + "\"");
        for (const auto& [table, entries] : file.members()) {
            if (!tableFiles().contains(table)) entries.fail("unknown table \"" + table + "\"");
            for (const auto& [key, text] : entries.members()) {
                // emplace() leaves an existing entry alone, so the first text read stays and
                // `earlier` can say where it came from.
                const auto [earlier, isFirst] = tables_[{language, table}].emplace(key, text);
                // Two features may both bring a common word, as long as they agree on it.
                if (!isFirst && earlier->second.text() != text.text()) {
                    text.fail("this key has another text in " + earlier->second.where());
                }
            }
        }
    }
}

const Texts::Table& Texts::written(const std::string& language, const std::string& table) const {
    // The result is a reference, so an absent table needs an empty one that outlives the call.
    static const Table kNone;
    const auto found = tables_.find({language, table});
    return found == tables_.end() ? kNone : found->second;
}

Texts::Table Texts::complete(const std::string& language, const std::string& table) const {
    Table texts = written(language, table);
    const Table& english = written(kEnglish, table);
    // insert() skips keys that are already there, so English fills only the gaps and never
    // replaces a translation.
    texts.insert(english.begin(), english.end());
    return texts;
}

std::vector<std::string> Texts::find(std::string_view reference, const std::string& language) const {
    const std::size_t colon = reference.find(':');
    const std::string table(reference.substr(0, colon));
    // Without a colon, npos + 1 wraps to 0 and the whole reference serves as both table and
    // pattern.
    const std::string pattern(reference.substr(colon + 1));
    const Table& translated = written(language, table);
    std::vector<std::string> found;
    // The English keys decide what matches, so a key that only the translation has is not found.
    for (const auto& [key, english] : written(kEnglish, table)) {
        if (fnmatch(pattern.c_str(), key.c_str(), 0) != 0) continue;
        const auto translation = translated.find(key);
        found.push_back((translation == translated.end() ? english : translation->second).text());
    }
    if (found.empty()) throw PhraseError("unknown text \"" + std::string(reference) + "\"; write it as Table:key");
    return found;
}

}  // namespace pack
