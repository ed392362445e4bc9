#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/base/Utf8.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/ThaiWords.h"
#include "engine/text/WordJoiner.h"
#include "support/FontPackage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr float kSize = 20;

/// Where the text was broken: the code point that starts each line.
std::vector<int> lineStarts(const Label& label) {
    std::vector<int> starts;
    for (const Label::TextLine& line : label.lines()) starts.push_back(line.firstLetter);
    return starts;
}

/// The text with so many word joiners for each of ¹ ² ³, as the packer marks the texts.
std::string joined(std::string_view counted) {
    std::u32string text;
    for (const char32_t letter : toUtf32(counted)) {
        const std::size_t count = std::u32string_view(U"¹²³").find(letter);
        if (count == std::u32string_view::npos)
            text += letter;
        else
            text.append(count + 1, kWordJoiner);
    }
    return toUtf8(text);
}

class LabelLayout : public testing::Test {
protected:
    static Label* labelOf(const std::string& text) { return Label::create(text, "Arial", kSize); }
    static Label* labelOf(std::u32string_view text) { return labelOf(toUtf8(text)); }

    /// The text with a bar before the first letter of every line but the first.
    static std::string linesOf(Label* label) {
        std::u32string marked = toUtf32(label->getString());
        const std::vector<int> starts = lineStarts(*label);
        for (auto start = starts.rbegin(); start + 1 < starts.rend(); ++start) marked.insert(*start, 1, U'|');
        return toUtf8(marked);
    }

    FontPackage package_;
};

