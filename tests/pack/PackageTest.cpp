/*
 * Runs the whole packer on small sources and checks the package as the engine reads it: sheets,
 * pictures, fonts, texts and encrypted configuration, then the lists of faces and letterings
 * written beside them. The later tests look at the build itself: which jobs a change sets off,
 * whether equal sources give equal bytes, and which message and line a bad source yields. They all
 * go through the fixture's build(), which moves the engine's global package root and key, except
 * where builds run at once and where a preview reads the content directly.
 */
#include <filesystem>
#include <sstream>
#include <thread>

#include "core/archive/VTKeyedArchiver.h"
#include "core/values/VTDictionary.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SheetCache.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/WordJoiner.h"
#include "pack/PackTest.h"
#include "pack/frame/Disk.h"
#include "pack/frame/Phrase.h"
#include "pack/run/Preview.h"
#include "ui-lib/text/VTLanguageManager.h"

namespace fs = std::filesystem;
using namespace engine;

namespace pack {
namespace {

constexpr const char* kTwoSheets = R"({"sheets": {
    "A": {"a{n}.png 90 n=1..3": "dot piece{n}", "icon.png 90": "icon fish outline shadow"},
    "B.webp": {"b.png 90x45": "text Hi gold>red"}},
    "shapes": {"dot c=red": "oval c puff"}})";

/// A digest of each file by its path.
std::map<std::string, std::string> snapshot(const std::string& folder) {
    // Keys are paths relative to the folder, so packages in different places can be compared as
    // whole maps; a file that is extra, absent or changed makes them unequal.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = digest(readFile(entry.path()));
    }
    return files;
}

TEST_F(PackTest, TheEngineLoadsSheetsInEveryTextureForm) {
    // The list of forms runs over pvr.ccz, webp and png, and form_n is the place in it, so the row
    // makes UI/S1.pvr.ccz, UI/S2.webp and UI/S3.png, each with a frame named after its form.
    source("art/a.json", R"({"sheets": {"UI/S{form_n}.{form} form=pvr.ccz,webp,png": {
        "{form}/half.png 180x90": "rect #ff000080"}}})");
    // A second file adds to sheet UI/S1 of the first. Each character makes a frame of its own
    // under N/, so the slash becomes N//.png, a name that must survive although it looks like a
    // path.
    source("art/b.json", R"({"sheets": {"UI/S1": {"N/ 60 chars=:+/": "white outline"}}})");
    build();

    for (const auto& [sheet, form] : {std::pair{"UI/S1", "pvr.ccz"}, {"UI/S2", "webp"}, {"UI/S3", "png"}}) {
        SCOPED_TRACE(form);
        ASSERT_TRUE(SheetCache::load(sheet + std::string(".plist")));
        const SpriteFrame* frame = SheetCache::find(form + std::string("/half.png"));
        ASSERT_TRUE(frame);
        // At this definition 1620 units are 1080 pixels, so 180 units come out as 120.
        EXPECT_FLOAT_EQ(frame->size().width * View::contentScale(), 120);
        // The frame's 120x60 pixels and one more on each side make 122x62. Red at an alpha of 128
        // is stored as 128; premultiplied twice it would be about 64, and none would be counted.
        const auto texture = Image::load(sheet + std::string(".") + form);
        ASSERT_TRUE(texture);
        // With the border of repeated edge pixels, and premultiplied exactly once.
        EXPECT_EQ(std::ranges::count(texture->pixels(), Color{128, 0, 0, 128}), 122 * 62);
    }
    for (const char* digit : {"N/0.png", "N/9.png", "N/:.png", "N/+.png", "N//.png"}) {
        EXPECT_TRUE(SheetCache::find(digit)) << digit;
    }
}

