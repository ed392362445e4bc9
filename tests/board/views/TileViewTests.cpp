/*
 * Lays out small boards from rows of cell marks and JSON, then compares the pictures that nodes
 * show with expected ones. Pictures are compared as multisets, so drawing order is irrelevant but
 * duplicates count. Tests that break something call a node's action and often pass the duration it
 * returns to player::wait, which moves the board on to the next state to be checked. Some actions
 * change only the node, so the test updates the level data itself between steps.
 */
#include "app/config/DataConfig.h"
#include "board/views/MatchAreaNode.h"
#include "board/views/markers/TileMarkers.h"
#include "board/views/overlays/BlanketNode.h"
#include "board/views/overlays/LouversNode.h"
#include "board/views/overlays/TarpNode.h"
#include "board/views/tiles/CoverKinds.h"
#include "board/views/tiles/PopsicleNode.h"
#include "board/views/tiles/TileBgBorder.h"
#include "board/views/tiles/WallNode.h"
#include "engine/animation/Armature.h"
#include "level/tiles/TileData.h"
#include "support/BoardViewTest.h"

namespace plumvale {
namespace {

using Pictures = std::multiset<std::string>;

class TileViews : public BoardViewTest {
protected:
    // Builds a six by six board with the same mark in each cell, so whatever a test then finds
    // beyond the plain board comes from extraJson.
    void layOutPlain(std::string_view extraJson = "{}") {
        layOut(levelFromRows(std::vector<std::string>(6, "? ? ? ? ? ?"), extraJson));
    }

