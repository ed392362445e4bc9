/*
 * Draws small scenes of flat colour and checks them by single pixels and by counts of pixels of
 * one colour. Most tests put nodes on the stage, take a Screenshot and compare it with areas
 * worked out by hand on a 480 x 480 black screen, so a picture that is shifted, squeezed or drawn
 * twice changes a count. Tests of animated nodes first run a fixed number of stage steps.
 */
#include "engine/graphics/Sprite.h"

#include "engine/action/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/ProgressView.h"
#include "engine/graphics/ShapeNode.h"
#include "engine/graphics/Trail.h"
#include "engine/scene/Stage.h"
#include "support/Pixels.h"

namespace engine {
namespace {

class SpriteTest : public PixelTest {
protected:
    /// 40 x 40: red and green above, blue and yellow below.
    static Texture* quarters() {
        // Rows in write() count downwards from the top, whereas screen positions count upwards, so
        // row 20 starts the lower half of the picture.
        Texture* texture = solidTexture({40, 40}, kRed);
        texture->write(20, 0, Image({20, 20}, kGreen));
        texture->write(0, 20, Image({20, 20}, kBlue));
        texture->write(20, 20, Image({20, 20}, kYellow));
        return texture;
    }

    static void runSteps(int count) {
        for (int step = 0; step < count; ++step) Stage::step();
    }
};

TEST_F(SpriteTest, FlipsTurnsAndStretches) {
    const struct {
        const char* name;
        void (*change)(Sprite&);
        Color topLeft;
        int area;
    } cases[] = {{"plain", [](Sprite&) {}, kRed, 1600},
                 {"flipped in x", [](Sprite& sprite) { sprite.setFlippedX(true); }, kGreen, 1600},
                 {"flipped in y", [](Sprite& sprite) { sprite.setFlippedY(true); }, kBlue, 1600},
                 {"turned clockwise", [](Sprite& sprite) { sprite.setRotation(90); }, kBlue, 1600},
                 {"stretched",
                  [](Sprite& sprite) {
                      sprite.setContentSize({80, 60});
                  },
                  kRed, 4800}};
    // The sprite is centred on (100, 100) and covers 80 to 120 each way, which puts (90, 110) in
    // its upper left quarter. A clockwise quarter turn brings the lower left quarter there, hence
    // blue. Stretching to 80 x 60 gives 4800 pixels.
    for (const auto& [name, change, topLeft, area] : cases) {
        scene_->removeAllChildren();
        Sprite* sprite = Sprite::createWithTexture(quarters());
        sprite->setPosition(100, 100);
        scene_->addChild(sprite);
        change(*sprite);
        const Screenshot shot;
        EXPECT_TRUE(shot.shows({90, 110}, topLeft)) << name;
        EXPECT_EQ(480 * 480 - shot.count(color::kBlack), area) << name;
    }
}

TEST_F(SpriteTest, TintOpacityAndBlendingMixWithWhatIsBehind) {
    show(ColorLayer::create({0, 0, 200}));
    Texture* white = solidTexture({10, 10}, color::kWhite);
    show(Sprite::createWithTexture(white), {0, 0})->setColor(kRed);
    // Half-opaque white over blue 200 gives 128 in red and green, and 128 + 200 * 127 / 255 = 228
    // in blue.
    show(Sprite::createWithTexture(white), {10, 0})->setOpacity(128);
    // Here the transparency comes from the texture: green is 128 and the blue behind drops to
    // about 100.
    show(Sprite::createWithTexture(solidTexture({10, 10}, kGreen.withAlpha(128))), {20, 0});
    show(Sprite::createWithTexture(solidTexture({10, 10}, kRed)), {30, 0})->setBlend(Blend::Additive);

    const Screenshot shot;
    EXPECT_TRUE(shot.shows({5, 5}, kRed));
    EXPECT_TRUE(shot.shows({15, 5}, {128, 128, 228}));
    EXPECT_TRUE(shot.shows({25, 5}, {0, 128, 100}));
    EXPECT_TRUE(shot.shows({35, 5}, {255, 0, 200}));
}

TEST_F(SpriteTest, SmallerPixelFormatsKeepColoursAndNeverCostTransparency) {
    show(ColorLayer::create(kBlue));
    for (const PixelFormat format : {PixelFormat::Rgb888, PixelFormat::Rgb565}) {
        const ScopedPixelFormat scope(format);
        // Neither format has an alpha channel, so a clear texture kept in it would cover the
        // yellow square beneath. Seven pixels also make rows of 21 or 14 bytes, neither a multiple
        // of four.
        Sprite* opaque = show(Sprite::createWithTexture(solidTexture({7, 7}, kYellow)));
        show(Sprite::createWithTexture(solidTexture({7, 7}, color::kClear)));
        EXPECT_EQ(Screenshot().count(kYellow), 7 * 7);
        // Without this, yellow from the first format could hide a failure of the second.
        opaque->removeFromParent();
    }
}

TEST_F(SpriteTest, ANineSliceKeepsItsCornersAndShrinksToNothing) {
    // The centre starts at column 4 and row 30 and is 4 x 4, leaving fixed borders of 4 left, 32
    // right, 30 above and 6 below. At 200 x 100 it grows to 164 x 64, so blue measures 4 + 164 +
    // 12 = 180 by 10 + 64 + 6 = 80.
    NineSlice* panel = show(NineSlice::createWithFrame(SpriteFrame::create(quarters()), {4, 30, 4, 4}));
    panel->setContentSize({200, 100});
    {
        // The centre lies in the blue quarter, so blue takes all the growth.
        const Screenshot shot;
        EXPECT_EQ(shot.count(kGreen), 20 * 20);
        EXPECT_EQ(shot.count(kGreen, {180, 80, 20, 20}), 20 * 20);
        EXPECT_EQ(shot.count(kBlue), 180 * 80);
    }
    // These sizes are smaller than the fixed borders, which need 36 x 36, in one direction or
    // both. The borders must then shrink without overlapping or spilling over, and a width of 0
    // draws nothing.
    for (const Size size : {Size(18, 100), Size(18, 9), Size(0, 50)}) {
        panel->setContentSize(size);
        EXPECT_EQ(480 * 480 - Screenshot().count(color::kBlack), size.width * size.height);
    }
}

TEST_F(SpriteTest, ANineSliceOfATrimmedFrameKeepsItsMarginsAndSurvivesInsetsThatMiss) {
    // A 20 x 20 picture sits in a 30 x 30 frame, 2 from the left and 8 from the top, which leaves
    // 8 on the right and 2 below. These margins do not stretch, so a panel of 100 shows 90 x 90.
    const SpriteFrame::Layout layout{{0, 0, 20, 20}, {2, 8}, {30, 30}};
    NineSlice* panel = show(NineSlice::createWithFrame(make<SpriteFrame>(solidTexture({20, 20}, kRed), layout, "")));
    panel->setContentSize({100, 100});
    EXPECT_EQ(Screenshot().count(kRed, {2, 2, 90, 90}), 90 * 90);
    EXPECT_EQ(Screenshot().count(kRed), 90 * 90);

    panel->setFrame(SpriteFrame::create(solidTexture({20, 20}, kGreen)));
    // The insets lie wholly outside the 20 x 20 frame, yet the panel must still be filled.
    panel->setCapInsets({50, 50, 4, 4});
    EXPECT_EQ(Screenshot().count(kGreen), 100 * 100);
}

TEST_F(SpriteTest, AProgressBarUncoversItsPictureWithoutSqueezingIt) {
    ProgressView* bar = show(ProgressView::create(Sprite::createWithTexture(quarters())));
    bar->setBar();
    bar->run(act::fillTo(0.1f, 75));
    // At 75 percent the bar shows 30 of 40 columns: all of red and half the width of green. A
    // squeezed picture would show 15 columns of each.
    runSteps(10);
    EXPECT_EQ(Screenshot().count(kRed), 20 * 20);
    EXPECT_EQ(Screenshot().count(kGreen), 10 * 20);

    // The bar now grows downwards from the top and shows 30 rows. The flip puts blue on top, so
    // blue is whole and red shows 10 rows.
    bar->setBar(anchor::kTop, {0, 1});
    bar->getSprite()->setFlippedY(true);
    EXPECT_EQ(Screenshot().count(kBlue, {0, 20, 20, 20}), 20 * 20);
    EXPECT_EQ(Screenshot().count(kRed), 20 * 10);
}

TEST_F(SpriteTest, ARadialProgressSweepsFromTwelveOClock) {
    ProgressView* clock = show(ProgressView::create(Sprite::createWithTexture(quarters())));
    EXPECT_EQ(Screenshot().count(color::kBlack), 480 * 480);

    // 37.5 percent is 135 degrees: the whole green quarter, then half of the yellow one. The
    // slanted edge makes the yellow count inexact.
    clock->setPercentage(37.5);
    const Screenshot clockwise;
    EXPECT_EQ(clockwise.count(kGreen), 400);
    EXPECT_NEAR(clockwise.count(kYellow), 200, 10);
    EXPECT_TRUE(clockwise.shows({38, 15}, kYellow));
    EXPECT_EQ(clockwise.count(kRed) + clockwise.count(kBlue), 0);

    // The same angle now runs anticlockwise, through red and into blue. Seen from the centre (20,
    // 20), the point (2, 15) lies at about 106 degrees and is covered, while (15, 2) lies at about
    // 164 and is not.
    clock->setRadial(true);
    const Screenshot reversed;
    EXPECT_EQ(reversed.count(kRed), 400);
    EXPECT_TRUE(reversed.shows({2, 15}, kBlue));
    EXPECT_TRUE(reversed.shows({15, 2}, color::kBlack));

    // Anything above 100 percent shows the full picture once.
    clock->setPercentage(250);
    EXPECT_EQ(480 * 480 - Screenshot().count(color::kBlack), 1600);
}

TEST_F(SpriteTest, ShapesHaveTheirWidthAndTheNodesTint) {
    ShapeNode* shapes = show(ShapeNode::create(), {100, 100});
    // The width is split evenly about the line, so it covers x from 98 to 102.
    shapes->addLine({0, 0}, {0, 50}, 4);
    shapes->addRect({20, 20, 10, 10}, kRed);
    shapes->setColor(kYellow);
    const Screenshot shot;
    EXPECT_EQ(shot.count(kYellow, {98, 100, 4, 50}), 4 * 50);
    EXPECT_EQ(shot.count(kRed), 10 * 10);
}

TEST_F(SpriteTest, ATrailStaysWhereItsHeadHasBeenAndFadesByAge) {
    Trail* trail = Trail::create(0.5f, 1, 20, kRed, solidTexture({4, 4}, color::kWhite));
    scene_->addChild(trail);
    runSteps(2);
    EXPECT_EQ(trail->pointCount(), 0) << "it has not been positioned";

    trail->setPosition(100, 100);
    // The head moves 10 units a step and ends at x = 340. It passed 130 about 0.35 s ago and 310
    // about 0.05 s ago, so with a life of 0.5 s the first has faded far more. The stroke reaches
    // 10 to each side: y = 108 is inside, 112 outside.
    trail->run(act::moveBy(0.4f, {240, 0}));
    runSteps(24);
    const Screenshot shot;
    EXPECT_GT(shot.at({130, 108}).r, 0);
    EXPECT_GT(shot.at({310, 108}).r, shot.at({130, 108}).r + 100);
    EXPECT_TRUE(shot.shows({310, 112}, color::kBlack));

    trail->setOpacity(128);
    EXPECT_NEAR(Screenshot().at({310, 108}).r, shot.at({310, 108}).r / 2, 3);
    // 35 steps outlast the 0.5 s life of the newest point.
    runSteps(35);
    EXPECT_EQ(Screenshot().count(color::kBlack), 480 * 480);
}

}  // namespace
}  // namespace engine