TEST_F(PackTest, PicturesLandInTheFoldersOfTheirDefinitionsAndLanguages) {
    source("text/En/a.json", R"({"Game": {"win": "Won"}})");
    source("text/Ru/a.json", R"({"Game": {"win": "Победа"}})");
    // Fills every language but En and Ru with the English words, which the comparison of the Hindi
    // picture below relies on.
    translateTheRest("a.json", R"({"Game": {"win": "Won"}})");
    source("art/a.json", R"({"pictures": {
        "tile.pvr.ccz 170": "rect", "bg.webp 1620x810 fit": "rect", "t-{lang}.png 300x90": "text @Game:win"}})");
    build();

    // Sizes are cut down to whole pixels: 170 units are 113.3 pixels at 1080 and 75.6 at 720,
    // which give 113 and 75.
    EXPECT_EQ(Image::measure("tile.pvr.ccz"), (PixelSize{113, 113}));
    EXPECT_EQ(Image::measure("720P/tile.pvr.ccz"), (PixelSize{75, 75}));
    // With fit the picture is found at the 720 size even though 1080P is searched first: 1620
    // units become 720 pixels.
    EXPECT_EQ(Image::measure("bg.webp"), (PixelSize{720, 360}));
    EXPECT_NE(Files::readText("t-Ru.png"), Files::readText("t-En.png"));
    // Equal words must give equal bytes; the Russian picture differs because its word does.
    EXPECT_EQ(Files::readText("t-Hi.png"), Files::readText("t-En.png"));
}

TEST_F(PackTest, LayersArePlacedAndBlendedAsWritten) {
    // A shape from a drawing one unit wide, whose colour is a parameter. The patch below passes
    // its own colour and side to it.
    source("art/shapes/swatch.svg",
           "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1' data-parameters=\"c=white\">"
           "<rect width='1' height='1' fill='{c}'/></svg>");
    // With fit=1620 a unit is a pixel, so the places in the rows can be read straight off the
    // picture. The first row draws patches for i=1 and i=3 only: red, 4 wide at x=20, and blue, 12
    // wide at x=60.
    source("art/a.json",
           R"({"shapes": {"patch c=white side=10": "swatch c size=side"}, "pictures": {"a.png 100 fit=1620": [
        "patch {i|#ff0000,#00ff00,#0000ff} side=i*4 for=i:1..3 if=i!=2 at=i*20,90",
        "rect #ff0000 size=10 at=10,10 outline=#00ff00,3",
        ["rect #0000ff size=20 at=50,50 clip", "rect #00ff00 size=100,4", "rect size=2 erase"],
        "path 'M0 0H100V50H0Z' #ffff00 size=20 at=85%,15%"]}})");
    build();

    const Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, yellow{255, 255, 0}, clear = color::kClear;
    // Rows count y upwards and the picture counts it downwards, so at=20,90 is read at y=10. The
    // outlined square reaches from 5 to 15 and its outline to 18, hence green at 17 and nothing at
    // 18. The green bar is clipped to the blue square from 40 to 60, so 35 is clear, and the
    // eraser clears the middle.
    const Image picture = Image::load("a.png").value();
    const std::tuple<int, int, Color> pixels[] = {
        {20, 10, red},    {24, 10, clear}, {40, 10, clear}, {64, 10, blue},   // loop, condition, y up
        {10, 90, red},    {17, 90, green}, {18, 90, clear},                   // outline
        {45, 50, green},  {45, 44, blue},  {35, 50, clear}, {50, 50, clear},  // clip, erase
        {85, 80, yellow}, {85, 90, clear},                                    // a path's y counts down
    };
    for (const auto& [x, y, expected] : pixels) EXPECT_EQ(picture.at(x, y), expected) << x << "," << y;
}

TEST_F(PackTest, TheFacesOfPlatesAreListedWhereTheirShapesPutThem) {
    // A face in a shape, moved and shrunk with it, mirrored in a group, on a picture and on a sheet's frame; shares of
    // the picture's sides from its lower left corner. A plate cut by the picture's top keeps its face to what is
    // drawn, and a face wholly past the picture's edge is none.
    source("art/a.json", R"({"shapes": {"plate": ["rect", "face inset=10%,20%"]}, "pictures": {
        "a.webp 200x100": ["rect", "plate size=100,50 at=50,75"],
        "b.webp 100": [["group flip size=50 at=75,50", "face size=20 at=10,25"]],
        "c.webp 100": ["plate size=100,50 at=50,90", "face size=20 at=50,-30"],
        "plain.webp 100": "rect"},
        "sheets": {"S": {"s/one.png 100x50": "plate"}}})");
    build();

    // For a.webp the plate covers x 0 to 100 and y 50 to 100 of 200x100. Insets of 10 and 10 leave
    // 10 to 90 and 60 to 90, which is 0.05, 0.6, 0.4 and 0.3 as shares. On c.webp the face would
    // reach from 75 to 105 and is cut at 100, which leaves a height of 0.25. The sheet's frame
    // comes before the pictures, and plain.webp, which has no face, has no line.
    EXPECT_EQ(Files::readText("Faces/Pictures.txt"),
              "s/one.png\t0.1000 0.2000 0.8000 0.6000\n"
              "a.webp\t0.0500 0.6000 0.4000 0.3000\n"
              "b.webp\t0.8000 0.4000 0.2000 0.2000\n"
              "c.webp\t0.1000 0.7500 0.8000 0.2500\n");
}