TEST_F(LabelLayout, TheSizeFollowsEveryChangeAtOnce) {
    Label* label = labelOf("1234");
    const Size line = label->getContentSize();
    EXPECT_NEAR(line.width, 4 * 0.572 * kSize, 0.1);
    EXPECT_NEAR(line.height, 1.362 * kSize, 0.1);

    label->setLetterSpacing(-2);
    label->setLineSpacing(-5);
    label->setString("12\r\n1234 \n");
    EXPECT_EQ(label->lineCount(), 3);
    EXPECT_NEAR(label->width(), line.width - 3 * 2, 0.01);
    EXPECT_NEAR(label->height(), 3 * line.height - 2 * 5, 0.01);

    label->setFontSize(2 * kSize);
    EXPECT_NEAR(label->height(), 6 * line.height - 2 * 5, 0.01);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(LabelLayout, LinesSetCloseMoveApartUntilTheirOutlinesKeepClear) {
    // A descender over an ascender, set closer than the font's line.
    Label* label = labelOf("gy\nhk");
    label->setLineSpacing(-0.3f * kSize);
    const float unoutlined = label->height();
    label->setOutline(color::kBlack, 0.1f * kSize);
    ASSERT_EQ(label->lineCount(), 2);
    EXPECT_GT(label->height(), unoutlined);
    float lowestOfFirst = 1e9f;
    float highestOfSecond = -1e9f;
    for (const Label::GlyphInk& ink : label->glyphInks()) {
        if (ink.line == 0) lowestOfFirst = std::min(lowestOfFirst, ink.box.bottom());
        if (ink.line == 1) highestOfSecond = std::max(highestOfSecond, ink.box.top());
    }
    // They touch, no more.
    EXPECT_LE(highestOfSecond, lowestOfFirst + 0.01f);
    EXPECT_GT(highestOfSecond, lowestOfFirst - 0.05f * kSize);

    // Lines that keep clear as they are set stay as they are, and so does the outline's text on one line.
    label->setLineSpacing(0);
    EXPECT_NEAR(label->height(), 2 * 1.362f * kSize, 0.01f);
    label->setString("gy hk");
    EXPECT_NEAR(label->height(), 1.362f * kSize, 0.01f);
}

TEST_F(LabelLayout, LinesBreakWhereTheLanguageAllows) {
    struct Case {
        const char* text;
        /// A text that is exactly as wide as the limit.
        const char* widest;
        Wrap wrap;
        const char* lines;
    };
    const Case cases[] = {
        {"nn uu nn uuu", "nn uu", Wrap::Words, "nn uu |nn |uuu"},
        {"nn uu nn uuu", "nn uu", Wrap::Anywhere, "nn u|u nn |uuu"},
        {"n uuuuuuu", "uuuu", Wrap::Words, "n |uuuu|uuu"},
        {"nun", ".", Wrap::Words, "n|u|n"},
        // A number or a clock stays whole, although it is longer than the line.
        {"1 2222222", "2222", Wrap::Words, "1 |2222222"},
        {"23:59:26", "23:5", Wrap::Anywhere, "23:59:26"},
        {"欢迎来到，梅谷", "欢迎来到", Wrap::Anywhere, "欢迎来|到，梅谷"},
        {"ยินดีไป", "ยินดีไ", Wrap::Words, "ยินดี|ไป"},
        {"もう一度レース", "もう一度レ", Wrap::Words, "もう一度|レース"},
        // Korean breaks only at its spaces, and between syllables only a word that is longer than the line.
        {"폭탄이 생겨요", "폭탄이 생", Wrap::Words, "폭탄이 생|겨요"},
        {"폭탄이 생겨요", "폭탄이 생", Wrap::KeepAll, "폭탄이 |생겨요"},
        {"3000개부터 별이", "3000개부터 별", Wrap::KeepAll, "3000개부터 |별이"},
        {"폭탄이생겨요 별", "폭탄이", Wrap::KeepAll, "폭탄이|생겨요 |별"},
    };
    for (const Case& each : cases) {
        Label* label = labelOf(each.text);
        label->setWrap(each.wrap);
        label->setMaxLineWidth(labelOf(each.widest)->width());
        EXPECT_EQ(linesOf(label), each.lines);
    }
}

/// Thai writes no space between words, so only a dictionary knows where a line may break. Each text is one of the
/// game's, with a bar between its words.
TEST_F(LabelLayout, ThaiBreaksOnlyBetweenWords) {
    const char32_t* const words[] = {
        U"คุณ|ต้องการ|ออก|จาก|เกม|จริงๆ |ใช่|ไหม?",
        U"เกม|ถัด|ไป|ของ|เรา|ยัง|ไม่สุก|ดี",
        U"ลูกโป่ง|นำ|ของขวัญ|มา|ให้|คุณ! |ดู|วิดีโอ|เพื่อ|เปิด|มัน",
        U"ผีเสื้อ|ทุก|ตัว|ใน|ด่าน|พา|เพื่อน|มา|อีก|ตัว!",
        U"สัปดาห์|นี้|เก็บ|มงกุฎ|จาก|ด่าน |ทุก|สิบ|มงกุฎ|รับ|รางวัล|หนึ่ง|ชิ้น!",
        U"กรุณา|อย่า|แก้|หัวเรื่อง |เพราะ|มัน|บอก|เรา|ว่า|คุณ|เล่น|เวอร์ชัน|ไหน",
        U"เลือก|บูสเตอร์|เพื่อ|เริ่ม|ด่าน|แบบ|ปังๆ |รอบ|นี้|ฟรี|ด้วย!",
    };
    for (const std::u32string_view line : words) {
        std::u32string text;
        std::set<int> wordStarts = {0};
        float widestWord = 0;
        for (std::size_t begin = 0, end = 0; begin < line.size(); begin = end + 1) {
            end = std::min(line.find(U'|', begin), line.size());
            wordStarts.insert(static_cast<int>(text.size()));
            text += line.substr(begin, end - begin);
            widestWord = std::max(widestWord, labelOf(line.substr(begin, end - begin))->width());
        }
        for (const float share : {0.3f, 0.45f, 0.6f, 0.75f}) {
            Label* label = labelOf(text);
            const float width = std::max(widestWord, share * label->width());
            label->setMaxLineWidth(width);
            const std::vector<int> starts = lineStarts(*label);
            EXPECT_GT(starts.size(), 1u) << linesOf(label);
            EXPECT_LE(label->width(), width + 0.01f) << linesOf(label);
            for (const int start : starts) EXPECT_TRUE(wordStarts.contains(start)) << linesOf(label);
        }
    }
}

TEST_F(LabelLayout, WithoutItsDictionaryThaiIsReportedOnceAndBreaksAtSpaces) {
    std::filesystem::remove(package_.path(kThaiDictionary));
    const LogCapture log;
    Label* label = labelOf("ใช่ไหม ต้องการ");
    label->setMaxLineWidth(labelOf("ใช่ไหม ต้อง")->width());
    EXPECT_EQ(linesOf(label), "ใช่ไหม |ต้องการ");
    labelOf("ต้องการ");
    EXPECT_TRUE(log.hasOneErrorAbout(kThaiDictionary)) << log.errors.size();
}

/// A closing mark, a small kana or a lengthening stroke never starts a line, and an opening mark never ends one.
TEST_F(LabelLayout, JapaneseAndChineseMarksStayWithTheirWords) {
    constexpr std::u32string_view kNeverFirst =
        U"、。，．！？：；）」』】〕〉》”’…ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
    constexpr std::u32string_view kNeverLast = U"（「『【〔〈《“‘";
    struct Case {
        std::u32string text;
        /// As the game wraps the language.
        Wrap wrap;
    };
    // The game's texts, and one with the brackets that none of them has yet.
    const Case cases[] = {
        {U"チャレンジステージに失敗するとエネルギーを1消費します。30分ごとに1回復します。", Wrap::Words},
        {U"夢の9ステージを登って、勝つたびに宝箱を選び、5000コインのジャックポットを目指そう！", Wrap::Words},
        {U"ドリンクの下の道をあけて……", Wrap::Words},
        {U"「ショップ」（毎日）でチョコレートを買おう", Wrap::Words},
        {U"攀登九个梦幻关卡，每次胜利后挑选一个宝箱，赢取5000金币大奖！", Wrap::Anywhere},
        {U"三个礼包同一个价：买得越多，得到越多！", Wrap::Anywhere},
        {U"点“继续”（免费）再玩一次……", Wrap::Anywhere},
    };
    for (const auto& [text, wrap] : cases) {
        Label* label = labelOf(text);
        label->setWrap(wrap);
        // From the widest run of letters and marks that has no place for a break between them.
        for (float width = 5 * kSize, full = label->width(); width < full; width += kSize / 2) {
            label->setMaxLineWidth(width);
            const std::vector<int> starts = lineStarts(*label);
            for (std::size_t line = 1; line < starts.size(); ++line) {
                EXPECT_EQ(kNeverFirst.find(text[starts[line]]), kNeverFirst.npos) << linesOf(label);
                EXPECT_EQ(kNeverLast.find(text[starts[line] - 1]), kNeverLast.npos) << linesOf(label);
            }
        }
    }
}

/// The Japanese texts come with word joiners inside their phrases, here a dot: a line breaks between phrases while they
/// fit, and a phrase longer than the line breaks where its letters allow. The joiners show nothing and take no room.
TEST_F(LabelLayout, JapaneseKeepsItsJoinedPhrasesWhole) {
    const auto joined = [](std::string_view dotted) {
        std::u32string text = toUtf32(dotted);
        std::ranges::replace(text, U'·', kWordJoiner);
        return toUtf8(text);
    };
    const std::string text = joined("フ·ル·ー·ツ·を同·じフ·ル·ー·ツ·にド·ラ·ッ·グ·し·て合·成し·よ·う！");
    EXPECT_FLOAT_EQ(labelOf(text)->width(), labelOf(withoutWordJoiners(text))->width());
    EXPECT_EQ(labelOf(text)->caption(), "フルーツを同じフルーツにドラッグして合成しよう！");

    struct Case {
        const char* widest;
        const char* lines;
    };
    const Case cases[] = {
        {"フルーツを同じフルーツにド", "フルーツを同じフルーツに|ドラッグして合成しよう！"},
        {"フルーツを同じフルーツにドラッグして合", "フルーツを同じフルーツにドラッグして|合成しよう！"},
        {"フルー", "フルー|ツを|同じ|フルー|ツに|ドラッ|グして|合成|しよ|う！"},
    };
    for (const Case& each : cases) {
        Label* label = labelOf(text);
        label->setMaxLineWidth(labelOf(each.widest)->width());
        EXPECT_EQ(withoutWordJoiners(linesOf(label)), each.lines) << each.widest;
    }
}

/// The more joiners stand in a row, here ¹ ² ³, the more firmly they hold: a phrase longer than its line breaks where
/// the fewest hold it that the line can reach, and inside a word only where the word alone fills the line.
TEST_F(LabelLayout, APhraseLongerThanItsLineBreaksWhereItIsHeldLeast) {
    struct Case {
        const char* text;
        const char* widest;
        const char* lines;
    };
    const Case cases[] = {
        {"入³れ³替³え²た³り¹落³ち²た³り¹で³き²な³い！", "入れ替えたり落ちたりでき", "入れ替えたり落ちたり|できない！"},
        {"入³れ³替³え²た³り¹落³ち²た³り¹で³き²な³い！", "入れ替えた", "入れ替え|たり|落ちたり|できない！"},
        {"タ³ッ³プ²し²て¹鎖²を", "タップして鎖", "タップして|鎖を"},
        {"タ³ッ³プ²し³て", "タップし", "タップ|して"},
        {"タ³ッ³プ²し²て¹鎖²を", "タッ", "タッ|プし|て|鎖を"},
    };
    for (const Case& each : cases) {
        Label* label = labelOf(joined(each.text));
        label->setMaxLineWidth(labelOf(each.widest)->width());
        EXPECT_EQ(withoutWordJoiners(linesOf(label)), each.lines) << each.widest;
    }
}

/// A text, one exactly as wide as the line may be, and the lines that the text is set in, each ended by "|".
struct BreakCase {
    const char* text;
    const char* widest;
    const char* lines;
};

/// A short word left alone on a paragraph's last line, as two tutorials once left them, takes words from the lines
/// above it; a paragraph that ends on a longer line keeps its breaks. A Hindi last line that is short, of however many
/// words, is evened where that breaks at no weaker place, and English keeps its short line of two words.
TEST_F(LabelLayout, AShortWordIsNotLeftAloneOnTheLastLine) {
    const BreakCase cases[] = {
        {"สลับแต่ละครั้งใช้หนึ่งตา ทำให้เสร็จก่อนตาเดินหมดนะ!", "สลับแต่ละครั้งใช้หนึ่งตา ทำให้เสร็จก่อนตาเดินหมด",
         "สลับแต่ละครั้งใช้หนึ่งตา |ทำให้เสร็จก่อนตาเดินหมดนะ!"},
        // A clause's end is a stronger place than the even one between two words.
        {"जो कुछ पोर्टल में गिरता है, वह यहाँ से निकलता है।", "जो कुछ पोर्टल में गिरता है, वह यहाँ से निकलता",
         "जो कुछ पोर्टल में गिरता है, |वह यहाँ से निकलता है।"},
        {"Tap the crate to break it.", "Tap the crate to break", "Tap the crate |to break it."},
        {"Tap the crate to break it.\nNow!", "Tap the crate to break", "Tap the crate |to break it.\n|Now!"},
        {"Match beside the clouds", "Match beside", "Match beside |the clouds"},
        // Thai puts spaces only between phrases, so two short words on their own are left over as one would be; two
        // words that a space parts are not.
        {"จับคู่ข้างจานเพื่อเก็บผลไม้บนนั้น", "จับคู่ข้างจานเพื่อเก็บผลไม้", "จับคู่ข้างจาน|เพื่อเก็บผลไม้บนนั้น"},
        {"Swap two pieces beside the crate to break it", "Swap two pieces beside the crate to",
         "Swap two pieces beside the crate to |break it"},
        {"कोई भी ख़रीदारी लेवल के बीच के विज्ञापन हटा देती है!", "कोई भी ख़रीदारी लेवल के बीच के विज्ञापन",
         "कोई भी ख़रीदारी |लेवल के बीच के विज्ञापन हटा देती है!"},
        {"फलों के फ़व्वारे पर तीन बार वार करें, और वह फलों को अपने रंग में रंग देगा!", "फलों के फ़व्वारे पर तीन बार वार करें,",
         "फलों के फ़व्वारे पर तीन बार वार करें, |और वह फलों को |अपने रंग में रंग देगा!"},
        {"Any purchase removes the adverts between levels for good", "Any purchase removes the adverts between levels",
         "Any purchase removes the adverts between levels |for good"},
    };
    for (const BreakCase& each : cases) {
        Label* label = labelOf(each.text);
        label->setMaxLineWidth(labelOf(each.widest)->width());
        EXPECT_EQ(linesOf(label), each.lines) << each.widest;
    }
}

/// A highlight that no line has room for is parted where its own words part best, as a text without one is: a break
/// within it counts at its own rank besides, so that a clause's end outweighs an even break between two of its words.
TEST_F(LabelLayout, AHighlightTooLongForItsLineIsPartedAtItsStrongestPlace) {
    const BreakCase cases[] = {
        {"Tap, then swap us", "Tap, then swap u", "Tap, |then swap us"},
        {"Go on, tap the big plum", "Go on, tap the big", "Go on, |tap the big plum"},
    };
    for (const BreakCase& each : cases) {
        Label* label = labelOf(each.text);
        label->setMaxLineWidth(labelOf(each.widest)->width());
        label->setHeldTerm({0, static_cast<int>(toUtf32(each.text).size())});
        EXPECT_EQ(linesOf(label), each.lines) << each.widest;
    }
}

/// A word that leans on the next, or a number on what it counts, ends a line only where the line has no room to end
/// before it; a count keeps to its label's colon, and a pronoun to the verb that a hyphen binds it to, unless the line
/// cannot end elsewhere. A stop after an abbreviation ends no sentence, and a Japanese conditional ends a clause.
TEST_F(LabelLayout, ALineEndsBeforeAWordThatLeansOnTheNextWhereItHasRoom) {
    struct Case {
        const char* text;
        const char* widest;
        const char* lines;
    };
    const Case cases[] = {
        {"Ein Aufstieg kostet 1 Energie.", "Ein Aufstieg kostet 1", "Ein Aufstieg kostet |1 Energie."},
        {"Verbindungen zu machen: 20", "Verbindungen zu machen:", "Verbindungen zu |machen: 20"},
        {"Niveaux difficiles à réussir : 1",
         "Niveaux difficiles à réussir :", "Niveaux difficiles |à réussir\u00A0: 1"},
        {"Sterne: 18", "Sterne:", "Sterne: |18"},
        {"Sois parmi les premiers à finir le niveau", "Sois parmi les premiers à",
         "Sois parmi les premiers |à finir le niveau"},
        {"Il tombe dans un portail", "Il tombe dans un", "Il tombe dans |un portail"},
        {"Touche et échange-le vite", "Touche et échange-", "Touche et |échange-le vite"},
        // A word of a Vietnamese letter beyond the first Latin blocks is whole, no one-letter word.
        {"Lên bậc sao", "Lên bậc", "Lên bậc |sao"},
        // A Russian preposition or conjunction of one letter keeps to the word after it, as a typesetter holds it, even
        // where that takes a line more; one of two or three letters, and a German article, where the line has room.
        {"Собери ряд с фруктом в пузыре, чтобы лопнуть его!", "пузыре, чтобы лопнуть его!",
         "Собери ряд |с фруктом в пузыре, |чтобы лопнуть его!"},
        {"Разбей коробку с фейерверком, и её ракеты полетят к твоим целям!", "фейерверком, и её ракеты",
         "Разбей коробку |с фейерверком, |и её ракеты полетят |к твоим целям!"},
        {"Собери пять буквой Г или Т, чтобы получить бомбу!", "Собери пять буквой Г или",
         "Собери пять |буквой Г или Т, |чтобы получить бомбу!"},
        {"Собери все фрукты на доске", "Собери все фрукты на", "Собери все фрукты |на доске"},
        {"Bringe sie in eine Reihe zu", "Bringe sie in eine", "Bringe sie in |eine Reihe zu"},
        // A Hindi postposition, particle, light verb or counter starts no line where the line can end elsewhere, even
        // beside a genitive; a genitive, a number or "and" ends none, nor does a line part a phrase that reads as one.
        {"धागे की रील कटते ही आसपास के फलों को बाँध देती है।", "धागे की रील कटते ही",
         "धागे की रील |कटते ही आसपास के |फलों को बाँध देती है।"},
        {"बीज को पाइप से निकल जाता है।", "बीज को पाइप से निकल", "बीज को पाइप से |निकल जाता है।"},
        {"थाली के पास मिलान करें और उसके आड़ू तोड़ें।", "थाली के पास मिलान करें और उसके", "थाली के पास मिलान करें |और उसके आड़ू तोड़ें।"},
        {"पटाखे को जलाने के लिए उस पर दो बार वार करें।", "पटाखे को जलाने के लिए उस पर दो",
         "पटाखे को जलाने के लिए उस पर |दो बार वार करें।"},
        {"जादुई गोला चौथा वार उसे चारों ओर फोड़ देता है!", "जादुई गोला चौथा वार उसे चारों",
         "जादुई गोला चौथा वार उसे |चारों ओर फोड़ देता है!"},
        {"Feiert St. Patrick mit uns", "Feiert St. Patrick", "Feiert St. Patrick |mit uns"},
        {"รับด่านใหม่และของขวัญ", "รับด่านใหม่และ", "รับด่านใหม่|และของขวัญ"},
        {"แล้วมันจะบินไปยังจุด", "แล้วมันจะบินไป", "แล้วมันจะบิน|ไปยังจุด"},
        {"เก็บดาวจากด่านต่างๆ", "เก็บดาวจากด่าน", "เก็บดาว|จากด่านต่างๆ"},
        // The space after "around" repeated is no pause, and "around itself" reads as one, as "start this stretch
        // over" does; the genitive keeps to what belongs, and what it belongs to to it the more.
        {"หลอดด้ายจะมัดผลไม้รอบๆ ตัวมันไว้", "หลอดด้ายจะมัดผลไม้รอบๆ", "หลอดด้ายจะมัดผลไม้|รอบๆ ตัวมันไว้"},
        {"คุณจะต้องกลับไปเริ่มต้นช่วงนี้ใหม่!", "คุณจะต้องกลับไปเริ่มต้น", "คุณจะต้องกลับไป|เริ่มต้นช่วงนี้ใหม่!"},
        {"น้องหมาเดินไปตามทางของมัน", "น้องหมาเดินไปตามทางของ", "น้องหมาเดินไปตาม|ทางของมัน"},
        {"จับคู่ผลไม้ในฟองเพื่อทำให้ฟองแตก!", "จับคู่ผลไม้ในฟองเพื่อทำให้", "จับคู่ผลไม้ในฟอง|เพื่อทำให้ฟองแตก!"},
        {"ทุบปิญญาตา แล้วจับคู่ข้างขนมที่กระจายออกมา!", "ทุบปิญญาตา แล้วจับคู่ข้าง", "ทุบปิญญาตา แล้วจับคู่|ข้างขนมที่กระจายออกมา!"},
        {"พื้นพวกนี้จะเลื่อนไปหลังทุกตาเดิน", "พื้นพวกนี้จะเลื่อนไปหลัง", "พื้นพวกนี้จะเลื่อนไป|หลังทุกตาเดิน"},
        {"สีไหนดอกบานครบก็เก็บสีนั้นได้!", "สีไหนดอกบานครบก็", "สีไหนดอกบานครบ|ก็เก็บสีนั้นได้!"},
        {"只³有紧³挨³着它³的消³除才³能剪³掉硬草！", "只有紧挨着它的消除才能", "只有紧挨着它的消除|才能剪掉硬草！"},
        // A preposition of two letters leans on what follows, and "where it is" on what is there.
        {"打³碎蜂³蜜罐，让地³毯沿³着它所³在³的行和列铺³开！", "打碎蜂蜜罐，让地毯沿着它",
         "打碎蜂蜜罐，让地毯|沿着它所在的行和列铺开！"},
        {"合³作³伙³伴可³以使³用本设³备的数³据", "合作伙伴可以使用本", "合作伙伴可以使用|本设备的数据"},
        {"挑³战关³卡失³败会消³耗1³点体³力。", "会消耗1点体力。", "挑战关卡失败|会消耗1点体力。"},
        {"每³天送1³颗彩³虹³糖", "每天送1颗", "每天送|1颗彩虹糖"},
        {"レ³ベ³ル²5³をク³リ³ア²す³る³とチ³ャ³レ³ン³ジ³が解³放²さ²れ²ま³す！", "レベル5をクリアするとチャレンジが",
         "レベル5をクリアすると|チャレンジが解放されます！"},
    };
    for (const Case& each : cases) {
        Label* label = labelOf(joined(each.text));
        label->setMaxLineWidth(labelOf(each.widest)->width());
        EXPECT_EQ(withoutWordJoiners(linesOf(label)), each.lines) << each.widest;
    }
}

/// A term that a label holds as a word, as a Vietnamese tutorial's highlight, is parted by no line where it fits on
/// one, though keeping it whole takes a line more; one wider than a line breaks as any text does.
TEST_F(LabelLayout, ATermHeldAsAWordIsPartedOnlyWhereItIsWiderThanALine) {
    const struct {
        const char* text;
        const char* term;
        const char* widest;
        const char* lines;
    } cases[] = {
        {"Thứ gì rơi vào cổng dịch chuyển sẽ xuất hiện ở đây.", "cổng dịch chuyển", "Thứ gì rơi vào cổng dịch",
         "Thứ gì rơi vào |cổng dịch chuyển sẽ |xuất hiện ở đây."},
        {"Đổi chỗ hai quả này để xếp ba quả giống nhau thành hàng!", "ba quả giống nhau",
         "Đổi chỗ hai quả này để xếp ba", "Đổi chỗ hai quả này để |xếp ba quả giống nhau |thành hàng!"},
        {"Thứ gì rơi vào cổng dịch chuyển", "cổng dịch chuyển", "cổng dịch", "Thứ gì |rơi vào |cổng dịch |chuyển"},
    };
    for (const auto& each : cases) {
        Label* label = labelOf(each.text);
        const std::u32string text = toUtf32(each.text);
        const std::u32string term = toUtf32(each.term);
        label->setHeldTerm({static_cast<int>(text.find(term)), static_cast<int>(term.size()), true});
        label->setMaxLineWidth(labelOf(each.widest)->width());
        EXPECT_EQ(linesOf(label), each.lines) << each.widest;
    }
}

/// Korean breaks only at its spaces, so which space a line ends at is all there is to choose: a stop ends a sentence
/// also before a number, a conditional or a concession ends a clause, and a word keeps the count after it that counts
/// it where the line can end elsewhere.
TEST_F(LabelLayout, KoreanEndsItsLinesAtItsClausesAndKeepsACountWithItsWord) {
    const BreakCase cases[] = {
        {"도전 레벨에서 지면 에너지 1이 소모돼요. 30분마다 1씩 회복돼요.", "도전 레벨에서 지면 에너지 1이",
         "도전 레벨에서 지면 |에너지 1이 소모돼요. |30분마다 1씩 회복돼요."},
        {"오르기를 시작하면 에너지 1이 들어요. 8시간마다 1씩 회복돼요.", "오르기를 시작하면 에너지 1이",
         "오르기를 시작하면 |에너지 1이 들어요. |8시간마다 1씩 회복돼요."},
        {"8레벨을 통과해 상위 3위 안에 들어 보세요!", "상위 3위 안에 들어 보세요!",
         "8레벨을 통과해 |상위 3위 안에 들어 보세요!"},
        {"보트 경주 상위 3위 보상", "보트 경주 상위", "보트 경주 |상위 3위 보상"},
        {"별을 얻었지만 상자는 아직 잠겨 있어요", "별을 얻었지만 상자는 아직",
         "별을 얻었지만 |상자는 아직 잠겨 있어요"},
        // A noun that ends as a conditional does is no clause's end, nor a verb before its auxiliary.
        {"화면 위쪽의 상자를 열어요", "화면 위쪽의 상자를", "화면 위쪽의 상자를 |열어요"},
        {"지금 바로 시도해 보세요 상자가 열려요", "지금 바로 시도해 보세요", "지금 바로 시도해 보세요 |상자가 열려요"},
    };
    for (const BreakCase& each : cases) {
        Label* label = labelOf(each.text);
        label->setWrap(Wrap::KeepAll);
        label->setMaxLineWidth(labelOf(each.widest)->width());
        EXPECT_EQ(linesOf(label), each.lines) << each.widest;
    }
}

TEST_F(LabelLayout, TheTextIsAlignedInsideItsBox) {
    Label* label = labelOf("8");
    label->setBox({200, 100});
    EXPECT_EQ(label->getContentSize(), Size(200, 100));
    const Sprite* letter = label->letter(0);
    EXPECT_NEAR(letter->getBoundingBox().left(), 0, 0.01);
    EXPECT_NEAR(letter->getBoundingBox().top(), 100, 0.01);

    label->setAlignment(HAlign::Right);
    label->setAlignment(VAlign::Center);
    EXPECT_NEAR(letter->getBoundingBox().right(), 200, 0.01);
    EXPECT_NEAR(letter->getPosition().y, 50, 0.01);
}

TEST_F(LabelLayout, LettersAreSpritesByCodePointAndOutliveALayout) {
    Label* label = labelOf("é fi梅");
    EXPECT_EQ(label->letterCount(), 5);
    for (int index : {-1, 1, 5}) EXPECT_FALSE(label->letter(index)) << index;
    for (int index : {0, 2, 3, 4}) ASSERT_TRUE(label->letter(index)) << index;
    EXPECT_EQ(label->letter(4)->width(), kSize) << "a square ideograph, from the fallback font";

    Sprite* letter = label->letter(2);
    letter->setScale(3);
    label->setString("  8");
    EXPECT_EQ(label->getChildren(), NodeList{letter});
    EXPECT_EQ(label->letter(2), letter);
    EXPECT_EQ(letter->getScale(), 3);

    label->removeAllChildren();
    EXPECT_EQ(label->letter(2)->getParent(), label);
}

TEST_F(LabelLayout, ThaiAndHindiAreShaped) {
    Label* thai = labelOf("ที่");
    EXPECT_EQ(thai->width(), labelOf("ท")->width());
    EXPECT_FALSE(thai->letter(1));

    // Three letters join into one sign, also when the same text holds another script.
    Label* hindi = labelOf("x क्ष");
    EXPECT_LT(hindi->letter(2)->width(), labelOf("क")->width() * 1.3f);
    EXPECT_FALSE(hindi->letter(4));
}

TEST_F(LabelLayout, AFontThatCannotBeReadGivesNullAndOneLogLine) {
    const std::string header = "info size=10\ncommon lineHeight=12 base=9\n";
    package_.write("noise.ttf", "not a font at all");
    package_.write("empty.fnt", "");
    package_.write("cut.fnt", header + "page id=0 file=\"cu");
    package_.write("pageless.fnt", header + "char id=49 width=5 height=5 page=3");
    for (const char* font : {"absent.ttf", "noise.ttf", "empty.fnt", "cut.fnt", "pageless.fnt"}) {
        const LogCapture log;
        EXPECT_FALSE(Label::create("1", font, kSize));
        EXPECT_TRUE(log.hasOneErrorAbout(font)) << font;
    }
}

}  // namespace
}  // namespace engine
