/*
 * Drives alerts and stock actions by simulated taps and waits, then reads tap counters, node
 * transforms and running action counts. The alert tests count presses on the dialog's own button
 * and on what lies beneath it, so the counts tell who received a tap. The action tests sample a
 * node partway and at the end, so their waits must add up to the durations of the actions.
 */
#include "engine/action/Actions.h"
#include "support/StageTest.h"
#include "ui-lib/widgets/VTActions.h"
#include "ui-lib/widgets/VTAlertBase.h"

namespace vantor2d {
namespace {

/// An alert with one button in the middle of the window.
class ButtonAlert : public VTAlertBase {
public:
    // The button keeps a reference to the counter, so the counter has to outlive the alert.
    bool init(int& presses) {
        VTAlertBase::init();
        menu_->addChild(MenuItem::create({100, 100}, [&presses] { ++presses; }));
        return true;
    }
};

class AlertTest : public StageTest {
protected:
    void tapMiddle() { player::tap(scene_->center()); }
};

TEST_F(AlertTest, BlocksWhatIsUnderItAndTakesNoPressWhileItMoves) {
    int under = 0;
    int inside = 0;
    show(Menu::create())->addChild(MenuItem::create({400, 400}, [&] { ++under; }));

    using enum VTAlertBase::Animation;
    for (auto animation : {AnimationScale, AnimationTop, AnimationLeft, AnimationRight}) {
        under = inside = 0;
        const Weak<ButtonAlert> alert = build<ButtonAlert>(inside);
        alert->showInNode(scene_, animation);
        player::wait(0.45);
        tapMiddle();
        alert->dismiss(animation);
        player::wait(0.2);
        // 150 to the right misses the alert's button, which reaches 50 from the centre, but lies
        // over the item beneath, which reaches 200.
        player::tap(scene_->center() + Vec2(150, 0));
        tapMiddle();
        EXPECT_EQ(std::pair(under, inside), std::pair(0, 1));

        // A second dismissal during the first must neither restart it nor keep the alert alive.
        alert->dismiss(animation);
        player::wait(0.5);
        tapMiddle();
        EXPECT_EQ(under, 1);
        EXPECT_FALSE(alert);
    }
}

TEST_F(AlertTest, APushedAlertComesBackWhenTheOneAboveItPops) {
    int first = 0;
    int second = 0;
    ButtonAlert* lower = build<ButtonAlert>(first);
    lower->showInNode(scene_);
    ButtonAlert* upper = build<ButtonAlert>(second);
    lower->pushAlert(upper);
    player::wait(1);
    tapMiddle();
    upper->popAlert();
    player::wait(1);
    tapMiddle();
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
    EXPECT_EQ(scene_->getChildren().size(), 1u);
}

using LibraryActionTest = StageTest;

TEST_F(LibraryActionTest, AxisMovesRunSideBySideAndAMoveCanBeRedirected) {
    Node* node = show(Node::create());
    node->run(VTMoveX::create(0.5f, 50));
    node->run(VTMoveY::create(1, 300));
    // Both vertical moves add their own change, so y ends at 300 + 7.
    node->run(act::moveBy(1, {0, 7}));
    player::wait(1);
    EXPECT_TRUE(near(node->getPosition(), {50, 307}));

    VTMoveTo* move = VTMoveTo::create(1, {});
    node->run(act::sineOut(move));
    player::wait(0.5);
    // Only the target changes halfway, so the running ease still ends exactly on the new one.
    move->set(move->getStartPosition(), {9, 9});
    player::wait(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(9, 9));
}

TEST_F(LibraryActionTest, APopSettlesAtItsScaleAndAStandbyBreathesForever) {
    Node* popped = show(Node::create());
    popped->run(VTActionCommon::popUp(2));
    player::wait(0.2f);
    EXPECT_NEAR(popped->getScale(), 2.2f, 0.01f);
    player::wait(0.15f);
    EXPECT_NEAR(popped->getScale(), 1.8f, 0.01f);
    player::wait(0.15f);
    EXPECT_NEAR(popped->getScale(), 2, 0.01f);
    EXPECT_EQ(popped->runningActionCount(), 0);

    // The ease stretches the first half of each beat: it ends a third of the way through.
    Node* waiting = show(Node::create());
    waiting->run(VTActionCommon::buttonStandby());
    for (int beat = 0; beat < 3; ++beat) {
        // One beat lasts 0.9 + 1.8 = 2.7 seconds.
        player::wait(0.9f);
        EXPECT_TRUE(near({waiting->getScaleX(), waiting->getScaleY()}, {0.95f, 1.05f})) << beat;
        player::wait(1.8f);
        EXPECT_TRUE(near({waiting->getScaleX(), waiting->getScaleY()}, {1, 1})) << beat;
    }
    EXPECT_EQ(waiting->runningActionCount(), 1);
}

}  // namespace
}  // namespace vantor2d