TEST_F(PackTest, TheTextsOfTheGameThatPicturesLetterAreListedAtTheirSizeBesideEnglishs) {
    // A share of the picture's height each. English fills the box's height; the long Russian title shrinks to its
    // width, and so takes a second line, at its evenest space, where it is set larger; a text of no key is not listed.
    source("text/En/a.json", R"({"Game": {"Sale.title": "Sale"}})");
    source("text/Ru/a.json", R"({"Game": {"Sale.title": "Большая праздничная распродажа"}})");
    translateTheRest("a.json", R"({"Game": {"Sale.title": "Sale"}})");
    // Only En and Ru are drawn, so two lines are expected whatever the number of languages.
    source("art/a.json",
           R"({"pictures": {"t-{lang}.webp 600x100 lang=En,Ru": ["text @Game:Sale.title", "text 'Hi' size=50%"]}})");
    build();

    std::map<std::string, std::vector<std::string>> listed;
    // A list that was not written reads as empty text, and the count of two below then fails.
    std::istringstream lines(Files::readText("Lettering/Pictures.txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields = split(line, '\t');
        // Each line holds the picture, a field with two sizes, and then the lines of the text one
        // by one, so fewer than three fields means that a part is absent.
        ASSERT_GE(fields.size(), 3u) << line;
        listed[fields[0]].assign(fields.begin() + 1, fields.end());
    }
    ASSERT_EQ(listed.size(), 2u);
    // The first number is the size of the text itself and the second that of the English one,
    // which shows how far a translation had to shrink.
    const auto sizes = [&](const std::string& picture) {
        std::pair<double, double> read;
        std::istringstream(listed[picture].front()) >> read.first >> read.second;
        return read;
    };
    EXPECT_NEAR(sizes("t-En.webp").first, 1 / 1.1, 0.001);
    // English is its own measure, so both numbers are the same one.
    EXPECT_EQ(sizes("t-En.webp").first, sizes("t-En.webp").second);
    EXPECT_EQ(listed["t-En.webp"], (std::vector<std::string>{listed["t-En.webp"].front(), "Sale"}));
    // Two lines share the height that the English word has alone, so each is less than half its
    // size.
    EXPECT_LT(sizes("t-Ru.webp").first, sizes("t-En.webp").first / 2);
    EXPECT_EQ(sizes("t-Ru.webp").second, sizes("t-En.webp").first);
    // The break falls after the second word, which leaves 18 letters and spaces above 10; after
    // the first it would leave 7 above 21.
    EXPECT_EQ(listed["t-Ru.webp"],
              (std::vector<std::string>{listed["t-Ru.webp"].front(), "Большая праздничная", "распродажа"}));
}

TEST_F(PackTest, TheEngineSetsTextInTheFonts) {
    source("text/En/a.json", R"({"Booster": {"1.name": "Hammer"}})");
    source("text/Ja/a.json", R"({"Booster": {"1.name": "ハンマー"}})");
    source("text/Hi/a.json", R"({"Booster": {"1.name": "क्षि"}})");
    translateTheRest("a.json", R"({"Booster": {"1.name": "Hammer"}})");
    // The characters of each font are gathered from the texts that match Booster:*.name, so the
    // names written above decide what it can set.
    source("art/a.json", R"({"fonts": {"Font/N-{lang}.fnt 90 lang=En,Zht,Hi texts=Booster:*.name": "white outline"}})");
    build();

    // Works in pixels: the size is divided by the content scale for the label, and the width
    // multiplied by it again. Bitmap fonts are asked for at size 0. A label that cannot be made
    // gives -1.
    const auto width = [](const char* text, const char* font, float size = 0) {
        const Label* label = Label::create(text, font, size / View::contentScale());
        return label ? label->textSize().width * View::contentScale() : -1;
    };
    // A size of 90 is 60 pixels here, and a bitmap font runs a little wider for its outline.
    EXPECT_NEAR(width("€4.99", "Font/N-En.fnt"), width("€4.99", "Fonts/PoetsenOne-Regular.ttf", 60) + 12, 6);
    EXPECT_NEAR(width("ハンマー", "Font/N-Zht.fnt"), width("ハンマー", vantor2d::kFontNameZHT, 60) + 10, 6);
    // Four code points join into one cluster here, and its vowel sign is drawn before the
    // consonants that it follows. A font that merely set one picture for each code point would not
    // come out at the same width.
    EXPECT_NEAR(width("क्षि", "Font/N-Hi.fnt"), width("क्षि", "Fonts/NotoSansDevanagari-Bold.ttf", 60), 6);
    // Chinese letters are full squares, so two at 60 pixels take 120.
    EXPECT_NEAR(width("锤子", "Fonts/SourceHanSansCN-Bold.otf", 60), 120, 2);
}

/// Traditional Chinese is set in Taiwan's forms, in a face of its own: its full-width comma sits in the middle of its
/// square, where Japanese and Simplified Chinese set it at the foot's left.
TEST_F(PackTest, TraditionalChineseHasTaiwansFormsInAFaceOfItsOwn) {
    build();
    const auto commaMiddle = [](const char* name) {
        Font* font = Font::find(name);
        if (!font) return -1.f;
        std::vector<Glyph> glyphs;
        font->shape(U"，", 0, 1, glyphs);
        const Rect ink = font->inkBox(glyphs.at(0).id);
        // Dividing by the advance turns the middle of the ink into a share of the square, whatever
        // the size: 0.5 is the centre, and less is further left.
        return (ink.left() + ink.right()) / 2 / glyphs[0].advance;
    };
    EXPECT_NEAR(commaMiddle(vantor2d::kFontNameZHT), 0.5, 0.1);
    EXPECT_LT(commaMiddle(vantor2d::kFontNameJa), 0.35);
    EXPECT_LT(commaMiddle(vantor2d::kFontNameZH), 0.35);
}

TEST_F(PackTest, TextsAreMergedAndOnlyTheLanguageNamesComeFromEnglish) {
    // The key ok stands in both English files with the same text, which is allowed; a different
    // text there would stop the build.
    source("text/En/a.json", R"({"Game": {"ok": "OK", "level": "Level {0}"}, "Language": {"Fr": "Français"}})");
    // The characters <, & and > have a meaning in the XML of a property list, so they must be
    // escaped on writing to come back unchanged.
    source("text/En/b.json", R"({"Game": {"ok": "OK", "bye": "Bye <&>"}})");
    source("text/Fr/a.json", R"({"Game": {"ok": "Oui", "level": "Niveau {0}"}})");
    source("text/Fr/b.json", R"({"Game": {"bye": "Salut <&>"}})");
    translateTheRest("a.json", R"({"Game": {"ok": "OK", "level": "Level {0}", "bye": "Bye"}})");
    build();

    EXPECT_EQ(PropertyList::read("Text/Game/GameText-Fr.plist"),
              Value(Value::Map{{"ok", "Oui"}, {"level", "Niveau {0}"}, {"bye", "Salut <&>"}}));
    // Japanese has no Language entries of its own, and neither does French, so the name comes from
    // the English file. Every other key has to be translated.
    EXPECT_EQ(PropertyList::read("Text/VTLanguageText/VTLanguageText-Ja.plist"), Value(Value::Map{{"Fr", "Français"}}));
}

/// Word joiners keep each phrase of a Japanese text and each word of a Chinese one together; a placeholder and a
/// highlight mark stay whole, and a tutorial's highlight is marked as its text has it. The other languages and the
/// texts that leave the game are left.
TEST_F(PackTest, JapanesePhrasesAndChineseWordsAreJoinedInTheTextsThatTheGameSets) {
    // Serves both as the English source and as the filler for the languages not written out below,
    // so all of them have the same keys and placeholders.
    const std::string english =
        R"({"Game": {"race": "Win {0} levels!", "lean": "Every {0} turns", "lives": "Lives for {0} hours, not 2 more hours",
            "soon": "Back in 2 h"}, "Guide": {"g": "#Tap# to free it!"}, "GuideHighlight": {"g": "free"}, "Notification": {"n": "Come back"},
            "Date": {"Hours": "Hours"}})";
    source("text/En/a.json", english);
    source("text/Ja/a.json", R"({"Game": {"race": "誰よりも先に{0}レベルを連続でクリアしよう！",
        "lean": "{0}回ごとにその場で止めちゃう", "lives": "{0}時間", "soon": "すぐ戻る"},
        "Guide": {"g": "#タップ#して鎖を解放しよう！"}, "GuideHighlight": {"g": "鎖を解放"},
        "Notification": {"n": "今日のボーナスが実ったよ。"}, "Date": {"Hours": "時間"}})");
    source(
        "text/Zh/a.json",
        R"({"Game": {"race": "连续通关{0}关！", "lean": "每{0}回合", "lives": "{0}小时", "soon": "马上回来"}, "Guide": {"g": "#点#它"},
        "GuideHighlight": {"g": "点"}, "Notification": {"n": "回来吧"}, "Date": {"Hours": "小时"}})");
    source("text/Th/a.json", R"({"Game": {"race": "ผ่าน {0} ด่าน!", "lean": "ทุก {0} ตา", "lives": "ชีวิต {0} ชั่วโมงทุก 2 วัน",
        "soon": "กลับมาใน 2 ชม."},
        "Guide": {"g": "#Tap# to free it!"}, "GuideHighlight": {"g": "free"}, "Notification": {"n": "กลับมานะ"},
        "Date": {"Hours": "ชั่วโมง"}})");
    translateTheRest("a.json", english);
    build();

    // Reads one text and makes its invisible joiners visible. Without this a failed comparison
    // would print two strings that look alike.
    const auto text = [](const std::string& file, const std::string& key) {
        const std::string written = PropertyList::read("Text/" + file + ".plist").value_or(Value())[key].asString();
        // A row of joiners as its count: ¹ where a phrase nearly parts, ² between its words, ³ inside a word.
        constexpr std::u32string_view kCounts = U"¹²³";
        std::u32string counted;
        for (const char32_t letter : toUtf32(written)) {
            // Looks at what was last written: a count there means that the joiner goes on a row
            // already begun. The check for empty text covers a joiner at the very start, where
            // there is no last letter.
            const std::size_t count = counted.empty() ? kCounts.npos : kCounts.find(counted.back());
            if (letter != kWordJoiner) {
                counted += letter;
            } else if (count != kCounts.npos && count + 1 < kCounts.size()) {
                // Three joiners in a row go from ¹ to ² to ³ in place. A fourth would not fit the
                // list and would begin a new ¹, so a row that is too long shows up as well.
                counted.back() = kCounts[count + 1];
            } else {
                counted += kCounts.front();
            }
        }
        return toUtf8(counted);
    };
    // A particle holds to what it follows as firmly as the letters of a word.
    EXPECT_EQ(text("Game/GameText-Ja", "race"), "誰²よ³り³も先³に{0}³レ³ベ³ル³を連³続³でク³リ³ア²し³よ³う！");
    // Words that lean on their neighbour join it, although the dictionary of phrases parts them.
    EXPECT_EQ(text("Game/GameText-Ja", "lean"), "{0}³回²ご³と³にそ³の²場³で止³め²ち³ゃ³う");
    // A phrase longer than its line breaks first where it nearly parts in two, and inside a word last.
    EXPECT_EQ(text("Guide/GuideText-Ja", "g"), "#タ³ッ³プ#²し²て¹鎖³を解³放²し³よ³う！");
    // The joiners here are those of the same words in the guide text above. The highlight is
    // looked up in that text, so a difference would keep it from being found.
    EXPECT_EQ(text("Guide/GuideHighlightText-Ja", "g"), "鎖³を解³放");
    // A notification is shown by the system and not set by the game, so its text stays without
    // joiners.
    EXPECT_EQ(text("Notification/NotificationText-Ja", "n"), "今日のボーナスが実ったよ。");
    // "连续", in a row, and "通关", to clear a level, are words, and a number holds to its measure word.
    EXPECT_EQ(text("Game/GameText-Zh", "race"), "连³续通³关{0}³关！");
    // The same holds for Chinese.
    EXPECT_EQ(text("Notification/NotificationText-Zh", "n"), "回来吧");
    // A number keeps a unit of the date texts on its line in every language, and a unit its letters.
    EXPECT_EQ(text("VTDateText/VTDateText-Zh", "Hours"), "小³时");
    // The space after {0} becomes one that does not break. The 2 keeps its plain space, because
    // the next word is "more" and not a unit.
    EXPECT_EQ(text("Game/GameText-En", "lives"), "Lives for {0}\u00A0hours, not 2 more hours");
    // What follows a number may be shorter than any unit.
    EXPECT_EQ(text("Game/GameText-En", "soon"), "Back in 2 h");
    // Thai keeps a number with its classifier as well, and sets the next word right after it.
    EXPECT_EQ(text("Game/GameText-Th", "race"), "ผ่าน {0}\u00A0ด่าน!");
    EXPECT_EQ(text("Game/GameText-Th", "lean"), "ทุก {0}\u00A0ตา");
    // Both numbers are held to their units, a placeholder and a written digit alike, though the
    // second unit ends the text.
    EXPECT_EQ(text("Game/GameText-Th", "lives"), "ชีวิต {0}\u00A0ชั่วโมงทุก 2\u00A0วัน");
}

