/*
 * Puts tips, guide bubbles and help alerts on the test screen and checks where they stand, how
 * they close and what they leave behind. Game time passes only where a test calls for it, so each
 * wait decides which stage of an animation the checks after it see. Nodes are then looked up
 * afresh by type, text or picture name, and a null result means that the node is gone.
 */
#include "support/UiTest.h"
#include "ui/Widgets.h"
#include "ui/text/LabelAnimated.h"
#include "ui/tips/GuideInfoNode.h"
#include "ui/tips/HelpAlert.h"

namespace plumvale {
namespace {

using TipsTest = UiTest;

TEST_F(TipsTest, ABubbleSlidesOntoTheScreenWhileItsArrowStaysOnThePoint) {
    const float right = View::size().width;
    const float top = View::size().height;
    const std::pair<DirectionType, Vec2> cases[] = {{DirectionType::Down, {40, 300}},
                                                    {DirectionType::Up, {right - 40, 300}},
                                                    {DirectionType::Left, {40, 40}},
                                                    {DirectionType::Right, {400, top - 40}}};
    for (const auto& [direction, point] : cases) {
        TipSlot slot;
        TipNode* tip = TipNode::createWithInfo("A tip", {700, 400}, direction);
        tip->setFitScale(0.8f);
        slot.show(tip, screen_, point);
        player::wait(0.5);
        const Rect box = tip->getWorldBox();
        // The smallest of the four gaps is exactly the margin, so the box touches the margin on
        // one side at least and crosses it on none.
        EXPECT_NEAR(std::min({box.left(), box.bottom(), right - box.right(), top - box.top()}), units(50), 0.1f);
        const Node* arrow = player::find("Common/tipArrow.png");
        EXPECT_LT(arrow->toWorld({arrow->width() / 2, 0}).distanceTo(point), 0.1f);
    }
}

TEST_F(TipsTest, ASlotHoldsOneBubbleWhichATouchClosesWithoutBeingSwallowed) {
    TipSlot slot;
    int taps = 0;
    Node* button = show(makeGreenButton("Common.Claim", [&] { ++taps; }));
    // Shown twice for the same button, so that a second bubble left beside the first would make
    // the count below 2.
    for (int i = 0; i < 2; ++i) slot.showAt(TipNode::createWithInfo("A tip", {600, 250}), screen_, button);
    player::wait(1);
    EXPECT_EQ(player::findAll<TipNode>().size(), 1u);

    tap("Claim");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(player::find<TipNode>(), nullptr);
    EXPECT_EQ(slot.get(), nullptr);
}

TEST_F(TipsTest, AFloatingTipReplacesTheLastAndLeavesNothing) {
    showFloatingTip("First", screen_);
    Node* tip = showFloatingTip("The board is full", screen_, {0, kMid});
    player::wait(1);
    EXPECT_EQ(player::find("First"), nullptr);
    EXPECT_GE(tip->getWorldBox().left(), 0);
    player::wait(1);
    EXPECT_EQ(player::find("The board is full"), nullptr);
}

TEST_F(TipsTest, AGuideBubbleHighlightsTheFirstOccurrenceAndTypesUntilItIsCutShort) {
    auto* bubble = show(make<GuideInfoNode>());
    bubble->updateContent("Süß, süß, süß", "süß", true);
    auto* label = player::find<LabelAnimated>();
    // Indices count letters, not bytes: the capitalised word holds 0 to 2 and does not match, the
    // first match holds 5 to 7, and 10 starts a second match that stays plain.
    for (const auto& [index, isHighlighted] : {std::pair(2, false), {5, true}, {7, true}, {8, false}, {10, false}}) {
        EXPECT_EQ(label->letter(index)->getColor() == kHighlightLabelColor3B, isHighlighted) << index;
    }

    player::wait(0.7);
    bubble->updateInfo("Now #this#", true);
    player::wait(0.7);
    EXPECT_TRUE(bubble->isUpdatingContent()) << "The first text's typing must not end the second's";
    // The marks are not letters, so 7 is the last letter of "this"; scale 0 means that it is not
    // typed yet.
    EXPECT_EQ(label->letter(7)->getScale(), 0);
    bubble->stopUpdatingContent();
    EXPECT_FALSE(bubble->isUpdatingContent());
    EXPECT_EQ(label->letter(7)->getScale(), 1);
}

TEST_F(TipsTest, HelpIgnoresTapsUntilItIsCompleteAndATapAfterTheBackKeyDoesNotStrandIt) {
    HelpAlert::create()->showInNode(screen_);
    player::tap(View::center());
    player::wait(1.5);
    ASSERT_TRUE(screen_->hasAlert());
    tap("Tap to continue");
    EXPECT_EQ(player::find<HelpAlert>(), nullptr);

    open(HelpAlert::create());
    player::pressBack();
    tap("Tap to continue");
    EXPECT_EQ(player::find<HelpAlert>(), nullptr);
}

}  // namespace

}  // namespace plumvale
