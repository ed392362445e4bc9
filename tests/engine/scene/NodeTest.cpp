/*
 * Checks the tree of nodes: placing, drawing order, inherited opacity, and what happens to actions
 * and timers when a node is paused or removed. Waits advance virtual time, and counters show what
 * ran meanwhile. The last test compares the number of live objects before and after, to catch
 * anything that keeps a removed subtree alive.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Scheduler.h"
#include "support/StageTest.h"

namespace engine {
namespace {

using NodeTest = StageTest;

std::vector<int> tagsOfChildren(const Node& parent) {
    std::vector<int> tags;
    for (const auto& child : parent.getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenArePlacedFromTheParentsCornerThroughItsScaleAndClockwiseTurn) {
    Node* parent = Node::create({100, 40});
    parent->setAnchorPoint(anchor::kCenter);
    parent->setPosition(200, 300);
    Node* child = Node::create({10, 10});
    parent->addChild(child);
    // The parent is centred on (200, 300), so its lower left corner is at (200 - 50, 300 - 20).
    EXPECT_EQ(child->toWorld({}), Vec2(150, 280));

    parent->setScale(2);
    parent->setRotation(450);
    EXPECT_EQ(parent->getRotation(), 450);
    // The turn of 450 degrees acts as 90 but is reported as it was set. The corner's offset (-50,
    // -20) doubles to (-100, -40) and turns clockwise to (-40, 100), which gives (160, 400).
    EXPECT_TRUE(near(child->toWorld({}), {160, 400}));
    EXPECT_TRUE(near(child->toLocal({160, 400}), {}));

    // A scale of 0 cannot be inverted, so no point counts as inside, not even the parent's own
    // position.
    parent->setScale(0);
    EXPECT_FALSE(child->containsWorldPoint({200, 300}));
}

TEST_F(NodeTest, TiesKeepTheirOrderAndReorderingMovesLastAmongEquals) {
    // Orders this large differ by one but would fall together if they were held as floats, which
    // are exact for whole numbers only up to 16,777,216.
    for (int tag : {1, 2, 3}) scene_->addChild(Node::create(), 20'000'001, tag);
    scene_->addChild(Node::create(), 20'000'000, 4);
    scene_->addChild(Node::create(), -1, 5);
    EXPECT_EQ(tagsOfChildren(*scene_), (std::vector{5, 4, 1, 2, 3}));

    // Setting the order it already has still moves the node behind its equals in the list.
    scene_->reorderChild(scene_->getChildByTag(1), 20'000'001);
    scene_->getChildByTag(5)->setZOrder(20'000'000);
    EXPECT_EQ(tagsOfChildren(*scene_), (std::vector{4, 5, 2, 3, 1}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereSwitchedOn) {
    Node *top = Node::create(), *middle = Node::create(), *leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setCascadeOpacity(true);
    top->setColor({255, 0, 0});
    top->setOpacity(128);
    middle->setOpacity(128);
    // 128 * 128 / 255 gives 64. The colour stays white because only opacity was told to cascade,
    // and the leaf is untouched because the middle node does not pass it on.
    EXPECT_EQ(middle->displayedColor(), color::kWhite.withAlpha(64));
    EXPECT_EQ(leaf->displayedColor(), color::kWhite);

    middle->setCascadeOpacity(true);
    EXPECT_EQ(leaf->displayedColor().a, 64);
    // Under its new parent the leaf loses the opacity it had inherited.
    scene_->addChild(leaf);
    EXPECT_EQ(leaf->displayedColor().a, kOpaque);
}

TEST_F(NodeTest, RemovalStopsOrPausesTheSubtree) {
    for (Cleanup cleanup : {Cleanup::Yes, Cleanup::No}) {
        // Retained, since the node must outlive its removal to be shown again.
        const Retained<Node> parent = show(Node::create());
        Node* child = Node::create();
        parent->addChild(child);
        int calls = 0;
        child->run(act::after(1, [&] { ++calls; }));
        child->scheduleOnce("once", 1, [&] { ++calls; });

        player::wait(0.5);
        parent->removeFromParent(cleanup);
        player::wait(2);
        EXPECT_EQ(calls, 0);
        show(parent.get());
        player::wait(0.5);
        // Without cleanup both calls still have 0.5 s to go after the removal. The 2 s off stage
        // do not count, so they fire at the end of this wait; with cleanup they are gone.
        EXPECT_EQ(calls, cleanup == Cleanup::Yes ? 0 : 2);
    }
}

TEST_F(NodeTest, PausingActsOnOneNodeAndHiddenNodesRun) {
    Node* parent = show(Node::create());
    // Neither the pause nor the hiding reaches the child, which is added afterwards and finishes
    // its move.
    parent->pause();
    parent->setVisible(false);
    Node* child = Node::create();
    parent->addChild(child);
    for (Node* node : {parent, child}) node->run(act::moveTo(0.1f, {10, 0}));

    player::wait(1);
    EXPECT_EQ(parent->getPosition().x, 0);
    EXPECT_EQ(child->getPosition().x, 10);
    parent->resume();
    player::wait(0.1);
    EXPECT_EQ(parent->getPosition().x, 10);
}

TEST_F(NodeTest, ATimerRestartsInsteadOfDoublingAndMayEndItself) {
    Node* node = show(Node::create());
    int ticks = 0;
    const auto tick = [&, captured = std::string(100, 'x')] {
        if (++ticks == 3) node->removeFromParent();
        // By the third tick the node has been removed, so this reads the captures of a callback
        // whose timer has ended.
        EXPECT_EQ(captured.size(), 100u);
    };
    node->schedule("tick", 1, tick);
    player::wait(0.9);
    // The same key replaces the running timer and counts from zero. Had the first one survived, it
    // would have ticked 1 s after the start, within the next wait.
    node->schedule("tick", 1, tick);
    player::wait(0.9);
    EXPECT_EQ(ticks, 0);
    player::wait(0.1);
    EXPECT_EQ(ticks, 1);
    player::wait(10);
    EXPECT_EQ(ticks, 3);
}

TEST_F(NodeTest, AFreeTimerEndsWithItsOwnerEvenFromItsOwnTick) {
    auto timer = std::make_unique<Timer>();
    int ticks = 0;
    timer->every(0, [&] {
        // The fifth call destroys the timer that is calling it and then still counts itself, which
        // gives 5.
        if (ticks == 4) timer.reset();
        ++ticks;
    });
    player::wait(1);
    EXPECT_EQ(ticks, 5);
}

TEST_F(NodeTest, NothingIsLeftOfARemovedSubtreeOrOfOneThatWasNeverAdded) {
    const int before = Object::liveCount();
    // One subtree is on stage and one never gets there; the second has to go with the end of a
    // step, despite its action, update and listener.
    for (Node* node : {show(Node::create()), Node::create()}) {
        node->addChild(Node::create());
        node->run(act::forever(act::rotateBy(1, 360)));
        node->scheduleUpdate();
        node->addTouchListener();
    }
    player::wait(0.1);
    scene_->removeAllChildren();
    // Objects may be held until the step ends, so time must pass before counting.
    player::wait(0.1);
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
}  // namespace engine
