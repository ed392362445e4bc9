#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/layout/InkBox.h"

namespace plumvale {
namespace {

using InkBoxTest = UiTest;

engine::Rect glyphsOf(const engine::Label& label) {
    engine::Rect box = label.toParentTransform().applyToRect(label.glyphInks().front().box);
    for (const engine::Label::GlyphInk& glyph : label.glyphInks())
        box = box.united(label.toParentTransform().applyToRect(glyph.box));
    return box;
}

TEST_F(InkBoxTest, MovesATextClearOnlyOfTheInkThatStandsOverItsInk) {
    // The tail of a p set on the top of a d's stem comes down into it; set the other way, their boxes reach as far
    // into each other in the blank corners beside the stems, where no ink stands over ink.
    constexpr float kReach = 2.5f;
    for (const bool stemOnStem : {true, false}) {
        LabelExt* lower = place(makeText("d", {.size = 150}), screen_, kCentered);
        LabelExt* upper = place(makeText("p", {.size = 150}), screen_, kCentered);
        const engine::Rect below = glyphsOf(*lower);
        const engine::Rect above = glyphsOf(*upper);
        const float across = stemOnStem ? below.right() - above.left() - kReach : below.left() - above.right() + kReach;
        upper->setPosition(upper->getPosition() + Vec2(across, below.top() - above.bottom() - kReach));
        EXPECT_EQ(inkOverlap(*upper, *lower, 0) > 0.5f, stemOnStem) << inkOverlap(*upper, *lower, 0);

        const float before = lower->getPosition().y;
        dropClearOf(*lower, *upper, units(kInkGap));
        EXPECT_NEAR(inkOverlap(*upper, *lower, units(kInkGap)), 0, 0.01);
        EXPECT_EQ(before - lower->getPosition().y > units(kInkGap), stemOnStem);
        lower->removeFromParent();
        upper->removeFromParent();
    }
}

}  // namespace
}  // namespace plumvale
