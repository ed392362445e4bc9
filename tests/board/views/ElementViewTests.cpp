/*
 * Drives the pictures and animations of single board elements by hand, without playing a level. A
 * test lays out a small board, calls an action on a node, lets player::wait() run the clock, and
 * compares the pictures, positions or counters that result. Actions commonly return their length
 * in seconds, and the tests wait for that long or check it against the delay set beforehand.
 * Records are changed separately from nodes, so several tests pin down when a node catches up with
 * its record.
 */
#include "board/views/AnimationLayer.h"
#include "board/views/MatchingGroup.h"
#include "board/views/elements/ElementLockedNode.h"
#include "board/views/elements/ItemNode.h"
#include "board/views/obstacles/BigFishBoxNode.h"
#include "board/views/obstacles/PeachPlatterNode.h"
#include "board/views/overlays/TarpNode.h"
#include "engine/animation/Armature.h"
#include "engine/graphics/ClipNodes.h"
#include "engine/graphics/Sprite.h"
#include "support/BoardViewTest.h"
#include "ui/animation/UISpineAnimation.h"

namespace plumvale {
namespace {

using Pictures = std::multiset<std::string>;

// One step for both update() and the clock, so that a fall and the running actions advance
// together.
constexpr float kStep = 1 / 60.f;

class ElementViews : public BoardViewTest {
protected:
    /// The element of that cell text, in the corner of a nearly empty board.
    template <class Kind = ElementNode>
    Kind* lone(const std::string& cell) {
        // The three ? cells leave room for elements of two by two cells. The cast gives null if
        // the element is not of the requested kind.
        layOut(levelFromRows({cell + " ? . .", "? ? . .", ". . . .", ". . . ."}));
        return dynamic_cast<Kind*>(elementAt(0, 0));
    }

    /// As the board does: the step first, then the record.
    static void send(ElementNode* element, TilePoint cell, GravityType enter = GravityType::None,
                     GravityType exit = GravityType::None) {
        element->addMoveTilePoint(cell.getRow(), cell.getCol(), enter, exit);
        element->getElementData()->setRow(cell.getRow());
        element->getElementData()->setCol(cell.getCol());
    }

