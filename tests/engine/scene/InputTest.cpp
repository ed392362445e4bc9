/*
 * Sends simulated taps, drags and key presses through the input system and checks who hears them
 * and in what order. The first group of tests uses bare nodes whose listeners write letters into a
 * string. The second presses a menu item and counts how often its callback fires, also when nodes
 * are hidden, disabled or removed in the middle of a press.
 */
#include "engine/input/Input.h"

#include "engine/input/Menu.h"
#include "support/StageTest.h"

namespace engine {
namespace {

class InputTest : public StageTest {
protected:
    /// Notes its mark when offered a touch, and the mark in upper case when the touch ends.
    TouchListener* listen(Node* node, char mark, bool claims = true) {
        TouchListener* listener = node->addTouchListener();
        // A listener that returns false has been offered the touch but does not hear of its end.
        listener->onBegan = [=, this](Touch&) {
            notes_ += mark;
            return claims;
        };
        listener->onEnded = [=, this](Touch&) { notes_ += static_cast<char>(std::toupper(mark)); };
        return listener;
    }

    Node* childOf(Node* parent, int zOrder = 0) {
        Node* child = Node::create();
        parent->addChild(child, zOrder);
        return child;
    }

    std::string tapped() {
        player::tap({5, 5});
        // Emptying the notes here lets a test compare each tap by itself.
        return std::exchange(notes_, {});
    }

    std::string notes_;
};

TEST_F(InputTest, TouchesGoFrontToBackUntilOneIsSwallowed) {
    Node* front = childOf(scene_, 5);
    Node* back = childOf(scene_);
    front->setVisible(false);
    // The listeners are added from back to front, so the expected order cannot come from the order
    // of registration.
    listen(childOf(back, -1), 'e');
    TouchListener* blocker = listen(back, 'd');
    listen(front, 'c', false);
    listen(childOf(front), 'b');
    // A lower priority goes first whatever the depth, so 'a' leads from the very back. Then depth
    // decides: a child in front of its parent, a child with negative order behind it. Hidden nodes
    // are offered touches too, and 'c' has no capital because it did not claim.
    listen(childOf(scene_, -9), 'a')->priority = -1;
    EXPECT_EQ(tapped(), "abcdeABDE");

    // Only a touch that was claimed is withheld from those behind, here 'e'.
    blocker->swallows = true;
    EXPECT_EQ(tapped(), "abcdABD");
}

TEST_F(InputTest, ListenersComeAndGoDuringADispatchAndWaitOffStage) {
    const Retained<Node> back = childOf(scene_);
    listen(back, 'b');
    Node* front = childOf(scene_);
    TouchListener* listener = listen(front, 'f');
    listener->onBegan = [&, captured = std::string(100, 'x')](Touch&) {
        // This clears the function that is running, so its captures must live until it returns;
        // the size check below reads one of them.
        listener->onBegan = nullptr;
        front->removeFromParent();
        back->removeFromParent();
        // A listener added during a dispatch waits for the next touch, and the removed 'b' is
        // passed over, so the first tap notes nothing.
        listen(childOf(scene_), 'n');
        return captured.size() == 100;
    };
    EXPECT_EQ(tapped(), "");
    EXPECT_EQ(tapped(), "nN");
    // The retained node kept its listener off stage. Added again, it is the last sibling and so
    // comes before 'n'.
    show(back.get());
    EXPECT_EQ(tapped(), "bnBN");
}

TEST_F(InputTest, TheBackKeyReachesEveryEnabledListener) {
    for (char mark : {'a', 'b', 'c'}) {
        childOf(scene_)->addBackKeyListener([this, mark] { notes_ += mark; })->enabled = mark != 'b';
    }
    player::pressBack();
    // Keys also go from front to back, and the node added last is in front.
    EXPECT_EQ(notes_, "ca");
}

class MenuTest : public StageTest {
protected:
    MenuTest() {
        menu_->setPosition({});
        item_->setPosition(100, 100);
        menu_->addChild(item_);
    }

    int presses_ = 0;
    Retained<Menu> menu_ = show(Menu::create());
    Retained<MenuItem> item_ = MenuItem::create({40, 20}, [this] { ++presses_; });
};

TEST_F(MenuTest, AnItemFiresWhereTheFingerEndsOnItEdgesIncluded) {
    // The item covers x from 80 to 120 and y from 90 to 110, so this is its very corner and the
    // only press that counts. The others are one unit outside, end outside, or begin outside.
    player::tap({120, 110});
    player::tap({121, 100});
    player::drag({100, 100}, {200, 100});
    player::drag({200, 100}, {100, 100});
    EXPECT_EQ(presses_, 1);
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(MenuTest, NothingHiddenOrDisabledFiresEvenIfThatHappensDuringThePress) {
    const std::function<void(bool)> switches[] = {
        [this](bool on) { scene_->setVisible(on); }, [this](bool on) { item_->setVisible(on); },
        [this](bool on) { menu_->setEnabled(on); }, [this](bool on) { item_->setEnabled(on); }};
    for (const auto& turn : switches) {
        Input::touchDown(0, {100, 100});
        // Switching off between down and up must cancel the press; the tap that follows tests one
        // that begins while off.
        turn(false);
        Input::touchUp(0, {100, 100});
        player::tap(*item_);
        turn(true);
    }
    EXPECT_EQ(presses_, 0);
    // Shows that the item works once all is switched on again, so the zero above means something.
    player::tap(*item_);
    EXPECT_EQ(presses_, 1);
}

TEST_F(MenuTest, AnItemIsReleasedBeforeItsCallbackWhichMayRemoveTheMenu) {
    // Gives up the fixture's own reference, leaving the menu to keep the item alive.
    const Weak<MenuItem> item = std::exchange(item_, nullptr).get();
    item->setCallback([this](MenuItem* sender) {
        EXPECT_FALSE(sender->isSelected());
        // The callback destroys itself and then its menu, yet still uses its captured pointer on
        // the last line. The caller therefore has to keep both function and item alive until it
        // returns.
        sender->setCallback(nullptr);
        std::exchange(menu_, nullptr)->removeFromParent();
        ++presses_;
    });
    player::tap({100, 100});
    EXPECT_EQ(presses_, 1);
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace engine