    // Finds the node through the wall data that the level holds for that edge, not through its
    // place on screen. An edge without a node gives an empty set, so a comparison with expected
    // pictures fails instead of the test crashing.
    Pictures wallPictures(TileDirection edge, int row, int col) const {
        for (WallNode* wall : player::findAll<WallNode>()) {
            if (wall->getTileWall() == level_->getTileWall(edge, row, col)) return picturesOf(wall);
        }
        return {};
    }
};

TEST_F(TileViews, CellsAndPointsConvertBothWays) {
    layOutPlain();
    const Vec2 middle = TilePositionUtil::getTilePosition(2, 3);
    EXPECT_EQ(TilePositionUtil::getTilePoint(middle), TilePoint(2, 3));
    // Half a tile right and half a tile down from the centre of 2,3 is the corner it shares with
    // 3,4, and that point belongs to the later row and column. Rows grow downwards while y grows
    // upwards, hence the -1.
    EXPECT_EQ(TilePositionUtil::getTilePoint(middle + Vec2(1, -1) * tileSize() / 2), TilePoint(3, 4));
    // The y value equal to the board's height is already outside. The result is then -1 in both
    // fields, although x is less than one tile.
    EXPECT_EQ(TilePositionUtil::getTilePoint({tileSize() - 1, board_->height()}), TilePoint(-1, -1));
}

TEST_F(TileViews, TheFrameFollowsEdgesBendsAndHoles) {
    // The two # marks give both kinds of gap: 0,3 is a missing corner of the board and 1,1 is a
    // hole enclosed by cells.
    layOut(levelFromRows({"? ? ? #", "? # ? ?", "? ? ? ?"}));
    EXPECT_EQ(picturesAt(0, 1, "TileBg"), Pictures{"TileBg/TileBg_2.png"});
    // Row -1 and column -1 lie outside the grid, because the frame is drawn in the positions next
    // to the cells and not on the cells themselves.
    EXPECT_EQ(picturesAt(-1, 1), Pictures{"TileBg/BorderBar_Full.png"});
    EXPECT_EQ(picturesAt(0, -1), Pictures{"TileBg/BorderBar_Short_1.png@270"});
    // The gap at 0,3 touches cells on two sides, 0,2 and 1,3, so it holds two bars that differ
    // only in their turn, and one corner piece where they meet.
    EXPECT_EQ(picturesAt(0, 3, "TileBg/BorderBar"),
              (Pictures{"TileBg/BorderBar_Short_3.png", "TileBg/BorderBar_Short_3.png@90"}));
    EXPECT_EQ(picturesAt(0, 3, "TileBg/BorderCorner_3"), Pictures{"TileBg/BorderCorner_3.png@270"});
    // The hole has a cell on each of its four sides, which gives four bars and four corners. Only
    // the numbers are checked here, not the turns.
    EXPECT_EQ(picturesAt(1, 1, "TileBg/BorderBar_Short_4").size(), 4u);
    EXPECT_EQ(picturesAt(1, 1, "TileBg/BorderCorner_2").size(), 4u);
    EXPECT_EQ(picturesOf(TileBgBorder::create(0, 0, TileDirection::UpLeft)), Pictures{"TileBg/BorderCorner_1.png@180"});
    EXPECT_EQ(TileBgBorder::create(0, 0, TileDirection::None), nullptr);
}

TEST_F(TileViews, WallsJoinWhereTheyMeet) {
    // The four digits are two pairs, first for the upper edge and then for the left one, with the
    // kind before the layers. "2100" is thus a one-layer rope above and nothing on the left,
    // "0024" a four-layer rope on the left only, and "1111" a pipe on both edges.
    layOutPlain(R"({"b": {"1,1": "1111", "4,4": "2223", "4,3": "2100", "3,4": "0024"}})");
    using enum TileDirection;
    // The two pipes meet at the upper left corner of 1,1. The joint belongs to the left wall
    // alone, which is why that wall has three pieces and the upper one two.
    EXPECT_EQ(wallPictures(Left, 1, 1), (Pictures{"Pipe/pipe_3_1.png", "Pipe/pipe_2_2.png", "Pipe/pipe_2_3.png"}));
    EXPECT_EQ(wallPictures(Up, 1, 1), (Pictures{"Pipe/pipe_1_2.png", "Pipe/pipe_1_3.png"}));
    EXPECT_EQ(wallPictures(Up, 4, 3),
              (Pictures{"RopeNode/knot_1_1.png", "RopeNode/rope_1_1.png", "RopeNode/knot_0_3.png"}));
    // This rope and the one above 4,3 both end at the upper left corner of 4,4, where its own two
    // ropes start. At that shared end both carry the same knot_0_3, while their free ends have a
    // knot of their own direction.
    EXPECT_EQ(wallPictures(Left, 3, 4),
              (Pictures{"RopeNode/knot_2_1.png", "RopeNode/rope_2_4.png", "RopeNode/knot_0_3.png"}));
}

TEST_F(TileViews, ARopeWearsAtOnceAndShowsItAfterTheDelay) {
    layOutPlain(R"({"b": {"1,1": "2300"}})");
    WallNode* rope = player::find<WallNode>();
    rope->setActioningDeleyTime(0.2f);
    // The wall value drops from 3 to 2 during this call, but the picture stays at three layers
    // until the delay has passed. Code that reads the value right after a break therefore sees the
    // new state before the player does.
    EXPECT_FLOAT_EQ(rope->runBreakAction(), 0.5f);
    EXPECT_EQ(rope->getTileWall()->getWallValue(), 2);
    EXPECT_TRUE(picturesOf(rope).contains("RopeNode/rope_1_3.png"));
    // 0.25 is past the delay of 0.2 and short of the reported 0.5, so the picture has to change
    // when the delay ends, not when the whole action does.
    player::wait(0.25);
    EXPECT_TRUE(picturesOf(rope).contains("RopeNode/rope_1_2.png"));

    // Two layers are left, and with this mark a single break takes both.
    rope->markClearAll();
    player::wait(rope->runBreakAction());
    EXPECT_TRUE(rope->ownChildren().empty());
}

TEST_F(TileViews, EveryCoverWearsDownToNothing) {
    // The looks run from the untouched cover through one entry per break. With clearAll a single
    // break ends the cover whatever its layers: a cloud of 3 goes straight to Explode_5 and one of
    // 2 to Explode_4, while a cloud worn down singly ends with Explode_1.
    const struct {
        CoverType type;
        int layers;
        bool clearAll;
        std::vector<std::string> looks;
    } cases[] = {
        {CoverType::Ice, 3, true, {"Cover/Ice_3.png", "Cover/Ice_2.png", "Cover/Ice_1.png", ""}},
        {CoverType::Grass, 2, false, {"Cover/Grass_2.png", "Cover/Grass_1.png", ""}},
        {CoverType::Grass, 2, true, {"Cover/Grass_2.png", ""}},
        {CoverType::Water, 1, false, {"Cover/Water.png", "Effect_Water:Explode"}},
        {CoverType::Cloud,
         3,
         false,
         {"Effect_Cloud:Idle_3", "Effect_Cloud:Idle_2", "Effect_Cloud:Idle_1", "Effect_Cloud:Explode_1"}},
        {CoverType::Cloud, 3, true, {"Effect_Cloud:Idle_3", "Effect_Cloud:Explode_5"}},
        {CoverType::Cloud, 2, true, {"Effect_Cloud:Idle_2", "Effect_Cloud:Explode_4"}},
    };
    for (const auto& [type, layers, clearAll, looks] : cases) {
        CoverNode* cover = show(CoverNode::create(TileCover::create(type, layers)));
        cover->setClearAll(clearAll);
        for (const std::string& look : looks) {
            // The first look is checked before any break. It is recognised by its text, so a case
            // that repeated its first look later on would skip a break there.
            if (look != looks.front()) player::wait(cover->runBreakAction());
            EXPECT_EQ(picturesOf(cover), look.empty() ? Pictures{} : Pictures{look});
        }
        EXPECT_EQ(cover->getCoverValue(), 0) << looks.front();
    }
    // A cover without layers gets no node at all, so callers have to expect null.
    EXPECT_EQ(CoverNode::create(TileCover::create(CoverType::Ice, 0)), nullptr);
}

TEST_F(TileViews, NewWaterFlowsInAndThenRests) {
    using enum DirectionType;
    // Only the first pair names its type, and the braced ones after it take theirs from it.
    // Without that name the list would have no type to deduce.
    for (const auto& [way, clip] : {std::pair{None, "5"}, {Up, "1"}, {Left, "4"}, {Down, "3"}, {Right, "2"}}) {
        WaterNode* water = show(WaterNode::createNewWaterNode(TileCover::create(CoverType::Water, 1), way));
        EXPECT_TRUE(water->isNewCreation());
        EXPECT_EQ(picturesOf(water), Pictures{std::string("Effect_Water:Create_") + clip});
        // Half a second outlasts the inflow clip, after which the water has to look like water
        // that was there from the start.
        player::wait(0.5);
        EXPECT_EQ(picturesOf(water), Pictures{"Cover/Water.png"});
    }
}

TEST_F(TileViews, ATarpIsHemmedAndHoldsUntilItsLastRopeIsSettled) {
    // The tarp covers three cells in an L shape. The numbers after the first cell are its ropes,
    // side before layers: 12 is a two-layer rope on the upper side and 21 a one-layer rope on the
    // left.
    layOutPlain(R"({"l": {"1,1": "1,1,12,21|1,2|2,1"}})");
    EXPECT_EQ(picturesAt(1, 1, "Tarp/board"), (Pictures{"Tarp/board_1.png", "Tarp/board_3.png"}));
    // The short prefix takes in both the board and the bg pictures of the cell.
    EXPECT_EQ(picturesAt(1, 2, "Tarp/b"),
              (Pictures{"Tarp/board_4.png@90", "Tarp/bg_2.png", "Tarp/bg_4.png", "Tarp/bg_5.png", "Tarp/bg_5.png"}));

    TarpNode* tarp = player::find<TarpNode>();
    TarpRopeNode* ropes = tarp->getTarpRopeNode(1, 1);
    EXPECT_EQ(picturesOf(ropes), (Pictures{"Tarp/rope_2.png", "Tarp/rope_1.png@270"}));
    // The cell has no rope on its lower side, so the call reports no duration and leaves the other
    // ropes as they are.
    EXPECT_EQ(ropes->runBreakAction(TileDirection::Down), 0);
    ropes->runBreakAction(TileDirection::Up);
    ropes->runBreakAction(TileDirection::Left);
    // One break on each side has used up the left rope and left one of the two upper layers. There
    // is no wait before this check, so the pictures must change at once.
    EXPECT_EQ(picturesOf(ropes), Pictures{"Tarp/rope_1.png"});

    TarpRopeData* last = ropes->getTarpRopeData(TileDirection::Up);
    // A rope that still has the Matched status holds the tarp even after its last layer is broken.
    // The status has to be reset first and updateTarpRope called after it; only then is the tarp
    // clear and the rope node given up.
    last->setStatus(MatchStatus::Matched);
    ropes->runBreakAction(TileDirection::Up);
    EXPECT_FALSE(tarp->checkIsClear());
    last->setStatus(MatchStatus::None);
    tarp->updateTarpRope(1, 1);
    EXPECT_TRUE(tarp->checkIsClear());
    EXPECT_EQ(tarp->getTarpRopeNode(1, 1), nullptr);
}

TEST_F(TileViews, ABlanketCoversItsCellsAndCountsDown) {
    // The text gives a count of 12, icon 2 and an extent of three by three cells, so the blanket
    // reaches from 1,1 to 3,3.
    layOutPlain(R"({"g": {"1,1": "12_2_3_3"}})");
    BlanketNode* blanket = player::find<BlanketNode>();
    EXPECT_EQ(picturesAt(1, 3, "Blanket"), Pictures{"Blanket/1.png"});
    EXPECT_EQ(picturesAt(2, 1, "Blanket"), Pictures{"Blanket/3.png"});
    EXPECT_EQ(picturesAt(3, 2, "Blanket"), Pictures{"Blanket/6.png"});
    const Node* icon = player::find("Blanket/Type/2.png");
    // The sprite position is in board coordinates and the icon's centre in its own, so both are
    // converted to world coordinates before they are compared.
    EXPECT_TRUE(near(board_->toWorld(blanket->getBlanketTypeSpritePosition()), icon->toWorld(icon->center())));
    blanket->collect(3);
    // The label is found by its text: 12 less the 3 collected is 9.
    EXPECT_NE(player::find("9"), nullptr);
}

TEST_F(TileViews, LouversRollBackUpperLayerFirst) {
    for (const char* way : {"1", "2", "3", "4"}) {
        SCOPED_TRACE(way);
        layOutPlain(std::string(R"({"h": {"2,2": "2_3_)") + way + R"("}})");
        LouversNode* louvers = player::find<LouversNode>();
        LouversData* data = louvers->getLouversData();
        // The louvers have two layers and span three cells including their own, so the far end
        // lies two steps from 2,2 in their direction.
        const TilePoint tip = TilePoint(2, 2)
                                  .neighbor(TileUtils::toTileDirection(data->getDirectionType()))
                                  .neighbor(TileUtils::toTileDirection(data->getDirectionType()));
        const auto layersAtTip = [&] { return picturesAt(tip.getRow(), tip.getCol(), "Louvers/louvers_end").size(); };

        // One end piece per layer lies at the tip, so the count there falls from 2 to 1 to 0. The
        // size in the data is lowered by the test after the roll has played, which makes the next
        // round act on the remaining layer.
        for (std::size_t layers : {2, 1}) {
            EXPECT_EQ(layersAtTip(), layers);
            player::wait(louvers->runBreakAction());
            data->reduceLouversSize();
        }
        EXPECT_EQ(layersAtTip(), 0u);
        // Rolled-up pieces stay children of the node, so its total is still 2 * 3 + 1 although
        // none is left at the tip.
        EXPECT_EQ(picturesOf(louvers).size(), 7u) << "Two layers of two slats and an end, and the housing";

        louvers->markClearAll();
        EXPECT_FLOAT_EQ(louvers->runBreakAction(), 0.9f);
        // The dismissal starts without waiting for the 0.9 of the break, and 0.3 later the node
        // must be gone.
        louvers->runDismissAction();
        player::wait(0.3);
        EXPECT_EQ(player::find<LouversNode>(), nullptr);
    }
}

TEST_F(TileViews, TracksAreLaidFromEndsStraightsAndCurves) {
    // Only the turning points are listed, and the cells between them are filled in, such as 1,0 on
    // the way from 0,0 to 2,0. The first track returns to its start and so has a curve there,
    // while the track from 4,3 to 4,0 is open and has an end piece on either side.
    layOutPlain(R"({"i": [["0,0", "2,0", "2,2", "0,2", "0,0"], ["4,3", "4,0"]], "a": ["0,4", "0,5", "3,5"]})");
    const std::pair<TilePoint, const char*> pieces[] = {
        {{0, 0}, "Conveyor/conveyor_2.png@270"}, {{1, 0}, "Conveyor/conveyor_1.png@90"},
        {{2, 0}, "Conveyor/conveyor_2.png@180"}, {{2, 2}, "Conveyor/conveyor_2.png@90"},
        {{0, 2}, "Conveyor/conveyor_2.png"},     {{4, 3}, "Conveyor/conveyor_3.png@180"},
        {{4, 0}, "Conveyor/conveyor_3.png"},     {{0, 4}, "AnimalPath/path_3.png"},
        {{0, 5}, "AnimalPath/path_2.png"},       {{1, 5}, "AnimalPath/path_1.png@90"},
        {{3, 5}, "AnimalPath/path_3.png@270"},
    };
    for (const auto& [cell, picture] : pieces) {
        EXPECT_EQ(picturesAt(cell.getRow(), cell.getCol()).count(picture), 1u) << picture;
    }
}

TEST_F(TileViews, EachConveyorArrowGlidesToWhereAnotherBegan) {
    layOutPlain(R"({"i": [["0,0", "2,0", "2,2", "0,2", "0,0"], ["3,3", "3,5", "5,5", "5,3", "3,3"]]})");
    std::vector<Node*> arrows = player::visibleNodes();
    std::erase_if(arrows, [](Node* node) { return node->caption() != "Conveyor/arrow.png"; });
    // Each ring runs round a block of three by three and has eight cells. Sixteen cells with two
    // arrows apiece make 32. The rings run in opposite senses, so both kinds of curve are covered.
    ASSERT_EQ(arrows.size(), 32u);
    // The tip is the middle of the right edge in the arrow's own coordinates. Since toWorld
    // applies the turn, an arrow in the right place but facing the wrong way does not match.
    const auto tipOf = [](Node* arrow) { return arrow->toWorld({arrow->width(), arrow->height() / 2}); };
    std::vector<Vec2> starts;
    for (Node* arrow : arrows) starts.push_back(tipOf(arrow));

    player::wait(1.47);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // The arrow must have left its own start and come within 1.5 of some other one. The list
        // of nodes from before the wait is kept, so index i means the same arrow in both lists.
        const auto isHere = [&](Vec2 start) { return start.distanceTo(tipOf(arrows[i])) < 1.5f; };
        EXPECT_FALSE(isHere(starts[i]));
        EXPECT_TRUE(std::ranges::any_of(starts, isHere)) << "Arrow " << i;
    }
}

TEST_F(TileViews, EveryPopsicleFitsItsCellsAndWaitsForItsReveal) {
    layOutPlain();
    for (int type = 1; type <= 6; ++type) {
        for (DirectionType way : {DirectionType::Up, DirectionType::Left}) {
            auto* popsicle = add(PopsicleNode::createWithData(PopsicleData::create(0, 0, PopsicleType{type}, way)),
                                 TileBoardZOrder::Popsicle);
            const auto* armature = player::find<Armature>();
            // The bounds are taken through the armature's transform, so a turned popsicle is
            // measured in the same axes as its node's width and height. It is a function because
            // the pose changes with time.
            const auto size = [&] { return armature->toParentTransform().applyToRect(armature->getPoseBounds()).size; };
            player::wait(2);
            EXPECT_LE(size().width, popsicle->width()) << type;
            EXPECT_LE(size().height, popsicle->height()) << type;
            // The lower limit keeps an empty or tiny pose from passing as one that fits.
            EXPECT_GT(size().width, popsicle->width() / 2) << type;
            popsicle->runShowAction();
            player::wait(1.43);
            EXPECT_FALSE(armature->isPlaying());
        }
    }
}

TEST_F(TileViews, PortalsSitWherePiecesLeaveAndArrive) {
    layOutPlain(R"({"c": ["1,1,1", "3,3,3|||1", "3,3,3"], "m": ["2,0|1,2"]})");
    const auto portalAt = [&](const char* name) {
        const Node* portal = player::find(name);
        // A portal that was not found gives the zero point, which matches neither expected place,
        // so the check fails without touching null.
        return portal ? board_->toLocal(portal->toWorld(portal->center())) : Vec2();
    };
    const float half = tileSize() / 2;
    EXPECT_TRUE(near(portalAt("Effect_PortalEnter:Effect_PortalEnter"),
                     TilePositionUtil::getTilePosition(2, 0) - Vec2(0, half), 1));
    // The entrance sits on the lower side of its cell, but this exit is on the right side, because
    // 1,2 is the one cell whose "c" entry has a further field that sets its direction.
    EXPECT_TRUE(near(portalAt("Effect_PortalExit:Effect_PortalExit"),
                     TilePositionUtil::getTilePosition(1, 2) + Vec2(half, 0), 1));

    const TileGenerator* noGenerator = nullptr;
    EXPECT_EQ(picturesOf(TileFeatureNode::create(level_->getTileDataAt(2, 0), noGenerator)),
              Pictures{"Effect_PortalEnter:Effect_PortalEnter"});
    EXPECT_EQ(TileFeatureNode::create(level_->getTileDataAt(1, 1), noGenerator), nullptr);
}

TEST_F(TileViews, AGeneratorHasAnIconForEveryTypeAndTurnsOnceAtATime) {
    GeneratorTypes types;
    for (int type = 1; type <= toInt(GeneratorType::ChickKnight); ++type) types.push_back(GeneratorType{type});
    TileEnterNode* entrance = show(TileEnterNode::create(0, 0, GravityType::Down, types));
    entrance->runGeneratorSpawnAction();
    player::wait(0.4);
    // The second call comes while the first turn is still running and must be ignored: the
    // propeller ends at 360 degrees, not further on.
    entrance->runGeneratorSpawnAction();
    player::wait(1);
    EXPECT_NEAR(player::find("TileGeneratorNode/propeller.png")->getRotation(), 360, 0.1);
    EXPECT_EQ(TileEnterNode::create(0, 0, GravityType::Down, {}), nullptr);
}

TEST_F(TileViews, AGeneratorShowsNoIconForAKindThatDoesNotExist) {
    TileEnterNode* entrance = show(
        TileEnterNode::create(0, 0, GravityType::Down, {GeneratorType::None, GeneratorType{99}, GeneratorType::Key}));
    Pictures icons;
    // The entrance also has pictures that are not icons, so only those in the element folder are
    // compared.
    for (const std::string& picture : picturesOf(entrance))
        if (picture.starts_with("TileGeneratorNode/element/")) icons.insert(picture);
    EXPECT_EQ(icons, Pictures{"TileGeneratorNode/element/33.png"});
}

TEST_F(TileViews, TheHintOutlinesItsCells) {
    layOutPlain();
    add(MatchAreaNode::createWithTilePoints({{2, 3}, {2, 4}, {3, 4}, {3, 3}}), TileBoardZOrder::Hint);
    const std::vector<Armature*> edges = player::findAll<Armature>();
    const TileDirection sides[] = {TileDirection::Up, TileDirection::Right, TileDirection::Down, TileDirection::Left};
    ASSERT_EQ(edges.size(), 4u);
    // The edges are expected in the order of sides, so the even indices are the horizontal edges
    // above and below and the odd ones those at the sides.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(board_->toLocal(edges[i]->toWorld(edges[i]->center())),
                         TilePositionUtil::getTilePosition(2, 3) + screenStep(sides[i]) * tileSize() / 2));
        EXPECT_EQ(edges[i]->getCurrentAnimation(), i % 2 == 0 ? "MatchHint_Row" : "MatchHint_Col");
    }
}