    // Steps the element until its path is used up and then checks that it rests on the cell in its
    // record. The limit of 600 steps, ten seconds at kStep, turns a fall that never ends into a
    // failure instead of a hang. afterEachStep sees the element after both its own update and the
    // clock have moved on.
    static void fall(
        ElementNode* element, const std::function<void()>& afterEachStep = [] {}) {
        for (int step = 0; step < 600 && !element->getMovePathArray().empty(); ++step) {
            element->update(kStep);
            player::wait(kStep);
            afterEachStep();
        }
        EXPECT_TRUE(element->getMovePathArray().empty());
        EXPECT_TRUE(near(element->getPosition(), element->getTileNodePosition()));
    }
};

TEST_F(ElementViews, EveryPieceHasAPictureOfItsOwn) {
    auto* piece = lone<ItemNode>("1");
    ElementData* data = piece->getElementData();
    std::set<std::string> seen;
    for (ColorValue color : kPieceColors) {
        data->setColorValue(color);
        // Looks 0 to 6 are the effect types on a plain piece. Look 7 is the windmill, for which
        // the remainder sets the effect back to 0.
        for (int look = 0; look <= 7; ++look) {
            data->setElementType(look == 7 ? ElementType::Windmill : ElementType::Item);
            data->setEffectType(EffectType{look % 7});
            piece->updateElementNode(false);
            seen.insert(piece->getIconSprite()->caption());
        }
    }
    // Seven of the eight looks differ in each of the six colours, and the eighth adds one: 6 * 7 +
    // 1 = 43.
    EXPECT_EQ(seen.size(), 6u * 7 + 1) << "The rainbow has one picture for all colours";
    // The factory answers null both for an empty cell and for a type that it has no node for, so
    // callers must allow for it.
    EXPECT_EQ(ElementNode::createWithData(ElementData::createEmpty(0, 0)), nullptr);
    EXPECT_EQ(ElementNode::createWithData(ElementData::create(0, 0, ElementType{49})), nullptr);
}

TEST_F(ElementViews, APieceChangesItsPictureWhenTheRulesExpectIt) {
    auto* piece = lone<ItemNode>("100001000");
    piece->getElementData()->setColorValue(ColorValue::Blue);
    piece->runBubbleAction();
    // The change adds two pictures while it runs, and they must be gone half a second later.
    EXPECT_EQ(picturesOf(piece).size(), 4u);
    player::wait(0.5);
    EXPECT_EQ(picturesOf(piece), (Pictures{"Item/Item_0_2.png", "Item/Bubble.png"}));

    piece->getElementData()->setEffectType(EffectType::Bomb);
    piece->setActioningDeleyTime(0.5f);
    // The delay is part of the returned time: 0.5 of waiting and 0.4 of action. The record says
    // Bomb at once, but the icon keeps the old picture at 0.75 seconds and has the new one at
    // 0.85.
    EXPECT_FLOAT_EQ(piece->runEffectCreationAction(), 0.9f);
    player::wait(0.75);
    EXPECT_EQ(piece->getIconSprite()->caption(), "Item/Item_0_2.png");
    player::wait(0.1);
    EXPECT_EQ(piece->getIconSprite()->caption(), "Item/Effect_3_2.png");
}

TEST_F(ElementViews, EveryLockWearsDownAndLeavesTheBoard) {
    for (const auto& [type, layers] : {std::pair{1, 2}, {2, 5}, {3, 5}, {4, 2}, {5, 2}, {8, 2}, {9, 1}}) {
        // The lock is written as layers, then kind, ahead of the piece: kind 2 with five layers
        // gives 521000.
        ElementNode* piece = lone(std::to_string(layers * 10 + type) + "1000");
        for (int left = layers; left > 0; --left) {
            const std::string stage = std::to_string(left);
            EXPECT_EQ(picturesOf(piece->getLockedNode()),
                      Pictures{type == 8 ? "ElementUFO:Idle_" + stage
                                         : "Item/Locked_" + std::to_string(type) + "_" + stage + ".png"});
            // Carpet may pass when one layer is left, except under kinds 2 and 3, which hold it
            // back to the end.
            EXPECT_EQ(piece->canSpreadCarpet(), left == 1 && type != 2 && type != 3);
            piece->setActioningDeleyTime(0.1f);
            player::wait(piece->runBreakLockedAction());
        }
        EXPECT_EQ(player::find<ElementLockedNode>(), nullptr) << type;
    }

    ElementNode* piece = lone("531000");
    // Marked this way, a lock of five layers goes in one action instead of five.
    piece->markClearAll();
    piece->runBreakLockedAction();
    EXPECT_EQ(piece->getElementData()->getLockedValue(), 0);

    lone("111000")->removeFromParent();
    // The lock is a node of its own beside the element, so it takes a step of the clock to follow
    // the element out.
    player::wait(kStep);
    EXPECT_EQ(player::find<ElementLockedNode>(), nullptr) << "A lock goes with its element";
}

TEST_F(ElementViews, GesturesLeaveTheIconAsTheyFoundIt) {
    ElementNode* piece = lone("1");
    const Sprite* icon = piece->getIconSprite();
    // The last gesture is started twice in a row, to show that a second start does not take a
    // moved icon for the resting one.
    const std::function<void()> gestures[] = {
        [&] { piece->runHintAction(MatchDirection::None); },
        [&] { piece->runHintAction(MatchDirection::Left); },
        [&] { piece->runReboundAction(GravityType::Down); },
        [&] {
            piece->runBounceAction({5, 5}, 0);
        },
        [&] { piece->runReadyExplodeAction(), piece->runReadyExplodeAction(); },
    };
    for (const auto& gesture : gestures) {
        const Transform atRest = icon->toParentTransform();
        gesture();
        player::wait(0.15);
        EXPECT_NE(icon->toParentTransform(), atRest);
        // The hint is stopped and another action is started over whatever still runs. After both,
        // the icon must have exactly the transform it had before the gesture.
        piece->stopHintAction();
        piece->runBreakBarrierAction();
        player::wait(0.4);
        EXPECT_EQ(icon->toParentTransform(), atRest);
    }
    // No helper node may be left beside the icon.
    EXPECT_EQ(icon->getParent()->ownChildren().size(), 1u);
}

TEST_F(ElementViews, AFallStaysOnItsPathRoundCornersAndCarriesItsLock) {
    ElementNode* piece = lone("141000");
    const Vec2 corner = TilePositionUtil::getTilePosition(2, 0);
    // The whole path is queued before the first step. (2, 0) comes twice, so a step of no length
    // must not hold up the fall.
    for (TilePoint cell : TilePoints{{1, 0}, {2, 0}, {2, 0}, {2, 1}, {3, 2}}) send(piece, cell);
    fall(piece, [&] {
        const Vec2 offset = piece->getPosition() - corner;
        EXPECT_TRUE(near(piece->getLockedNode()->getPosition(), piece->getPosition()));
        if (piece->checkMoveDirection(TileDirection::Right)) {
            // Moving right, the piece must be level with row 2, with no corner cut.
            EXPECT_NEAR(offset.y, 0, 0.01);
        } else if (piece->checkMoveDirection(TileDirection::DownRight)) {
            // The diagonal starts one tile right of the corner, and x grows as y shrinks. Halfway
            // along, the offset is 1.5 tiles by -0.5, and 1.5 - 1 = 0.5.
            EXPECT_NEAR(offset.x - tileSize(), -offset.y, 0.01);
        }
    });
}

TEST_F(ElementViews, APortalShowsTheTwoHalvesOfOnePiece) {
    ElementNode* piece = lone("141000");
    const std::size_t elements = player::findAll<ElementNode>().size();
    send(piece, {2, 2}, GravityType::Down, GravityType::Right);
    int stepsInside = 0;
    fall(piece, [&] {
        const std::vector<ScissorClip*> halves = player::findAll<ScissorClip>();
        // Before and after the passage there are no clips, and nothing to check.
        if (halves.empty()) return;
        ++stepsInside;
        float area = 0;
        for (ScissorClip* half : halves) {
            const Rect shown = half->getWorldClippingRegion();
            // The clip region is in world coordinates and has to be brought into the board's
            // before a cell can be looked up.
            const TilePoint cell = TilePositionUtil::getTilePoint(board_->toLocal(shown.center()));
            EXPECT_TRUE(cell == TilePoint(0, 0) || cell == TilePoint(2, 2));
            EXPECT_EQ(picturesOf(half), (Pictures{"Item/Item_0_1.png", "Item/Locked_4_1.png"}));
            area += shown.size.width * shown.size.height;
        }
        // What has left one cell must show in the other, so the two parts add up to one whole tile
        // at each step.
        EXPECT_NEAR(area, tileSize() * tileSize(), 1);
    });
    // Without this the test would pass even if the callback had never seen a clip.
    EXPECT_GT(stepsInside, 3);
    // The copy made for the passage is gone, and the lock is back on the board and at its piece.
    EXPECT_EQ(player::findAll<ElementNode>().size(), elements);
    EXPECT_EQ(piece->getLockedNode()->getParent(), board_);
    EXPECT_TRUE(near(piece->getLockedNode()->getPosition(), piece->getPosition()));

    // Without a copy callback the piece must still get through, which fall() checks by itself.
    piece->setCopyCallback(nullptr);
    send(piece, {0, 3}, GravityType::Right, GravityType::Down);
    fall(piece);
}

TEST_F(ElementViews, AGroupClaimsEachThingOnce) {
    layOut(levelFromRows({"1 3002000 3112000 2", "2 3 4 5"}, R"({"l": {"1,0": "1,0,11,21"}})"));
    const Retained<MatchingGroup> group = MatchingGroup::create();
    for (int col : {0, 1, 2}) EXPECT_TRUE(group->addMatchingNode(elementAt(0, col), MatchingType::Line, 0.5f));
    EXPECT_EQ(group->getEffectMatchingNodes(), ElementNodes{elementAt(0, 1)}) << "A locked special only loses its lock";

    elementAt(0, 3)->setMoveStatus(MoveStatus::Falling);
    // Each refusal comes from a fresh group, so the claim on (0, 0) is kept outside the group that
    // made it. (0, 3) is falling, and (1, 0) lies under the tarp.
    for (ElementNode* refused : {elementAt(0, 0), elementAt(0, 3), elementAt(1, 0)}) {
        EXPECT_FALSE(MatchingGroup::create()->addMatchingNode(refused, MatchingType::Target, 0));
    }
    group->didExplodeEffectElementNodes(group->getEffectMatchingNodes());
    // The exploded special joins the list behind the others, with the delay from its first claim.
    EXPECT_EQ(group->getAllMatchingNodes(), (ElementNodes{elementAt(0, 0), elementAt(0, 2), elementAt(0, 1)}));
    EXPECT_EQ(elementAt(0, 1)->getActioningDeleyTime(), 0.5f);

    TarpRopeNode* ropes = player::find<TarpRopeNode>();
    EXPECT_TRUE(group->addMatchingTarpRopeNode(ropes, TileDirection::Up, 0.1f));
    // None stands for the ropes not yet claimed. Up keeps its earlier 0.1, and a third call finds
    // nothing left. The node is listed once however many of its ropes are claimed.
    EXPECT_TRUE(group->addMatchingTarpRopeNode(ropes, TileDirection::None, 0.2f));
    EXPECT_FALSE(group->addMatchingTarpRopeNode(ropes, TileDirection::None, 0.3f));
    EXPECT_EQ(ropes->getTarpRopeData(TileDirection::Up)->getActioningDeleyTime(), 0.1f);
    EXPECT_EQ(group->getMatchingTarpRopeNodes().size(), 1u);
}

TEST_F(ElementViews, APlatterGivesOnePeachForEachCellThatIsHit) {
    auto* platter = lone<PeachPlatterNode>("14");
    platter->collectPearlAt(0, 0, 0.2f);
    // (0, 0) has been hit already and gives nothing more. The long delays of 5 do not stretch the
    // action either, which keeps to the 0.2 given first.
    for (TilePoint cell : TilePoints{{0, 0}, {0, 1}, {1, 1}}) platter->collectPearlAt(cell.getRow(), cell.getCol(), 5);
    EXPECT_FLOAT_EQ(platter->runCollectPearlAction(), 0.8f);
    player::wait(0.9);
    EXPECT_EQ(platter->getPearlCount(), 5);

    // Five peaches are left from eight. Four hits take four, and the next four find one. Taking
    // the peaches ends a round, after which the same cells can be hit again.
    for (std::size_t expected : {4, 1}) {
        for (TilePoint cell : rectanglePoints({}, 2, 2)) platter->collectPearlAt(cell.getRow(), cell.getCol(), 0);
        const auto peaches = platter->getCollectPearls();
        EXPECT_EQ(peaches.size(), expected);
        for (Sprite* peach : peaches) peach->removeFromParent();
    }
    EXPECT_EQ(picturesOf(platter), Pictures{"PeachPlatter/platter_1.png"});
}

TEST_F(ElementViews, AFishTankOfAnyCapacityEmptiesAndLeaves) {
    // The tank is retained because the test still asks for its parent after it has left the board.
    const Retained<BigFishBoxNode> tank = lone<BigFishBoxNode>("54|1=14");
    // A round takes at most one fish for each of the four cells, so 14 empties as 4 + 4 + 4 + 2.
    for (int expected : {4, 4, 4, 2}) {
        for (TilePoint cell : rectanglePoints({}, 2, 2)) tank->collectAt(cell.getRow(), cell.getCol(), 0);
        ASSERT_EQ(tank->getCollectFishCount(), expected);
        tank->runFlyFishOutAction();
        for (int fish = 0; fish < expected; ++fish) {
            ASSERT_NE(tank->getCollectFishAnimation(), nullptr);
            tank->getCollectFishAnimation()->removeFromParent();
            tank->didFlyFishOut();
        }
        // Opens the cells for the next round of hits.
        tank->clearCollectTiles();
    }
    // One call too many must leave the capacity at 0, not below it.
    tank->didFlyFishOut();
    EXPECT_EQ(tank->getElementData()->getCapacity(), 0);
    tank->runDismissAction();
    player::wait(1.6);
    EXPECT_EQ(tank->getParent(), nullptr);
}

TEST_F(ElementViews, AnEffectPlaysOnceAndLeavesItsLayer) {
    AnimationLayer* layer = show(AnimationLayer::create());
    layer->createGameAnimation({}, GameAnimationType::None, AnimationLayer::ZOrder::Effect);
    layer->createGameAnimation({}, GameAnimationType::SuperBomb, AnimationLayer::ZOrder::Effect);
    // The None type adds nothing, so there is one picture. The super bomb plays the bomb's clip at
    // 1.2 times the size.
    EXPECT_EQ(picturesOf(layer), Pictures{"Effect_Bomb:Effect_Bomb"});
    EXPECT_FLOAT_EQ(player::find<Armature>()->getScale(), 1.2f);
    player::wait(1);
    EXPECT_TRUE(layer->ownChildren().empty());
}

}  // namespace
}  // namespace plumvale
