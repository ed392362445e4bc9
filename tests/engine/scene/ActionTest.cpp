/*
 * Runs actions on nodes in virtual time and checks the order and number of their effects. Most
 * callbacks append a letter to one shared string, so a single comparison shows what fired, how
 * often and in which order. The other tests read the node's position, scale or list of running
 * actions after a wait.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "support/StageTest.h"

namespace engine {
namespace {

class ActionTest : public StageTest {
protected:
    Action* note(char mark) {
        return act::call([this, mark] { notes_ += mark; });
    }

    Retained<Node> node_ = show(Node::create());
    std::string notes_;
};

TEST_F(ActionTest, NothingRunsInTheStepThatStartsIt) {
    Node* later = show(Node::create());
    // The action for 'b' is started while a step is under way, so it has to wait for the next one.
    node_->run(act::sequence(note('a'), act::call([&] { later->run(note('b')); })));
    EXPECT_EQ(notes_, "");
    Stage::step();
    EXPECT_EQ(notes_, "a");
    Stage::step();
    EXPECT_EQ(notes_, "ab");
}

TEST_F(ActionTest, TiesFireByTargetInOrderOfRegistrationThenInStartOrder) {
    Node* second = show(Node::create());
    second->run(act::sequence(act::delay(0.1f), note('a')));
    node_->run(act::sequence(act::delay(0.1f), note('c')));
    // Its two delays also add up to 0.1 s, so all four calls fall due together. 'b' comes before
    // 'c' though it was started later, because the calls go target by target and this target was
    // the first to run an action.
    second->run(act::sequence(act::delay(0.05f), act::delay(0.05f), note('b')));
    node_->run(act::sequence(act::delay(0.1f), note('d')));
    player::wait(0.1);
    EXPECT_EQ(notes_, "abcd");
}

TEST_F(ActionTest, ACallbackMayRemoveItsNodeAndDueCallsStillFire) {
    const Weak<Node> node = show(Node::create());
    // The removal and 'a' are due at the same moment, so 'a' still fires. 'x' is due 0.1 s later,
    // and 'y' belongs to another action, which the removal has stopped.
    node->run(act::sequence(act::delay(0.1f), act::removeSelf(), note('a'), act::delay(0.1f), note('x')));
    node->run(act::sequence(act::delay(0.1f), note('y')));
    player::wait(1);
    EXPECT_EQ(notes_, "a");
    EXPECT_FALSE(node);
}

TEST_F(ActionTest, AnActionStartedAfterStoppingAllFromInsideSurvives) {
    node_->run(act::forever(act::sequence(act::delay(0.1f), act::call([this] {
                                              node_->stopAllActions();
                                              // This replaces the loop that is calling it. The new
                                              // action starts at 0.1 s and ends at 0.2 s, so it is
                                              // still there at 0.15 s, and 'a' is noted just once
                                              // because the loop does not come round again.
                                              node_->run(act::sequence(act::delay(0.1f), note('a')), 7);
                                          }))));
    player::wait(0.15);
    EXPECT_NE(node_->getActionByTag(7), nullptr);
    player::wait(1);
    EXPECT_EQ(notes_, "a");
    EXPECT_EQ(node_->getActionByTag(7), nullptr);
}

TEST_F(ActionTest, EveryEasingEndsExactlyAndFiresEachCallOnce) {
    const std::function<Action*(Action*)> easings[] = {
        act::sineIn,
        act::sineOut,
        act::sineInOut,
        act::exponentialIn,
        act::exponentialOut,
        act::exponentialInOut,
        act::backIn,
        act::backOut,
        act::backInOut,
        act::bounceOut,
        [](Action* action) { return act::elasticOut(action); },
        [](Action* action) { return act::easeInOut(act::backInOut(action), 2.5f); },
    };
    // Back and elastic curves leave the range from 0 to 1 and bounce runs back and forth, so
    // progress can pass a call more than once. Each call must still fire once, and the end
    // position must match exactly, not nearly.
    for (const auto& ease : easings) {
        notes_.clear();
        node_->setPosition({});
        node_->run(ease(act::sequence(note('a'), act::moveTo(0.2f, {10, 0}), note('b'),
                                      act::group(act::moveTo(0.3f, {30.1f, 7}), note('c')))));
        player::wait(0.5);
        EXPECT_EQ(notes_, "abc");
        EXPECT_EQ(node_->getPosition(), Vec2(30.1f, 7));
        EXPECT_EQ(node_->runningActionCount(), 0);
    }
}

TEST_F(ActionTest, CompositesKnowTheirDurationAndZeroIsSafe) {
    Action* action =
        act::repeat(3, act::sequence(act::group(act::delay(0.1f), act::fadeOut(0.2f)), nullptr, note('a')));
    EXPECT_NEAR(action->duration(), 0.6, 1e-6);
    node_->run(action);
    // The whole action has no length, so dividing by its duration would fail. It completes in its
    // first step.
    node_->run(act::sineOut(act::group(act::scaleTo(0, 2), act::repeat(2, note('z')))));
    player::wait(0.6);
    EXPECT_EQ(notes_, "zzaaa");
    EXPECT_EQ(node_->getScale(), 2);

    notes_.clear();
    // An endless loop of no length runs one round a step instead of hanging; 0.05 s holds three
    // steps.
    node_->run(act::forever(note('f')));
    player::wait(0.05);
    EXPECT_EQ(notes_, "fff");
}

TEST_F(ActionTest, MovesAddUpAndToActionsReadTheirStartWhenTheyBegin) {
    // The three movements run at once and each adds its own change, so none overwrites another.
    // The jump and the shake leave no height or offset behind, and the sum is (100, 40).
    node_->run(act::moveTo(1, {100, 0}));
    node_->run(act::jumpBy(0.5f, {0, 40}, 100));
    node_->run(act::shake(0.3f, 5));
    // The second scaling starts from 3, the value reached at 0.5 s. Halfway through at 1 s it
    // stands at 3 + (5 - 3) / 2 = 4.
    node_->run(act::sequence(act::scaleTo(0.5f, 3), act::scaleTo(1, 5)));
    player::wait(1);
    EXPECT_TRUE(near(node_->getPosition(), {100, 40}));
    EXPECT_FLOAT_EQ(node_->getScale(), 4);
}

TEST_F(ActionTest, WrappersStartAndStopTheVeryActionOnEveryRepeat) {
    struct Probe : Action {
        explicit Probe(std::string& notes) : Action(0.1), notes(notes) {}
        void onStart() override { notes += '('; }
        void onStop() override { notes += ')'; }
        std::string& notes;
    };
    node_->run(act::forever(act::sineIn(act::sequence(make<Probe>(notes_)))));
    // Rounds start at 0, 0.1 and 0.2 s, so the third is still open here and gets its closing mark
    // from stopAllActions().
    player::wait(0.25);
    node_->stopAllActions();
    EXPECT_EQ(notes_, "()()()");
}

}  // namespace
}  // namespace engine