// Between them these boards show every tile feature; set PLUMVALE_SHOTS to look at them.
TEST_F(TileViews, ShowcaseBoardsLackNoPicture) {
    const std::pair<const char*, const char*> boards[] = {
        {"covers-and-locks", R"({"8": "1,2,3,4,5,6",
            "c": ["0,1||||1,1||||2,1,1,1,1||||3,1,0", "3|1_1,3|1_1,3|1_2,3|1_2,3|1_3,3|1_3,3|2_1,3|2_1,3|2_1",
                  "3|1_1,3|1_1,3|1_2,3|1_2,3|1_3,3|1_3,3|2_1,3|2_1,3|2_1", "3|3_1,3|3_1,3|3_1,3,0,3,3|4_1,3|4_1,3|4_2",
                  "3|3_1,3|3_1,3,3,3,3,3|4_1,3|4_2,3|4_2", "", "", "3||11_1,3||11_1,3||11_2,3||11_3,3,3,3,3,3", "0,0,2,2,3,3,2,0,0"],
            "e": ["", "", "", "", ",,1000000,3000000,5000000,4000000",
                  "110000,210000,150000,250000,140000,240000,180000,280000,100000000",
                  "120000,220000,320000,420000,130000,230000,330000,430000,530000"],
            "f": {"1,0": "4_1", "1,2": "1_1", "1,3": "2_2"}, "m": ["8,4|4,4"],
            "9": [{"SpawnID": 1, "Generators": [{"Type": 1, "Weight": 10}]},
                  {"SpawnID": 2, "Generators": [{"Type": 7, "Weight": 10}, {"Type": 3, "Weight": 10}]},
                  {"SpawnID": 3, "Generators": [{"Type": 5, "Weight": 10}, {"Type": 12, "Weight": 10}, {"Type": 24, "Weight": 10}]}]})"},
        {"walls-and-overlays", R"({"c": ["", "", "", "", "", "", "", "", ""],
            "e": ["", "", "", ",,,,,14,,54|1=10"],
            "b": {"1,1": "1111", "1,2": "1100", "1,3": "0011", "2,1": "1100", "2,2": "1111",
                  "1,5": "2121", "1,6": "2222", "1,7": "2323", "2,5": "2400", "2,6": "2100", "1,8": "0024"},
            "g": {"3,0": "24_1_3_3", "7,7": "5_7_2_2"},
            "l": {"7,0": "7,0,11,22|7,1,13|7,2,81|8,0|8,1,42", "7,4": "7,4,11"},
            "h": {"3,3": "2_3_3", "3,4": "1_2_3", "6,8": "2_3_2", "8,3": "1_3_4"}})"},
        {"tracks", R"({"c": ["", "", "", "", "", "", "", "", "3,3,3,0,0,3,3,3,3"],
            "e": ["", "", "", ",7000,7000,7000"],
            "i": [["0,0", "0,3", "3,3", "3,0", "0,0"], ["5,0", "5,3", "7,3"]], "a": ["0,5", "0,8", "4,8", "4,5", "6,5"],
            "j": [{"Speed": 1, "Points": ["8,2", "8,4"]}]})"},
    };
    setWindow({1080, 1440});
    DataConfig::shareInstance()->initConfig();
    for (const auto& [name, json] : boards) {
        layOut(levelFromJson(json));
        add(MatchAreaNode::createWithTilePoints({{0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 6}, {1, 5}, {1, 4}, {1, 3}}),
            TileBoardZOrder::Hint);
        // The element is used without a null check, so a board added to the list needs one at 0,7
        // as well as the cells outlined above.
        elementAt(0, 7)->selected();
        player::wait(1);
        shoot(name);
    }
}

}  // namespace
}  // namespace plumvale
