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
        dropClearOf(*lower, *upper, units(kInkClearance));
        EXPECT_NEAR(inkOverlap(*upper, *lower, units(kInkClearance)), 0, 0.01);
        EXPECT_EQ(before - lower->getPosition().y > units(kInkClearance), stemOnStem);
        lower->removeFromParent();
        upper->removeFromParent();
    }
}

TEST_F(InkBoxTest, KeepsATextsInkToTheSideOfALineThatItCrossesAndLeavesOneClearOfIt) {
    // A Thai title's tone marks stand over its line, a g's tail under it: the marks are what meet a rim or a rule.
    struct Case {
        const char* text;
        bool under;
        /// How far the ink reaches across the line, in points: less than nothing keeps clear of it.
        float across;
    };
    for (const auto& [text, under, across] :
         {Case{"ตั๋วทอง", true, 3}, Case{"ตั๋วทอง", true, -5}, Case{"Sugar", false, 3}, Case{"Sugar", false, -5}}) {
        LabelExt* label = place(makeText(text, {.size = 110}), screen_, kCentered);
        const engine::Rect ink = glyphsOf(*label);
        const float line = under ? ink.top() - across : ink.bottom() + across;
        const float before = label->getPosition().y;
        if (under) {
            keepInkUnder(*label, line);
        } else {
            keepInkOver(*label, line);
        }
        const float moved = label->getPosition().y - before;
        const float kept = across + units(kInkClearance);
        EXPECT_NEAR(moved, kept > 0 ? (under ? -kept : kept) : 0, 0.01) << text << (under ? " under" : " over");
        label->removeFromParent();
    }
}

TEST_F(InkBoxTest, MovesATextIntoARoundedEndByTheLeastThatKeepsItsInkInside) {
    // A name on a pill's end, whose corners round off by the ink's height: beside its straight side, left of it, under
    // its lower corner and below that corner's reach, each centre placed in shares of that height.
    struct Case {
        const char* where;
        /// The lower corner's centre, right of and above the ink's lower left corner; the upper stands above the ink.
        float right, up;
        /// Whether it moves, and whether its ink ends up right of the centres.
        bool moves, pastCentre;
    };
    constexpr float kColumn = 0.5f;
    for (const auto& [where, right, up, moves, pastCentre] : {
             Case{"beside the straight side", 0.5f, -0.1f, false, false},
             Case{"left of the straight side", 1.2f, -0.1f, true, false},
             Case{"right of the centres", -0.1f, 0.5f, false, true},
             Case{"under the corner", 0.8f, 0.8f, true, false},
             Case{"below the corner's reach", 0.5f, 1.1f, true, true},
         }) {
        SCOPED_TRACE(where);
        LabelExt* label = place(makeText("HE", {.size = 110}), screen_, kCentered);
        const engine::Rect ink = glyphsOf(*label);
        const float radius = ink.size.height;
        const Vec2 centre(ink.left() + right * radius, ink.bottom() + up * radius);
        const float upper = ink.top() + 1;
        const float shift = inkPastRoundEnd(*label, centre, upper, radius);
        EXPECT_EQ(shift > kColumn, moves) << shift;
        // Moved by less, some ink stays out; by the shift, none.
        const Vec2 start = label->getPosition();
        label->setPosition(start + Vec2(shift - 2 * kColumn, 0));
        EXPECT_EQ(inkPastRoundEnd(*label, centre, upper, radius) > kColumn, moves);
        label->setPosition(start + Vec2(shift, 0));
        EXPECT_LE(inkPastRoundEnd(*label, centre, upper, radius), kColumn);
        EXPECT_EQ(glyphsOf(*label).left() >= centre.x - kColumn, pastCentre);
        label->removeFromParent();
    }
}

}  // namespace
}  // namespace plumvale
