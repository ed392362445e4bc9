#include <gtest/gtest.h>

#include "engine/base/Utf8.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "support/FontPackage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr float kSize = 20;

class LabelLayout : public testing::Test {
protected:
    static Label* labelOf(const std::string& text) { return Label::create(text, "Arial", kSize); }

    /// The text with a bar before the first letter of every line but the first.
    static std::string linesOf(Label* label) {
        const std::u32string text = toUtf32(label->getString());
        std::u32string marked;
        std::optional<float> lineY;
        for (int i = 0; i < label->letterCount(); ++i) {
            if (const Sprite* letter = label->letter(i)) {
                if (lineY && letter->getPosition().y != *lineY) marked += U'|';
                lineY = letter->getPosition().y;
            }
            marked += text[i];
        }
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

TEST_F(LabelLayout, LinesBreakWhereTheLanguageAllows) {
    struct Case {
        const char* text;
        /// A text that is exactly as wide as the limit.
        const char* widest;
        Wrap wrap;
        const char* lines;
    };
    const Case cases[] = {
        {"11 22 33 444", "11 22", Wrap::Words, "11 22 |33 |444"},
        {"11 22 33 444", "11 22", Wrap::Anywhere, "11 22 |33 44|4"},
        {"1 2222222", "2222", Wrap::Words, "1 |2222|222"},
        {"123", ".", Wrap::Words, "1|2|3"},
        {"欢迎来到，梅谷", "欢迎来到", Wrap::Anywhere, "欢迎来|到，梅谷"},
        {"ยินดีไป", "ยินดีไ", Wrap::Words, "ยินดี|ไป"},
        {"もう一度レース", "もう一度レ", Wrap::Words, "もう一度|レース"},
    };
    for (const Case& each : cases) {
        Label* label = labelOf(each.text);
        label->setWrap(each.wrap);
        label->setMaxLineWidth(labelOf(each.widest)->width());
        EXPECT_EQ(linesOf(label), each.lines);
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
