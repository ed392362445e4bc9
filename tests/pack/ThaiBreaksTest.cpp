#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/system/PropertyList.h"
#include "engine/text/Font.h"
#include "engine/text/ShapedText.h"
#include "engine/text/ThaiWords.h"
#include "host/player/LineBreaks.h"
#include "pack/PackTest.h"
#include "pack/frame/Disk.h"
#include "pack/text/Texts.h"

using namespace engine;

namespace pack {
namespace {

/// The text as the game sets it: without its highlight marks, and with a number for each placeholder.
std::u32string asShown(const std::string& text) {
    std::u32string shown;
    const std::u32string written = toUtf32(text);
    for (std::size_t at = 0; at < written.size(); ++at) {
        if (written[at] == U'#') continue;
        const bool isPlaceholder = written[at] == U'{' || (written[at] == U'%' && at + 1 < written.size() &&
                                                           (written[at + 1] == U'd' || written[at + 1] == U's'));
        const std::size_t end = written[at] == U'{' ? written.find(U'}', at) : at + 1;
        if (isPlaceholder && end != written.npos) {
            shown += U'5';
            at = end;
        } else {
            shown += written[at];
        }
    }
    return shown;
}

/// The breaks of the game's own breaker that ICU's dictionary calls inside a word, each shown as a bar in its text.
std::vector<std::string> breaksInsideWords(const std::u32string& text, Font& font) {
    std::vector<std::string> found;
    const ShapedText shaped = ShapedText::of(text, font);
    for (std::size_t i = 0; i + 1 < shaped.clusters.size(); ++i) {
        if (shaped.clusters[i].after != Boundary::BetweenWords) continue;
        const auto at = static_cast<std::size_t>(shaped.clusters[i + 1].letter);
        if (player::judgeLineBreak(text, at, vantor2d::VTLanguageType::Thai) != player::LineBreak::InsideWord) continue;
        found.push_back(toUtf8(text.substr(0, at)) + "|" + toUtf8(text.substr(at)));
    }
    return found;
}

/// The words of our list join the system's, and a change to the list makes the dictionary anew.
TEST_F(PackTest, OurThaiWordsJoinTheDictionaryThatBreaksTheLines) {
    source("text/Th/words.txt", "# For the tests\nพีช\n");
    build();
    // "ลูก|พีช", a peach, where the system's words alone would give "ลูก|พี|ช".
    EXPECT_EQ(thaiWordStarts(U"ลูกพีชบนจาน"), (std::vector<int>{3, 6, 8}));

    const std::string withOneWord = readFile(folder_.path("package/") + std::string(kThaiDictionary));
    source("text/Th/words.txt", "# For the tests\nพีช\nเซล\n");
    build();
    EXPECT_NE(readFile(folder_.path("package/") + std::string(kThaiDictionary)), withOneWord);
}

/// Thai lines break only where a reader would, so every place where the game may break one is a word boundary by a
/// second dictionary as well.
TEST_F(PackTest, ThaiTextsBreakOnlyBetweenWords) {
    share("text");
    build();
    Font* thai = Font::find("Fonts/Itim-Regular.otf");
    ASSERT_TRUE(thai);
    std::vector<std::string> found;
    for (const auto& [table, file] : Texts::tableFiles()) {
        if (Texts::isShared(table)) continue;
        const auto texts = PropertyList::read(file + "-Th.plist");
        ASSERT_TRUE(texts) << file;
        for (const auto& [key, text] : texts->asMap()) {
            for (const std::string& bad : breaksInsideWords(asShown(text.asString()), *thai)) {
                found.push_back(table + "." + key + ": " + bad);
            }
        }
    }
    for (const std::string& bad : found) ADD_FAILURE() << bad;
    EXPECT_EQ(found.size(), 0u);
}

}  // namespace
}  // namespace pack
