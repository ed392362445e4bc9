#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/system/PropertyList.h"
#include "engine/text/Font.h"
#include "engine/text/ShapedText.h"
#include "host/player/LineBreaks.h"
#include "pack/PackTest.h"
#include "pack/text/Texts.h"
#include "ui-lib/text/VTLanguageManager.h"

using namespace engine;

namespace pack {
namespace {

/// The words of tests/pack/WholeWords.txt, by language.
std::map<std::string, std::vector<std::u32string>> checkList() {
    std::map<std::string, std::vector<std::u32string>> words;
    std::ifstream list(WHOLE_WORDS);
    for (std::string line; std::getline(list, line);) {
        const std::size_t tab = line.find('\t');
        if (line.starts_with('#') || tab == std::string::npos) continue;
        words[line.substr(0, tab)].push_back(toUtf32(line.substr(tab + 1)));
    }
    return words;
}

/// The text as the game sets it, joiners and all: without its highlight marks, and a placeholder read as 0.
std::u32string asShown(const std::string& text) {
    std::u32string shown;
    const std::u32string written = toUtf32(text);
    for (std::size_t at = 0; at < written.size(); ++at) {
        const std::size_t end = written[at] == U'{' ? written.find(U'}', at) : written.npos;
        if (written[at] == U'#') continue;
        if (end != written.npos) {
            shown += U'0';
            at = end;
        } else if (written[at] == U'%' && at + 1 < written.size() &&
                   (written[at + 1] == U'd' || written[at + 1] == U's')) {
            shown += U'0';
            ++at;
        } else {
            shown += written[at];
        }
    }
    return shown;
}

/// Each place where the game's breaker may break a line that fits, inside a word of the list, shown as a bar.
std::vector<std::string> brokenWords(const std::u32string& text, const std::vector<std::u32string>& words, Font& font) {
    std::u32string plain;
    std::vector<std::size_t> plainAt(text.size() + 1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        plainAt[at] = plain.size();
        if (text[at] != U'\u2060') plain += text[at];
    }
    plainAt[text.size()] = plain.size();
    std::vector<bool> breaksBefore(plain.size() + 1);
    const ShapedText shaped = ShapedText::of(text, font);
    for (std::size_t i = 0; i + 1 < shaped.clusters.size(); ++i) {
        const bool fits = shaped.clusters[i].after >= Boundary::BetweenLetters;
        if (fits) breaksBefore[plainAt[static_cast<std::size_t>(shaped.clusters[i + 1].letter)]] = true;
    }
    std::vector<std::string> found;
    for (const std::u32string& word : words) {
        for (std::size_t first = plain.find(word); first != plain.npos; first = plain.find(word, first + 1)) {
            for (std::size_t at = first + 1; at < first + word.size(); ++at) {
                if (breaksBefore[at]) found.push_back(toUtf8(plain.substr(0, at)) + "|" + toUtf8(plain.substr(at)));
            }
        }
    }
    return found;
}

/// Chinese, Japanese and Thai lines break only where a reader would: never inside a word or a phrase of the list that
/// a dictionary alone parts (关|卡, ご|ほうび, สิบ|ห้า), between a number and its measure word (第40|关), or before a
/// particle.
TEST_F(PackTest, LinesWithoutSpacesKeepTheirWordsWhole) {
    share("text");
    build();
    const auto words = checkList();
    const std::map<std::string, const char*> fonts = {{"Zh", vantor2d::kFontNameZH},
                                                      {"Zht", vantor2d::kFontNameZHT},
                                                      {"Ja", vantor2d::kFontNameJa},
                                                      {"Th", vantor2d::kFontNameTh}};
    std::vector<std::string> found;
    for (const auto& [language, fontName] : fonts) {
        Font* font = Font::find(fontName);
        ASSERT_TRUE(font) << fontName;
        for (const std::string table : {"Booster", "Game", "Guide", "GuideHighlight", "Merge"}) {
            const auto texts = PropertyList::read(Texts::tableFiles().at(table) + "-" + language + ".plist");
            ASSERT_TRUE(texts) << table;
            for (const auto& [key, text] : texts->asMap()) {
                for (const std::string& bad : brokenWords(asShown(text.asString()), words.at(language), *font)) {
                    found.push_back(language + " " + table + "." + key + ": " + bad);
                }
            }
        }
    }
    for (const std::string& bad : found) ADD_FAILURE() << bad;
    EXPECT_EQ(found.size(), 0u);
}

/// Each place where the game's breaker may break a line that fits and the rules of the language hold what it parts.
std::vector<std::string> breaksThatRulesForbid(const std::u32string& text, vantor2d::VTLanguageType language,
                                               Font& font) {
    using player::LineBreak;
    // Korean parts two letters only inside a word longer than its line.
    const Boundary fitting =
        language == vantor2d::VTLanguageType::Korean ? Boundary::BetweenWords : Boundary::BetweenLetters;
    std::vector<std::string> found;
    const ShapedText shaped = ShapedText::of(text, font);
    for (std::size_t i = 0; i + 1 < shaped.clusters.size(); ++i) {
        if (shaped.clusters[i].after < fitting || shaped.clusters[i].after == Boundary::NewLine) continue;
        const auto at = static_cast<std::size_t>(shaped.clusters[i + 1].letter);
        const LineBreak judgement = player::judgeLineBreak(text, at, language);
        if (judgement == LineBreak::PartsCount || judgement == LineBreak::ParticleStartsLine ||
            judgement == LineBreak::PartsLetterShape || judgement == LineBreak::PartsCompound ||
            judgement == LineBreak::MarkStartsLine) {
            found.push_back(toUtf8(text.substr(0, at)) + "|" + toUtf8(text.substr(at)) + " (" +
                            player::describe(judgement) + ")");
        }
    }
    return found;
}

/// The rules that a reader holds a line by where every dictionary parts it hold in every text that the game sets: a
/// number keeps its classifier or counter (สองครั้ง, 한 칸씩), a particle or a demonstrative what it follows (同士を,
/// ไอเทมนี้), a letter its shape (L 形), a compound its words (จับคู่) and a dash the word before it (бак —), and no mark
/// starts a line that may not.
TEST_F(PackTest, LinesKeepWhatTheRulesOfTheLanguagesHold) {
    share("text");
    build();
    using enum vantor2d::VTLanguageType;
    struct Written {
        const char* language;
        vantor2d::VTLanguageType type;
        const char* font;
    };
    const Written languages[] = {
        {"Zh", SimpleChinese, vantor2d::kFontNameZH}, {"Zht", TraditionalChinese, vantor2d::kFontNameZHT},
        {"Ja", Japanese, vantor2d::kFontNameJa},      {"Th", Thai, vantor2d::kFontNameTh},
        {"Ko", Korean, vantor2d::kFontNameKo},        {"Ru", Russian, "Fonts/Fallback.ttf"}};
    std::vector<std::string> found;
    for (const Written& each : languages) {
        Font* font = Font::find(each.font);
        ASSERT_TRUE(font) << each.font;
        for (const std::string table : {"Booster", "Game", "Guide", "GuideHighlight", "Merge"}) {
            const auto texts = PropertyList::read(Texts::tableFiles().at(table) + "-" + each.language + ".plist");
            ASSERT_TRUE(texts) << table;
            for (const auto& [key, text] : texts->asMap()) {
                for (const std::string& bad : breaksThatRulesForbid(asShown(text.asString()), each.type, *font))
                    found.push_back(std::string(each.language) + " " + table + "." + key + ": " + bad);
            }
        }
    }
    for (const std::string& bad : found) ADD_FAILURE() << bad;
    EXPECT_EQ(found.size(), 0u);
}

}  // namespace
}  // namespace pack