TEST_F(PackTest, ConfigurationIsMergedAndEncrypted) {
    // The first row of a table names its columns, and the column of @key gives each further row
    // its key. A null leaves the cell out.
    source("config/a.json", R"({"Base.bin": {"Shop": {"coins": 50}},
        "List.plist": {"rows": {"@key": "id", "@table": [["id", "x", "y"], [7, 1.5, null], [8, true, "t"]]}}})");
    // A file in a subfolder adds to the same section of Base.bin, which is then written as one.
    source("config/more/b.json", R"({"Base.bin": {"Shop": {"name": "Plum"}}})");
    build();

    using vantor2d::VTKeyedArchiver;
    // The key is the one that the fixture's settings hold. The text is read back in full, so the
    // order of its keys counts too.
    EXPECT_EQ(VTKeyedArchiver::unarchiveStringWithFile("Base.bin", "test key"),
              R"({"Shop":{"coins":50,"name":"Plum"}})");
    EXPECT_TRUE(VTKeyedArchiver::unarchiveDictionaryWithFile("Base.bin", "test key"));
    // The merged name must not be readable in the raw file, or the configuration would have been
    // written in the clear.
    EXPECT_EQ(Files::readText("Base.bin")->find("Plum"), std::string::npos);
    using Map = Value::Map;
    // Row 7 loses y, which was null, and neither row repeats its id, which has become its key.
    // Numbers and truth values keep their types.
    EXPECT_EQ(PropertyList::read("List.plist").value()["rows"],
              Value(Map{{"7", Map{{"x", 1.5}}}, {"8", Map{{"x", true}, {"y", "t"}}}}));
}

