/*
 * Drives an edit box through simulated touches, typing and keys, and checks its text and its
 * editing state. A tap on the box gives it the text focus, after which typed text and edit keys
 * reach it. The fixture counts the began and ended callbacks, so a test sees a missing report as
 * well as a doubled one.
 */
#include "engine/text/EditBox.h"

#include "engine/input/Listener.h"
#include "engine/scene/Stage.h"
#include "support/FontPackage.h"
#include "support/Pixels.h"

namespace engine {
namespace {

class EditBoxTest : public PixelTest {
protected:
    // The box covers 100 by 40 points from the origin, and a second one starts at y = 100, so the
    // last point lies on neither.
    static constexpr Vec2 kOnBox{50, 20}, kOnOtherBox{50, 120}, kElsewhere{300, 300};

    EditBoxTest() {
        box_->onEditingBegan = [this](EditBox*) { ++began_; };
        box_->onEditingEnded = [this](EditBox*) { ++ended_; };
    }

    static void tap(Vec2 point) {
        Input::touchDown(0, point);
        Input::touchUp(0, point);
    }

    // Members are built in this order, so the fonts are in place before the box is created.
    FontPackage package_;
    Retained<EditBox> box_ = show(EditBox::create({100, 40}, 20));
    int began_ = 0;
    int ended_ = 0;
};

TEST_F(EditBoxTest, TakesWhatIsTypedAfterATapUpToItsLength) {
    box_->setMaxLength(4);
    Input::typeText("early");
    tap(kOnBox);
    tap(kOnBox);
    // The line break is dropped and each code point counts as one, though the peach takes four
    // bytes; z would be the fifth.
    Input::typeText("a\né梅🍑z");
    EXPECT_EQ(box_->getString(), "aé梅🍑");
    Input::editKey(EditKey::Backspace);
    EXPECT_EQ(box_->getString(), "aé梅");

    // Five deletions for three letters: those on an empty text change nothing and do not end the
    // editing.
    for (int i = 0; i < 5; ++i) Input::editKey(EditKey::Backspace);
    box_->setAccepts(EditBox::Accepts::Number);
    // The second minus and the point are refused as no part of a whole number, not for length,
    // since "-12" has three of four letters.
    Input::typeText("-1x-2.");
    EXPECT_EQ(box_->getString(), "-12");
    EXPECT_EQ(began_, 1);
    EXPECT_EQ(ended_, 0);
}

TEST_F(EditBoxTest, ReportsTheEndOnceHoweverItComes) {
    show(EditBox::create({100, 40}, 20), {0, 100});
    scene_->addBackKeyListener([] { ADD_FAILURE() << "the box consumes the back key"; });
    // Claims the tap elsewhere, so the box has to notice a touch that another listener takes.
    TouchListener* button = show(Node::create())->addTouchListener();
    button->swallows = true;
    button->onBegan = [](Touch& touch) { return touch.location() == kElsewhere; };

    const std::function<void()> endings[] = {
        [] { Input::editKey(EditKey::Enter); },
        [] { Input::backKey(); },
        [] { tap(kElsewhere); },
        [] { tap(kOnOtherBox); },
        [this] {
            // A tap where the hidden box stands must not start editing, or the count of beginnings
            // would run ahead of the round.
            box_->setVisible(false);
            for (int step = 0; step < 60; ++step) Stage::step();
            tap(kOnBox);
            box_->setVisible(true);
        },
        [this] { box_->removeFromParent(); },
    };
    for (int round = 1; const auto& end : endings) {
        tap(kOnBox);
        end();
        EXPECT_FALSE(box_->isEditing()) << round;
        EXPECT_EQ(began_, round);
        // The round moves on here, after its last use; the macro evaluates the argument once.
        EXPECT_EQ(ended_, round++);
    }
    EXPECT_FALSE(Input::textFocus());
}

TEST_F(EditBoxTest, ADisabledBoxIsNotEdited) {
    tap(kOnBox);
    box_->setEnabled(false);
    EXPECT_FALSE(box_->isEditing()) << "disabling ends the editing under way";
    EXPECT_EQ(ended_, 1);
    tap(kOnBox);
    Input::typeText("7");
    EXPECT_FALSE(box_->isEditing());
    EXPECT_EQ(box_->getString(), "");
    box_->setEnabled(true);
    tap(kOnBox);
    EXPECT_TRUE(box_->isEditing());
}

TEST_F(EditBoxTest, ALongTextStaysInsideAndShowsItsEnd) {
    box_->setTextColor(kRed);
    // The spaces push the letters past the box's right edge, so red shows only once editing
    // scrolls to the end.
    box_->setString(std::string(40, ' ') + "MMM");
    EXPECT_EQ(Screenshot().count(kRed), 0);
    tap(kOnBox);
    EXPECT_GT(Screenshot().count(kRed, box_->getWorldBox()), 100);
}

}  // namespace
}  // namespace engine
