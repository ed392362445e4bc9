/*
 * Draws labels and examines the pixels of a screenshot or the counts of a frame's draw calls and
 * triangles. Most tests place a tall red stem whose measures are known, then sample points at
 * fixed distances from its centre to tell fill, outline, shadow and background apart. Asking for
 * the statistics draws a frame too, so some tests call it just to have the letters rastered before
 * the next change.
 */
#include "engine/base/Utf8.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "support/FontPackage.h"
#include "support/Pixels.h"

namespace engine {
namespace {

class LabelDrawing : public PixelTest {
protected:
    /// A red letter with a straight stem, which is 24 points wide and passes through the label's centre.
    Label* showStem(Vec2 corner = {100, 100}) {
        Label* label = show(Label::create("l", "Arial", 160), corner);
        label->setTextColor(kRed);
        return label;
    }

    FontPackage package_;
};

TEST_F(LabelDrawing, OutlinedTextInFourScriptsIsOneDrawCall) {
    const std::pair<const char*, const char*> texts[] = {{"Plumvale Ёж", FontPackage::kPlain},
                                                         {"欢迎来到梅谷", FontPackage::kChinese},
                                                         {"ยินดีต้อนรับ", FontPackage::kThai},
                                                         {"स्वागत है, मित्र", FontPackage::kHindi}};
    std::vector<Label*> labels;
    for (const auto& [text, font] : texts) {
        // The count of labels so far sets the height, so they stand at 20, 130, 240 and 350
        // without overlapping.
        Label* label = show(Label::create(text, font, 56), {20, 110 * labels.size() + 20});
        label->setTextColor(kYellow);
        label->setOutline(kBlue, 3);
        labels.push_back(label);
    }

    const Screenshot shot;
    for (const Label* label : labels) {
        EXPECT_GT(shot.count(kYellow, label->getWorldBox()), 1000) << label->getString();
        EXPECT_GT(shot.count(kBlue, label->getWorldBox()), 1000) << label->getString();
    }
    // Four fonts, each with fill and outline, have to share one batch for this to hold.
    EXPECT_EQ(drawStatistics().drawCalls, 1);
}

TEST_F(LabelDrawing, OutlineShadowAndUnderlineCanBeSetAgain) {
    Label* label = showStem();
    const Vec2 stem = label->getWorldBox().center();
    const auto coloursRightOfStem = [&] {
        const Screenshot shot;
        // The stem reaches 12 points from its centre and an outline of 8 reaches 20, so 16 lies in
        // the outline. A shadow moved by 30 covers 10 to 50 with the outline but only 18 to 42
        // without it, so 46 shows that the outline casts a shadow too.
        return std::vector{shot.at(stem), shot.at(stem + Vec2(16, 0)), shot.at(stem + Vec2(46, 0))};
    };
    label->setOutline(kBlue, 8);
    label->setShadow(kGreen, {30, 0});
    EXPECT_EQ(coloursRightOfStem(), (std::vector{kRed, kBlue, kGreen}));

    // Without an outline the shadow moved by 16 covers 4 to 28: the point at 16 turns yellow and
    // the one at 46 falls back to the background.
    label->setOutline(kBlue, 0);
    label->setShadow(kYellow, {16, 0});
    EXPECT_EQ(coloursRightOfStem(), (std::vector{kRed, kYellow, color::kBlack}));

    const int withoutUnderline = Screenshot().count(kRed);
    label->setUnderline(true, 10);
    EXPECT_NEAR(Screenshot().count(kRed) - withoutUnderline, 10 * label->width(), 60);
}

TEST_F(LabelDrawing, AnOutlineIsNeverDrawnThinnerThanAPixelOfTheFrame) {
    // The blue that the outline draws, summed over the screen, at a width and a scale of the label.
    const auto outlineInk = [&](float width, float scale) {
        Label* label = showStem();
        label->setScale(scale);
        label->setOutline(kBlue, width);
        const Screenshot shot;
        const Image& image = shot.image();
        // Fill and background hold no blue, and a sum counts partly covered pixels that a match of
        // exact colours would miss.
        long blue = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) blue += image.at(x, y).b;
        }
        // Leaves the screen empty for the next measurement, which would otherwise add this label's
        // ink to its own.
        label->removeFromParent();
        return blue;
    };
    const long thinnest = outlineInk(Label::kThinnestOutline, 1);
    EXPECT_GT(thinnest, 0);
    EXPECT_GT(outlineInk(3 * Label::kThinnestOutline, 1), 2 * thinnest);
    EXPECT_EQ(outlineInk(0.1f, 1), thinnest);
    // At half scale a width of 0.2 would be 0.1 on the screen, so it is raised to twice the
    // thinnest width, which the scale halves again.
    EXPECT_EQ(outlineInk(0.2f, 0.5f), outlineInk(2 * Label::kThinnestOutline, 0.5f));
}

