/*
 * Checks what the renderer draws and what that costs: batching, culling, scissors, stencils,
 * render targets, materials and raw graphics commands. The tests put nodes on the stage, then ask
 * drawStatistics for the counts of a frame or take a Screenshot and count coloured pixels. The
 * view is 480 by 480 points and show places a node by its lower left corner, which the expected
 * numbers build on.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <cstdlib>

#include "engine/action/Actions.h"
#include "engine/graphics/ClipNodes.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/ShapeNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Surface.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

/// Draws whatever a test wants drawn.
class Painter : public Node {
public:
    explicit Painter(std::function<void(Renderer&)> paint) : paint_(std::move(paint)) {}
    void draw(Renderer& renderer, const Transform&) override { paint_(renderer); }

private:
    std::function<void(Renderer&)> paint_;
};

class RendererTest : public PixelTest {
protected:
    // Shows the content inside the rectangles, or outside them if inverted. The nesting test
    // passes no content and adds its children afterwards.
    static StencilClip* clipTo(std::initializer_list<Rect> rects, bool inverted, Node* content) {
        ShapeNode* stencil = ShapeNode::create();
        for (const Rect& rect : rects) stencil->addRect(rect);
        StencilClip* clip = StencilClip::create(stencil);
        clip->setInverted(inverted);
        clip->addChild(content);
        return clip;
    }
};

TEST_F(RendererTest, SpritesOfOneTextureShareADrawCallAndThoseOutOfSightCostNothing) {
    Texture* sheet = solidTexture({8, 4}, kRed);
    sheet->write(4, 0, Image({4, 4}, kGreen));
    for (int i = 0; i < 1000; ++i) {
        show(Sprite::createWithFrame(SpriteFrame::createFromArea(sheet, {i % 2 * 4, 0, 4, 4})),
             {i % 40 * 4, i / 40 * 4});
    }
    // Starts one point past the right edge and has the lowest order; if it were not culled, its
    // own texture would cost a second draw call.
    show(Sprite::createWithTexture(solidTexture({8, 8}, kBlue)), {481, 0})->setZOrder(-1);

    EXPECT_EQ(drawStatistics().drawCalls, 1);
    EXPECT_EQ(drawStatistics().culledQuads, 1);
    EXPECT_EQ(drawStatistics().vertices, 1000 * 6) << "two triangles to a sprite";
    const Screenshot shot;
    EXPECT_EQ(shot.count(kRed), 500 * 16);
    EXPECT_EQ(shot.count(kGreen), 500 * 16);
}

TEST_F(RendererTest, AdditiveLightSharesTheDrawCallOfNormalPaintAndStillAdds) {
    show(Sprite::createWithTexture(solidTexture({480, 480}, kBlue)));
    Texture* sheet = solidTexture({8, 4}, kRed);
    sheet->write(4, 0, Image({4, 4}, kGreen));
    // A flash over each piece, as effects draw them: normal, additive, normal, additive.
    for (int i = 0; i < 10; ++i) {
        show(Sprite::createWithFrame(SpriteFrame::createFromArea(sheet, {0, 0, 4, 4})), {i * 10.f, 0});
        Sprite* flash =
            show(Sprite::createWithFrame(SpriteFrame::createFromArea(sheet, {4, 0, 4, 4})), {i * 10.f + 2, 0});
        flash->setBlend(Blend::Additive);
        flash->setOpacity(128);
    }

    // One call is for the background, one for all twenty quads of the sheet, though normal and
    // additive ones alternate. At x = 3 half of green's 255 is added to red, giving (255, 128, 0);
    // at x = 5 it is added to the blue.
    EXPECT_EQ(drawStatistics().drawCalls, 2);
    const Screenshot shot;
    EXPECT_TRUE(shot.shows({1, 1}, kRed));
    EXPECT_TRUE(shot.shows({3, 1}, {255, 128, 0})) << "over the piece";
    EXPECT_TRUE(shot.shows({5, 1}, {0, 128, 255})) << "over the background";
}

TEST_F(RendererTest, ButtonsAndTheirTextsShareADrawCallEachButWhatOverlapsKeepsItsOrder) {
    Texture* plates = solidTexture({8, 8}, kRed);
    Texture* letters = solidTexture({4, 4}, kGreen);
    // A row of plates, each with its text on it.
    for (int i = 0; i < 10; ++i) {
        show(Sprite::createWithTexture(plates), {i * 20.f, 0});
        show(Sprite::createWithTexture(letters), {i * 20.f + 2, 2});
    }
    EXPECT_EQ(drawStatistics().drawCalls, 2);

    // A plate, a text on it, and a plate over the text: the first two join the batches above, the last may not.
    show(Sprite::createWithTexture(plates), {0, 100});
    show(Sprite::createWithTexture(letters), {6, 102});
    show(Sprite::createWithTexture(plates), {8, 100});
    // The last plate covers x 8 to 16 and the text 6 to 10. Joining the batch of plates would put
    // it under the text, so it starts a third one.
    EXPECT_EQ(drawStatistics().drawCalls, 3);

    const Screenshot shot;
    EXPECT_EQ(shot.count(kGreen, {0, 0, 200, 10}), 10 * 16);
    EXPECT_TRUE(shot.shows({7, 103}, kGreen)) << "the text over the first plate";
    EXPECT_TRUE(shot.shows({9, 103}, kRed)) << "the second plate over the text";
}

TEST_F(RendererTest, AButtonAfterABadgeThatStartedABatchSinksWithItsTextIntoTheFirstBatches) {
    Texture* plates = solidTexture({8, 8}, kRed);
    Texture* letters = solidTexture({4, 4}, kGreen);
    show(Sprite::createWithTexture(plates));
    show(Sprite::createWithTexture(letters), {2, 2});
    // A figure of its own texture with a badge over it: the badge must come after the figure.
    show(Sprite::createWithTexture(solidTexture({8, 8}, kBlue)), {0, 100});
    show(Sprite::createWithTexture(plates), {4, 104});
    // Another button, apart from all of them.
    show(Sprite::createWithTexture(plates), {200, 0});
    show(Sprite::createWithTexture(letters), {202, 2});

    // The four are plates, texts, the figure and the badge. If the last plate joined the badge's
    // batch, its text would have to come after that and make a fifth call, so the plate has to go
    // back to the first batch.
    EXPECT_EQ(drawStatistics().drawCalls, 4);
    const Screenshot shot;
    EXPECT_EQ(shot.count(kGreen), 2 * 16);
    EXPECT_TRUE(shot.shows({203, 3}, kGreen)) << "the second text over its plate";
    EXPECT_TRUE(shot.shows({10, 106}, kRed)) << "the badge over the figure";
    EXPECT_TRUE(shot.shows({1, 101}, kBlue));
}

TEST_F(RendererTest, TextsInTwoCornersDoNotHideTheMiddleFromTheBatchBelowThem) {
    Texture* plates = solidTexture({8, 8}, kRed);
    Texture* letters = solidTexture({8, 8}, kGreen);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(400, 400)}) {
        show(Sprite::createWithTexture(plates), corner);
        show(Sprite::createWithTexture(letters), corner + Vec2(2, 2));
    }
    // In the middle, and touching the second text's edge.
    show(Sprite::createWithTexture(plates), {200, 200});
    show(Sprite::createWithTexture(plates), {410, 402});
    // One box round both texts would span 2 to 410 and cover the plate in the middle, forcing a
    // new batch. The plate at x 410 begins where the second text ends, and touching is not
    // overlapping.
    EXPECT_EQ(drawStatistics().drawCalls, 2);
}

TEST_F(RendererTest, ATurnedSpriteWithOnlyACornerInSightIsDrawn) {
    Sprite* sprite = show(Sprite::createWithTexture(solidTexture({100, 100}, kRed)), {-135, 200});
    // Unturned, the sprite ends at x -35, out of sight. Turned about its lower left corner, its
    // diagonal, 141 long, lies along the x axis and its tip reaches -135 + 141 = 6, so culling has
    // to go by the turned outline.
    sprite->setRotation(45);
    EXPECT_TRUE(Screenshot().shows({1, 200}, kRed));
}

TEST_F(RendererTest, NestedScissorsIntersectUnderScaleAndInALetterbox) {
    View::setFrameSize({1200, 960});
    ScissorClip* outer = show(ScissorClip::create({0, 0, 200, 200}), {40, 20});
    outer->setScale(0.5f);
    ScissorClip* inner = ScissorClip::create({100, 160, 300, 300});
    inner->addChild(ColorLayer::create(kRed));
    outer->addChild(inner);
    outer->addChild(ColorLayer::create(kGreen, {480, 20}));
    show(ColorLayer::create(kBlue, {1000, 10}), {-200, 400});

    constexpr int kPixelsPerSquarePoint = 4;
    const Screenshot shot;
    // The frame shows 480 points on 960 pixels, twice the size, with 120 pixels of border at each
    // side. The outer scissor covers x 40 to 140 and y 20 to 120; the inner one, halved and moved
    // along with it, starts at (90, 100). What they share is 50 by 20 points.
    EXPECT_EQ(shot.count(kRed), 50 * 20 * kPixelsPerSquarePoint);
    EXPECT_EQ(shot.count(kRed, {90, 100, 50, 20}), shot.count(kRed));
    EXPECT_EQ(shot.count(kGreen), 100 * 10 * kPixelsPerSquarePoint) << "the outer scissor holds again";
    EXPECT_EQ(shot.count(kBlue), 480 * 10 * kPixelsPerSquarePoint) << "no scissor holds, and the borders stay black";
}

TEST_F(RendererTest, TheScissorCanBeReadWithoutAGraphicsContext) {
    std::optional<Rect> scissor;
    show(ScissorClip::create({0, 0, 30, 40}), {10, 20})->addChild(make<Painter>([&](Renderer& renderer) {
        scissor = renderer.scissor();
    }));
    drawStatistics();
    EXPECT_EQ(scissor, Rect(10, 20, 30, 40));
    EXPECT_FALSE(Surface::current());
}

TEST_F(RendererTest, OverlappingHolesOfAnInvertedStencilFormAUnion) {
    show(clipTo({{0, 0, 40, 40}, {20, 20, 40, 40}}, true, ColorLayer::create(kRed)))->setScale(2);
    const Screenshot shot;
    // Doubled, the two holes are 80 by 80 each and share 40 by 40, which is counted once. The
    // point (60, 60) lies in the shared part, which must stay a hole.
    EXPECT_EQ(shot.count(color::kBlack), 2 * 80 * 80 - 40 * 40);
    EXPECT_TRUE(shot.shows({60, 60}, color::kBlack));
    EXPECT_EQ(shot.count(color::kWhite), 0) << "the stencil itself never shows";
}

TEST_F(RendererTest, StencilsNestAndLeaveNothingBehindForTheirSiblings) {
    StencilClip* outer = show(clipTo({{0, 0, 100, 100}}, false, nullptr));
    outer->addChild(clipTo({{0, 0, 480, 90}}, true, ColorLayer::create(kRed)));
    outer->addChild(clipTo({{90, 0, 200, 10}}, false, ColorLayer::create(kGreen)));
    // Lies outside the outer stencil of the clip before it, so it shows only if that stencil no
    // longer holds.
    show(clipTo({{300, 300, 5, 5}}, false, ColorLayer::create(kBlue)));
    show(ColorLayer::create(kYellow, {7, 7}), {400, 0});

    const Screenshot shot;
    // Red is left between y 90 and 100 of the outer square, green between x 90 and 100, where both
    // stencils agree.
    EXPECT_EQ(shot.count(kRed), 100 * 10);
    EXPECT_EQ(shot.count(kGreen), 10 * 10);
    EXPECT_EQ(shot.count(kBlue), 5 * 5);
    EXPECT_EQ(shot.count(kYellow), 7 * 7);
}

TEST_F(RendererTest, AStencilRunsActionsAndWithAThresholdOnlyItsOpaquePartCounts) {
    Texture* mask = solidTexture({20, 10}, color::kWhite.withAlpha(100));
    mask->write(0, 0, Image({10, 10}, color::kWhite));
    StencilClip* clip = StencilClip::create(Sprite::createWithTexture(mask));
    clip->addChild(ColorLayer::create(kRed));
    show(clip)->getStencil()->run(act::place({110, 105}));
    Stage::step();
    EXPECT_EQ(Screenshot().count(kRed, {100, 100, 20, 10}), 20 * 10);

    // The right half's alpha of 100 is 0.39 of full, under the threshold, so just the left 10 by
    // 10 counts. Without a threshold the whole sprite did, whatever its alpha.
    clip->setAlphaThreshold(0.5f);
    EXPECT_EQ(Screenshot().count(kRed), 10 * 10);
}

TEST_F(RendererTest, ARenderTargetHoldsItsPictureUprightAndIgnoresTheClippingAroundIt) {
    const Retained target = RenderTarget::create({100, 100});
    const Retained<Node> subject = clipTo({{0, 80, 30, 20}}, false, ColorLayer::create(kRed));
    ScissorClip* clip = show(ScissorClip::create({400, 400, 10, 10}));
    clip->addChild(ColorLayer::create(kGreen));
    clip->addChild(
        make<Painter>([&](Renderer& renderer) { target->capture(renderer, [&] { subject->visit(renderer, {}); }); }));
    clip->addChild(ColorLayer::create(kBlue, {405, 480}));
    show(Sprite::createWithTexture(target->texture()), {200, 200});

    const Screenshot shot;
    // The red piece is 80 above the target's bottom and so shows at y 200 + 80 = 280. The blue
    // layer comes after the capture and is cut to x 400 to 405, which shows that the scissor holds
    // again.
    EXPECT_EQ(shot.count(kRed, {200, 280, 30, 20}), 30 * 20);
    EXPECT_EQ(shot.count(kRed), 30 * 20);
    EXPECT_EQ(shot.count(kGreen), 5 * 10);
    EXPECT_EQ(shot.count(kBlue), 5 * 10);
    EXPECT_EQ(target->readPixels().at(50, 50), color::kClear);
}

TEST_F(RendererTest, EachDrawGetsTheUniformsThatItsMaterialHadThen) {
    Shader* shader = Shader::create(R"(
        uniform vec4 u_fill;
        uniform float u_edge;
        void main() { gl_FragColor = v_position.x < u_edge ? u_fill : vec4(0.0); })");
    const Retained material = Material::create(shader);
    material->set("u_edge", 5.f);
    show(make<Painter>([&](Renderer& renderer) {
        material->set("u_fill", kRed);
        renderer.drawQuad({.material = material}, {}, {.box = {0, 0, 10, 10}}, color::kWhite);
        // The first quad has been handed over but must keep its red; if it read the material at
        // the end of the frame, both quads would be green.
        material->set("u_fill", kGreen);
        renderer.drawQuad({.material = material}, {}, {.box = {0, 10, 10, 10}}, color::kWhite);
    }));
    Sprite* sprite = show(Sprite::createWithTexture(solidTexture({10, 10}, kYellow)), {0, 20});
    sprite->setMaterial(Material::create(shader));
    sprite->getMaterial()->set("u_fill", kBlue);
    sprite->getMaterial()->set("u_edge", 2.f);

    const Screenshot shot;
    EXPECT_EQ(shot.count(kRed), 5 * 10);
    EXPECT_EQ(shot.count(kGreen), 5 * 10);
    EXPECT_EQ(shot.count(kBlue), 2 * 10);
}

TEST_F(RendererTest, AShaderThatDoesNotCompileSaysWhyOnceAndDrawsPlainly) {
    Sprite* sprite = show(Sprite::createWithTexture(solidTexture({10, 10}, kRed)));
    sprite->setMaterial(Material::create(Shader::create("void main() { gl_FragColor = nonsense; }")));
    const LogCapture log;
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Screenshot().count(kRed), 10 * 10);
    EXPECT_TRUE(log.hasOneErrorAbout("nonsense"));
}

TEST_F(RendererTest, ACustomCommandRunsInDrawingOrderAndMayLeaveAMess) {
    show(ColorLayer::create(kRed));
    show(make<Painter>([](Renderer& renderer) {
        renderer.runCommand([] {
            // Leaves the scissor on, the clear colour changed and no program in use. The renderer
            // has to set its own state again, or the blue layer would be cut to the 20 by 20
            // corner instead of covering the left half of the green.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 20, 20);
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glUseProgram(0);
        });
    }));
    show(ColorLayer::create(kBlue, {10, 480}));
    drawStatistics();

    const Screenshot shot;
    EXPECT_EQ(shot.count(kGreen), 10 * 20);
    EXPECT_EQ(shot.count(kBlue), 10 * 480);
}

TEST(SurfaceTest, WithoutADisplayThereIsNoWindowAndOneLineSaysSo) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    const TemporaryFolder noCompositorHere;
    // With its variable unset, a Wayland client still looks for a default socket in the runtime
    // folder, so that has to be an empty folder.
    setenv("XDG_RUNTIME_DIR", noCompositorHere.path().c_str(), true);
    const LogCapture log;
    EXPECT_FALSE(Surface::displaySize());
    EXPECT_FALSE(Surface::openWindow("Test", {100, 100}));
    EXPECT_TRUE(log.hasOneErrorAbout("no display"));
}

}  // namespace
}  // namespace engine
