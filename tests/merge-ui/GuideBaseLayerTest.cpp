/*
 * Drives the guide overlay on a test screen: its shadow's fade, the bubble's pop, the
 * tap-to-continue button and the way touches pass through it. Tests put a TestOverlay on screen
 * through showOverlay, call it directly and let player::wait run the animations before they read
 * the result. TestOverlay counts the continue taps, which tells a tap that reached the button from
 * one that did not.
 */
#include "engine/graphics/ColorLayer.h"
#include "host/player/Player.h"
#include "merge-ui/guide/GuideBaseLayer.h"
#include "support/UiTest.h"
#include "ui/menus/MenuItemSpriteExt.h"

namespace plumvale {
namespace {

class TestOverlay : public GuideBaseLayer {
public:
    explicit TestOverlay(float scale) : GuideBaseLayer(scale) {}
    void tapToContinueAction() override { ++taps; }
    int taps = 0;
};

class GuideBaseLayerTest : public UiTest {
protected:
    TestOverlay* showOverlay(float scale = 1) {
        overlay_ = make<TestOverlay>(scale);
        overlay_->initLayer();
        screen_->addChild(overlay_, 100);
        return overlay_;
    }

    Retained<TestOverlay> overlay_;
};

TEST_F(GuideBaseLayerTest, TheShadowFadesInAgainEachTimeUnlessItIsNotWanted) {
    showOverlay()->fadeInShadowLayer();
    player::wait(0.6);
    EXPECT_EQ(overlay_->getShadowLayer()->getOpacity(), 165);
    overlay_->fadeInShadowLayer();
    // Read with no wait in between: a second call drops the shadow from 165 to 0 at once and fades
    // it in anew.
    EXPECT_EQ(overlay_->getShadowLayer()->getOpacity(), 0);

    showOverlay();
    overlay_->setShowShadowLayer(false);
    overlay_->fadeInShadowLayer();
    EXPECT_EQ(overlay_->getShadowLayer(), nullptr);
}

TEST_F(GuideBaseLayerTest, TheBubblePopsOnceAndTheContinueButtonCoversTheScreenUntilItIsHidden) {
    showOverlay(0.8f);
    overlay_->hiddenGuideInfoNode();
    EXPECT_FALSE(overlay_->isGuideInfoShown());
    overlay_->showGuideInfoNode();
    player::wait(0.2);
    // The second call comes 0.2 seconds after the first, and the bubble must still settle at the
    // overlay's own scale of 0.8.
    overlay_->showGuideInfoNode();
    player::wait(0.6);
    EXPECT_FLOAT_EQ(overlay_->getGuideInfoNode()->getScale(), 0.8f);

    overlay_->showTapToContinue();
    // Shown twice on purpose: one tap must still count once, and a single hide must undo both
    // calls.
    overlay_->showTapToContinue();
    player::tap(Vec2{30, 40});
    EXPECT_EQ(overlay_->taps, 1);
    overlay_->hiddenTapToContinue();
    player::tap(Vec2{30, 40});
    EXPECT_EQ(overlay_->taps, 1);
}

TEST_F(GuideBaseLayerTest, ItsOwnListenerLeavesTouchesToWhatLiesBeneath) {
    int tapped = 0;
    showOverlay()->enableTouch();
    auto* beneath = show(MenuItemSpriteExt::create("GuideNode/arrow.png", [&] { ++tapped; }));
    overlay_->fadeInShadowLayer();
    // The overlay listens for touches and has its shadow up, yet the tap must still reach the
    // button.
    player::tap(*beneath);
    EXPECT_EQ(tapped, 1);
}

TEST_F(GuideBaseLayerTest, Looks) {
    shootAtEveryShape("merge-guide-base", [this] {
        showOverlay(0.9f);
        overlay_->fadeInShadowLayer();
        // The corner lies 60 left of and 60 below the centre, so the hole of 120 by 120 is centred
        // on the screen.
        overlay_->addMaskRectAt({screen_->center() - Vec2{60, 60}, Size{120, 120}});
        overlay_->showHandSpriteAt(screen_->center(), screen_->center() + Vec2{100, 0});
        overlay_->showArrowSpriteAt(screen_->center() + Vec2{0, 150});
        overlay_->updateGuideInfo("Guide_2_1", screen_->center() + Vec2{0, 300}, false);
        overlay_->showGuideInfoNode();
        player::wait(0.8);
    });
}

}  // namespace
}  // namespace plumvale