TEST_F(LabelDrawing, AnEnlargedLabelStaysSharp) {
    Label* label = show(Label::create("l", "Arial", 10));
    label->setTextColor(kRed);
    // Rasters the letter at size 10 first, so the enlarged label has a small picture that it must
    // not go on using.
    drawStatistics();

    label->setScale(24);
    const Screenshot shot;
    int blurred = 0;
    // Walks one row across the stem and counts the pixels between black and full red. Two sharp
    // edges give about two each, whereas a picture stretched 24 times would give wide ramps.
    for (int x = 0; x < 100; ++x) {
        const int red = shot.at({x, label->getWorldBox().center().y}).r;
        blurred += red > 0 && red < 255;
    }
    EXPECT_GT(shot.count(kRed), 5000);
    EXPECT_LE(blurred, 4);
}

TEST_F(LabelDrawing, ALetterMovesAndFadesWithItsOutlineButTintsOnlyItsFill) {
    Label* label = showStem();
    label->setTextColor(color::kWhite);
    label->setOutline(kBlue, 8);
    Sprite* letter = label->letter(0);
    letter->setColor(kGreen);
    // The position is in the label's space, whose corner is at 100, 100, so the stem's centre
    // comes to 300, 200 on the screen.
    letter->setPosition(200, 100);

    const Screenshot shot;
    EXPECT_TRUE(shot.shows({300, 200}, kGreen));
    EXPECT_TRUE(shot.shows({316, 200}, kBlue));
    // No white means that the letter left no copy at its old place.
    EXPECT_EQ(shot.count(color::kWhite), 0);

    // No triangles at all, so the outline goes with the letter's opacity.
    letter->setOpacity(0);
    EXPECT_EQ(drawStatistics().triangles, 0);
    letter->setOpacity(kOpaque);
    letter->removeFromParent();
    EXPECT_EQ(drawStatistics().triangles, 0);
    // Removing a letter does not outlast the text: a new string has its letters drawn again.
    label->setString("i");
    EXPECT_GT(drawStatistics().triangles, 0);
}

TEST_F(LabelDrawing, AFillMaterialLeavesTheOutlineAlone) {
    Label* label = showStem();
    label->setOutline(kBlue, 8);
    label->setFillMaterial(Material::create(Shader::create(
        "void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0) * texture2D(u_texture, v_texCoord).a; }")));

    const Screenshot shot;
    EXPECT_TRUE(shot.shows(label->getWorldBox().center(), kGreen));
    EXPECT_TRUE(shot.shows(label->getWorldBox().center() + Vec2(16, 0), kBlue));
}

TEST_F(LabelDrawing, TextSurvivesAFullAtlas) {
    showStem();
    const int stemPixels = Screenshot().count(kRed);

    Label* hog = show(Label::create("", FontPackage::kChinese, 256), {300, 0});
    // Each letter is drawn once and then replaced, so its picture takes room in the atlas but is
    // no longer needed. At 256 by 256 pixels, 150 of them come to about 9.8 million.
    for (char32_t letter = U'一'; letter < U'一' + 150; ++letter) {
        hog->setString(toUtf8(std::u32string{letter}));
        drawStatistics();
    }
    showStem({200, 100});
    // An exact double: the first stem is still whole and the second was rastered as well as the
    // first.
    EXPECT_EQ(Screenshot().count(kRed), 2 * stemPixels);
}

TEST_F(LabelDrawing, ABitmapFontPlacesItsOwnPicturesAndBorrowsTheRest) {
    Image page({80, 40}, kRed);
    // The left half stays red for the digit 1, and the right half turns green for the digit 2.
    for (int y = 0; y < 40; ++y) std::fill_n(&page.at(40, y), 40, kGreen);
    ASSERT_TRUE(page.savePng(package_.path("Fonts/price 0.png")));
    package_.write("Fonts/price.fnt",
                   "info face=\"Price tag\" size=60\r\n"
                   "common lineHeight=80 base=60\r\n"
                   "page id=0 file=\"price 0.png\"\r\n"
                   "char id=49  x=0  y=0 width=40 height=40 xoffset=0 yoffset=0  xadvance=60 page=0\r\n"
                   "char id=50  x=40 y=0 width=40 height=40 xoffset=8 yoffset=40 xadvance=60 page=0\r\n"
                   "kerning first=49 second=50 amount=-20\r\n");
    // Two font pixels now make one point, so the measures in the file are halved below.
    View::setContentScale(2);

    Label* label = show(Label::create("12", "Fonts/price.fnt"));
    // 60 - 20 + 60 is 100 pixels, or 50 points, and the line of 80 pixels gives the height of 40.
    EXPECT_NEAR(label->width(), 50, 0.01);
    EXPECT_NEAR(label->height(), 40, 0.01);
    label->setString("12€");
    const Screenshot shot;
    // The 1 fills 20 by 20 points at the top of the line. The 2 starts at 60 - 20 + 8 = 48 pixels,
    // or 24 points, and its yoffset of 40 puts it in the lower half.
    EXPECT_GT(shot.count(kRed, {0, 20, 20, 20}), 350);
    EXPECT_GT(shot.count(kGreen, {24, 0, 20, 20}), 350);
    // The font file has no euro sign, so another font draws it in the label's own white, after the
    // first 50 points.
    EXPECT_GT(shot.count(color::kWhite, {50, 0, 20, 40}), 20);
}

}  // namespace
}  // namespace engine