TEST_F(PackTest, OnlyWhatChangedIsRedoneAndNothingStaleStays) {
    source("art/a.json", kTwoSheets);
    source("art/b.json", R"({"colors": {"own": "#102030"}})");
    source("art/c.json", R"({"pictures": {"Old/p.png 9 fit": "rect own"}})");
    build();
    // Nothing has changed since the build before, so the cache has to answer for every job.
    EXPECT_EQ(build().jobsRun, 0u);

    std::string edited = kTwoSheets;
    // The line break in front moves every entry down a line, which alone must not redo anything.
    // Only the shape dot really changes, so B.webp, which does not draw it, stays as it was.
    source("art/a.json", "\n" + edited.replace(edited.find("puff"), 4, "glow"));
    EXPECT_EQ(build().jobsRun, 2u) << "the sheet that uses the shape, in both definitions";
    source("art/b.json", R"({"colors": {"own": "#302010"}})");
    // The colour is used by one picture, which has fit and so is drawn at a single definition: one
    // job.
    EXPECT_EQ(build().jobsRun, 1u);
    EXPECT_EQ(Image::load("Old/p.png")->at(0, 0), (Color{0x30, 0x20, 0x10}));

    // The next build() also hands the new key to the engine, so the sheet loads below only if its
    // texture was encrypted anew and not taken from the cache under the old key.
    request_.settings.textureKey = {5, 6, 7, 8};
    removeSource("art/c.json");
    build();
    EXPECT_TRUE(Image::load("A.pvr.ccz"));
    // With its source removed, the picture leaves nothing for this folder to hold, and the folder
    // itself must go as well.
    EXPECT_FALSE(fs::exists(folder_.path("package/720P-R")));
}

TEST_F(PackTest, EveryBuildGivesTheSameBytesAlsoWhenBuildsShareACache) {
    source("art/a.json", kTwoSheets);
    source("sounds/a.json", R"({"voices": {"hum": "tones=1:1:0"}, "sounds": {"beep.ogg": "hum A4*9"}})");
    // This package, made alone with its own cache, is the measure for the two that are made
    // together.
    build();

    // The two threads begin with an empty cache in common and so race to fill it. Each is a
    // jthread, which joins when the array holding it goes out of scope, so both packages are
    // finished before they are read.
    const auto buildInto = [&](const char* package) {
        return std::jthread([=, this] {
            // Calls buildPackage and not build(), which would change the engine's global settings
            // from two threads at once.
            buildPackage({request_.contentFolder, folder_.path(package), folder_.path("shared"), request_.settings});
        });
    };
    { const std::jthread together[] = {buildInto("one"), buildInto("two")}; }
    const auto expected = snapshot(request_.packageFolder);
    EXPECT_EQ(snapshot(folder_.path("one")), expected);
    EXPECT_EQ(snapshot(folder_.path("two")), expected);
}

TEST_F(PackTest, ABadSourceStopsTheBuildWithItsFileAndEntry) {
    // These sources are sound and stay for the whole test, so that each case adds a single mistake
    // to content that builds.
    source("art/a.json", kTwoSheets);
    source("config/a.json", R"({"Base.bin": {"Shop": {"coins": 50}}})");
    source("text/En/a.json",
           R"({"Game": {"k": "#Level# {0}", "SpecialOffer.off": "OFF"}, "Guide": {"g": "Swap two"}})");
    // Chinese alone names a discount by what is left to pay.
    source("text/Zh/a.json", R"({"Game": {"k": "#关卡# {0}", "SpecialOffer.off": "{0}折"}, "Guide": {"g": "交换"}})");
    // Kept as a function because it runs again after each case: a case may replace a language's
    // only file, and removing that leaves the language without a text.
    const auto translate = [this] {
        translateTheRest("a.json",
                         R"({"Game": {"k": "#Level# {0}", "SpecialOffer.off": "OFF"}, "Guide": {"g": "Zwei"}})");
    };
    translate();
    build();

    // The entry is the key or row that the message must name, and the reason a part of what it
    // says. For B.webp the clash is with a sheet of art/a.json, so the message also gives that
    // sheet's line.
    const struct {
        std::string file, text, entry, reason;
    } cases[] = {
        {"art/z.json", R"({"pictures": {"p.png 9": "icon fishes-x"}})", "p.png 9", "unknown icon \"fishes-x\""},
        {"art/z.json", R"({"pictures": {"p.png 9": ["rect", "blob"]}})", "p.png 9", "unknown shape \"blob\""},
        {"art/z.json", R"({"pictures": {"p.png 9": "dot mauve"}})", "p.png 9", "unknown colour \"mauve\""},
        {"art/z.json", R"({"pictures": {"p.png 9": "rect sise=4"}})", "p.png 9", "option \"sise\""},
        {"art/z.json", R"({"pictures": {"p.png 9": "rect size=n"}})", "p.png 9", "unknown variable \"n\""},
        {"art/z.json", R"({"pictures": {"p.png 9": "text @Game:x"}})", "p.png 9", "unknown text"},
        {"art/z.json", R"({"pictures": {"p.png 9": "text 'a\u0378'"}})", "p.png 9", "no font has the letter U+0378"},
        {"art/z.json", R"({"pictures": {"p.png 9": "o"}, "shapes": {"o": "o"}})", "p.png 9", "draws itself"},
        {"art/z.json", R"({"pictures": {"p.gif 9": "rect"}})", "p.gif 9", "ends in .png"},
        {"art/z.json", R"({"pictures": {"../p.png 9": "rect"}})", "../p.png 9", "inside the package"},
        {"art/z.json", R"({"pictures": {"B.webp 9": "rect"}})", "B.webp 9", "also comes from art/a.json:3"},
        {"art/z.json", R"({"sheets": {"A": {"a2.png 9": "rect"}}})", "a2.png 9", "also in art/a.json:2"},
        {"art/z.json", R"({"sheets": {"C": {"c.png 7000x9": "rect"}}})", "C", "do not fit"},
        {"art/z.json", R"({"sheets": {"C": {"c.png 9": "rect" "d"}}})", "c.png 9", "broken JSON"},
        {"config/z.json", R"({"Base.bin": {"Shop": {"coins": 60}}})", "coins", "also in config/a.json:1"},
        {"text/En/z.json", R"({"Game": {"k": "Other"}})", "k", "another text in text/En/a.json"},
        {"text/De/a.json", R"({"Game": {"k": "#Level# {1}", "SpecialOffer.off": "AB"}, "Guide": {"g": "Zwei"}})", "k",
         "placeholders"},
        {"text/De/a.json", R"({"Game": {"k": "#Level {0}", "SpecialOffer.off": "AB"}, "Guide": {"g": "Zwei"}})", "k",
         "highlight marks"},
        {"text/De/a.json", R"({"Game": {"k": "#Level# {0}", "SpecialOffer.off": "{0} AB"}, "Guide": {"g": "Zwei"}})",
         "SpecialOffer.off", "placeholders"},
        {"text/En/z.json", R"({"Game": {"new": "New"}})", "new", "no Zh translation in text/Zh/"},
        {"text/De/a.json", R"({"Game": {"k": "#Level# {0}\u0378", "SpecialOffer.off": "AB"}, "Guide": {"g": "Zwei"}})",
         "k", "no font has the letter U+0378"},
        {"text/De/z.json", R"({"GuideHighlight": {"g": "zwei"}})", "g", "English has no such key"},
        {"text/Zh/a.json", R"({"Game": {"k": "#关卡# {0}", "SpecialOffer.off": "{0}折"}, "Guide": {"g": "交换!"}})",
         "g", "the narrow \"!\" stands beside Zh letters"},
        {"text/En/z.json", R"({"GuideHighlight": {"g": "three"}})", "g", "does not occur"},
        {"text/Th/words.txt", "sale", "sale", "not Thai"},
    };
    for (const auto& [file, text, entry, reason] : cases) {
        source(file, "\n" + text);
        const std::string error = buildError();
        EXPECT_TRUE(error.starts_with(file + ":2: ")) << text << "\n" << error;
        EXPECT_NE(error.find(entry + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        // Removal comes before the refill, because translate() passes over a language whose folder
        // still holds a file.
        removeSource(file);
        translate();
    }
    // The sheet was packed by the build before the cases. None of the failed builds may have taken
    // it away.
    EXPECT_TRUE(Files::fileExists("A.plist"));
}

TEST_F(PackTest, AFolderOfOtherFilesIsNotClearedOut) {
    // A file that no build wrote stands in the package folder before the first build.
    const std::string letter = folder_.write("package/letter.txt", "Dear Plum");
    EXPECT_NE(buildError().find("holds other files"), std::string::npos);
    EXPECT_TRUE(fs::exists(letter));
}

TEST_F(PackTest, APreviewShowsTheChosenFrames) {
    source("art/a.json", kTwoSheets);
    const std::string file = folder_.path("preview.png");
    // A chooses a whole sheet with its four frames, and b.png a single frame of the other one,
    // five in all.
    EXPECT_EQ(writePreview(request_.contentFolder, "A,b.png", file), 5u);
    EXPECT_TRUE(Image::load(file));
    // A choice that matches no frame is an error, not an empty picture.
    EXPECT_THROW(writePreview(request_.contentFolder, "nothing", file), SourceError);
}

}  // namespace
}  // namespace pack
