/*
 * Checks the tools that lay out, draw and move nodes: placing, rows and columns, anchors, shaders,
 * dashed lines and motion actions. Layout tests compare sizes and positions worked out by hand.
 * Drawing tests read pixels from a Screenshot, and motion tests wait a little past an action's
 * duration before they look at where a node ended.
 */
#include "engine/graphics/Texture.h"
#include "support/Pixels.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/motion/BezierUtil.h"
#include "ui/motion/MotionActions.h"
#include "ui/motion/Streaks.h"
#include "ui/pictures/DashLine.h"
#include "ui/shaders/VTShine.h"

namespace plumvale {
namespace {

using NodeToolsTest = UiTest;

// Has no green or blue, so any of either in a pixel comes from the effect under test.
constexpr Color kDarkRed{120, 0, 0};

SpriteExt* solidSprite(Color color) {
    return SpriteExt::createWithTexture(Texture::create(Image({150, 150}, color)));
}

TEST_F(NodeToolsTest, PlaceMeasuresInUnitsAgainstTheParentOrItsContainer) {
    auto* alert = open(buildAlert<AlertBoard>(AlertOptions{.containerSize = {1000, 600}}));
    // The container is 600 high, so 60 below its top edge is 300 - 60 = 240 above the centre. The
    // menu must give the same spot as the alert itself.
    for (Node* parent : std::initializer_list<Node*>{alert, alert->getMenu()}) {
        const Node* node = place(makeGroup(100, 100), parent, {kMid - 40, kTopEdge - 60}, anchor::kBottomLeft);
        EXPECT_TRUE(near(node->getWorldBox().origin, View::center() + units(-40, 240)));
    }
}

TEST_F(NodeToolsTest, ARowSkipsNullsAndShrinksToItsWidth) {
    Node* last = Node::create({30, 10});
    GridNode* row =
        GridNode::create(10, Node::create({40, 20}), static_cast<Node*>(nullptr), Node::create({60, 50}), last);
    EXPECT_EQ(row->getContentSize(), Size(150, 20));
    // The node is placed by the middle of its left edge: x is 40 + 10 + 60 + 10 = 120 and y is
    // half the row's height.
    EXPECT_EQ(last->getPosition(), Vec2(120, 10));
    row->setOriginalScale(0.8f);
    // The fit multiplies the original scale instead of replacing it: 0.8 * 75 / 150 = 0.4.
    row->setPerfectWidth(75);
    EXPECT_FLOAT_EQ(row->getScale(), 0.4f);
}

TEST_F(NodeToolsTest, ChildrenLineUpAcrossOrStackUpAndLeaveTheHiddenOut) {
    // The second child is hidden and larger than the rest, so counting it by mistake would change
    // every sum below. Centre anchors make the positions below the children's midpoints.
    const auto childrenOf = [](Node* node) {
        for (Size size : {Size(40, 10), Size(99, 99), Size(60, 20), Size(30, 5)}) node->addChild(Node::create(size));
        node->ownChildren()[1]->setVisible(false);
        for (Node* child : node->ownChildren()) child->setAnchorPoint(anchor::kCenter);
        return node->ownChildren();
    };
    Node* across = Node::create();
    const NodeList row = childrenOf(across);
    // The children stand on a common bottom line, so each y is half the child's own height. The
    // last x is 40 + 10 + 60 + 10 + 15 = 135.
    NodeUtil::alignChildrenHorizontally(across, 10, anchor::kCenter);
    EXPECT_EQ(across->getContentSize(), Size(150, 20));
    EXPECT_EQ(row[0]->getPosition(), Vec2(20, 5));
    EXPECT_EQ(row[2]->getPosition(), Vec2(80, 10));
    EXPECT_EQ(row[3]->getPosition(), Vec2(135, 2.5f));

    Node* up = Node::create();
    const NodeList column = childrenOf(up);
    // The right anchor lines up the right edges at 60: the child 40 wide has its centre at 60 - 20
    // = 40. Heights add up from the bottom, 10 + 10 + 20 + 10 + 5 = 55.
    NodeUtil::alignChildrenVertically(up, 10, anchor::kBottomRight);
    EXPECT_EQ(up->getContentSize(), Size(60, 55));
    EXPECT_EQ(up->getAnchorPoint(), anchor::kBottomRight);
    EXPECT_EQ(column[0]->getPosition(), Vec2(40, 5));
    EXPECT_EQ(column[2]->getPosition(), Vec2(30, 30));
    EXPECT_EQ(column[3]->getPosition(), Vec2(45, 52.5f));

    // A node without children has to get through without a crash.
    NodeUtil::alignChildrenVertically(Node::create({7, 7}), 10, anchor::kCenter);
}

TEST_F(NodeToolsTest, ANodeTakesAnotherAnchorWithoutMovingOnScreen) {
    Node* node = show(Node::create({100, 40}));
    node->setAnchorPoint(anchor::kCenter);
    node->setPosition(200, 100);
    const Rect before = node->getWorldBox();
    // The position moves by half the size, from (200, 100) to (150, 80), to make up for the new
    // anchor.
    NodeUtil::updateNodeAnchorPoint(node, anchor::kBottomLeft);
    EXPECT_EQ(node->getPosition(), Vec2(150, 80));
    EXPECT_EQ(node->getWorldBox(), before);

    // Scaled, the shift has to be worked out from the doubled size, or the box would jump.
    node->setScale(2);
    const Rect scaled = node->getWorldBox();
    NodeUtil::updateNodeAnchorPoint(node, anchor::kTopRight);
    EXPECT_TRUE(near(node->getWorldBox().origin, scaled.origin));
}

TEST_F(NodeToolsTest, AMissingPictureLeavesAGapAndIsReported) {
    int reports = 0;
    Log::setMissingContentWatcher([&](std::string_view) { ++reports; });
    // A missing file still yields a node, of no size, so callers can go on using the result.
    EXPECT_EQ(place("Nowhere/none.png", screen_)->getContentSize(), Size());
    EXPECT_EQ(reports, 1);
    EXPECT_NE(NodeUtil::createBackgroundNode("Nowhere/none.webp", Size(100, 100)), nullptr);
}

TEST_F(NodeToolsTest, TheShineCrossesASpriteAndLeavesItsOwnLook) {
    SpriteExt* sprite = show(solidSprite(kDarkRed));
    sprite->run(VTShine::create(1));
    const auto middle = [] { return Screenshot().at(View::center()); };
    // A third of the way through, the light is over the middle; by 0.83 it has passed, and the
    // pixel must be exactly the sprite's own colour again.
    player::wait(0.33);
    EXPECT_GT(middle().g, 150);
    player::wait(0.5);
    EXPECT_EQ(middle(), kDarkRed);

    VTShine* blue = VTShine::create(1);
    blue->setColor2(Color{0, 0, 255, 200});
    sprite->run(blue);
    player::wait(0.33);
    EXPECT_GT(middle().b, 150);
    EXPECT_LT(middle().g, 50);
    player::wait(0.7);

    sprite->stopAllActions();
    sprite->setMaterial(VTShaders::createShader(ShaderType::Grey));
    sprite->run(VTShine::create(1));
    // Stopped midway, the shine must give back the grey material the sprite had before, not the
    // default one. Through it a red of 120 shows as 120 * 0.3 = 36.
    player::wait(0.3);
    sprite->stopAllActions();
    EXPECT_TRUE(Screenshot().shows(View::center(), {36, 36, 36}));
}

TEST_F(NodeToolsTest, TheBlurHighlightAndMagnifierShadersDraw) {
    Image halves({150, 150}, kDarkRed);
    // The first 75 rows are the upper half, so black meets red at the middle and the sample is
    // taken just below that edge.
    std::ranges::fill(halves.pixels().first(75 * 150), color::kBlack);
    SpriteExt* sprite = show(SpriteExt::createWithTexture(Texture::create(halves)));
    // Every call sets a fresh material, so no shader sees values left by the one before.
    const auto redBelowTheEdge = [&](ShaderType type, auto update) {
        sprite->setMaterial(VTShaders::createShader(type));
        update(sprite->getMaterial());
        return Screenshot().at(View::center() - Vec2(0, 0.4)).r;
    };
    const Vec2 texel = Vec2(1, 1) / 150;
    // Near the edge the blur mixes black with the red of 120 to about half. The highlight of 0.5
    // gives 120 * 1.5 = 180, and the magnifier shows black from across the edge.
    EXPECT_NEAR(redBelowTheEdge(ShaderType::Blur, [&](auto* m) { VTShaders::updateBlur(texel, 8, 6, m); }), 64, 8);
    EXPECT_NEAR(redBelowTheEdge(ShaderType::Highlight, [](auto* m) { VTShaders::updateHighlight(0.5f, m); }), 180, 2);
    EXPECT_LT(redBelowTheEdge(ShaderType::Magnifier, [](auto* m) { VTShaders::updateMagnifier(1, m); }), 10);
}

TEST_F(NodeToolsTest, DashesRunOnRoundCornersAndADegenerateLineDrawsNothing) {
    DashLine* line = show(DashLine::create({0, 0}, {40, 0}, 4, 20, 10, 0));
    // Repeats the line's end, which makes a piece of no length that must not upset the dashes.
    line->addPath({40, 0});
    line->addPath({40, 50});
    line->startAnimation();
    player::wait(0.1);
    const Screenshot shot;
    // The points fit dashes of 20 with gaps of 10, measured along the whole path. (40, 15) lies 55
    // along it, 25 into the second round and so in a gap; had the pattern begun anew at the
    // corner, it would be in a dash.
    const std::pair<Vec2, bool> kPoints[] = {{{10, 0}, true}, {{25, 0}, false}, {{40, 6}, true}, {{40, 15}, false}};
    for (const auto& [point, isDash] : kPoints)
        EXPECT_EQ(shot.at(line->toWorld(point)) == color::kWhite, isDash) << point;

    // With both at zero the pattern has no length to advance by, and no vertices may come out.
    line->setLength(0);
    line->setStipple(0);
    player::wait(0.1);
    EXPECT_TRUE(line->vertices().empty());
}

TEST_F(NodeToolsTest, AnArcSwingsClockwiseAndANodeTurnsAlongIt) {
    Node* node = place(Node::create(), screen_, Vec2(100, 0));
    node->run(ArcByAction::create(1.5f, {}, kPi / 2));
    node->run(AutoRotate::create());
    player::wait(1.6);
    EXPECT_TRUE(near(node->getPosition(), {0, -100}));
    // Rotation 0 points up and grows clockwise. The arc ends at the bottom of the circle heading
    // left, which is 270.
    EXPECT_NEAR(node->getRotation(), 270, 1);
    // These control points approximate a quarter circle of radius 100, whose length is 50 * pi.
    EXPECT_NEAR(BezierUtil::getBezierLength({100, 0}, {100, 55.2}, {55.2, 100}, {0, 100}), 50 * kPi, 0.1);
}

TEST_F(NodeToolsTest, ATrackingCurveLandsOnAMovingGoalWithItsFollower) {
    Node* goal = show(Node::create());
    Node* flier = place(Node::create(), screen_, {0, 0});
    Node* elsewhere = place(Node::create(), screen_, {300, 900});
    // The follower's parent is shifted and scaled, so copying the flier's position unconverted
    // would put it in the wrong place.
    elsewhere->setScale(2);
    Node* follower = place(Node::create(), elsewhere);
    goal->run(act::moveBy(0.5f, {50, 80}));
    flier->run(TrackingBezierAction::create(1, {0, 300}, {400, 0}, goal));
    follower->run(FollowNode::create(flier, false));
    player::wait(1.1);
    EXPECT_TRUE(near(follower->toWorld({}), goal->getPosition()));

    // With its target gone, the follow action has to end by itself.
    flier->removeFromParent();
    player::wait(0.1);
    EXPECT_EQ(follower->runningActionCount(), 0);
}

TEST_F(NodeToolsTest, AStreakTakesItsRibbonWithIt) {
    auto* streak =
        StreakEffectNode::create(0.5f, Trail::kAutomaticSegment, 20, color::kWhite, "Effect/streakContent.png");
    streak->showInNode(screen_, 5);
    streak->run(act::sequence(act::moveBy(0.5f, {300, 0}), act::removeSelf()));
    player::wait(0.4);
    EXPECT_FLOAT_EQ(streak->getRotation(), 90);
    EXPECT_GT(streak->getMotionStreak()->pointCount(), 10);
    // By now 0.6 seconds have passed and the streak has removed itself, so the ribbon is looked
    // for by type and not through the streak.
    player::wait(0.2);
    EXPECT_EQ(player::find<Trail>(), nullptr);
}

}  // namespace
}  // namespace plumvale
