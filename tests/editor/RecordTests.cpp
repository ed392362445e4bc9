/*
 * Checks the editor's records on their own, without a level or a scene: tile generators, coffers,
 * tarps, movable tiles, goals, stars and walls. The setters under test correct or ignore bad input
 * instead of failing, so most checks give a value out of range and read back what was stored.
 * Records that cover several cells must also stay consistent when cells are added, erased or
 * split. Splitting starts at a random point, so those checks hold for whichever piece is kept.
 * Points are written as row, then column.
 */
#include <gtest/gtest.h>

#include <set>
#include "editor/Documents.h"

#include "engine/system/Random.h"

namespace plumvale {
namespace {

// Four kinds are offered but only three fit, so the fourth, Row, is refused and looking it up
// gives null.
TEST(Records, AGeneratorHoldsThreeKindsEachKeptInItsRange) {
    EditerTileGeneratorCfg* generator = EditerTileGeneratorCfg::create();
    for (GeneratorType type : {GeneratorType::Watch, GeneratorType::Jar, GeneratorType::Dice, GeneratorType::Row})
        generator->addNewGenerator(type);
    ASSERT_EQ(generator->getGeneratorCfgs().size(), 3u);
    EXPECT_FALSE(generator->getGeneratorCfg(GeneratorType::Row));

    struct Case {
        GeneratorType type;
        int value;
        int stored;
    };
    // 12 is above every range and is cut to the top of each: 9 for a watch, 5 for a jar, 6 for a
    // dice. The last case tries the lower end, where a dice given 0 is raised to 1.
    for (const Case& c : {Case{GeneratorType::Watch, 12, 9}, Case{GeneratorType::Jar, 12, 5},
                          Case{GeneratorType::Dice, 12, 6}, Case{GeneratorType::Dice, 0, 1}}) {
        generator->setGeneratorValue(c.type, c.value);
        EXPECT_EQ(generator->getGeneratorValue(c.type), c.stored) << toInt(c.type) << " given " << c.value;
    }
    // Weights are held between 0 and 100, so 150 becomes 100 and -5 becomes 0. The spawn count has
    // the same floor of 0.
    generator->setGeneratorWeight(GeneratorType::Jar, 150);
    EXPECT_EQ(generator->getGeneratorWeight(GeneratorType::Jar), 100);
    generator->setGeneratorWeight(GeneratorType::Jar, -5);
    EXPECT_EQ(generator->getGeneratorWeight(GeneratorType::Jar), 0);
    generator->setGeneratorSpawnCount(GeneratorType::Jar, -2);
    EXPECT_EQ(generator->getGeneratorSpawnCount(GeneratorType::Jar), 0);

    // The first generator is full with its three kinds, so the coconut needs one of its own. It
    // starts at 1 and goes no higher than 3.
    EditerTileGeneratorCfg* other = EditerTileGeneratorCfg::create();
    other->addNewGenerator(GeneratorType::Coconut);
    EXPECT_EQ(other->getGeneratorValue(GeneratorType::Coconut), 1);
    other->setGeneratorValue(GeneratorType::Coconut, 12);
    EXPECT_EQ(other->getGeneratorValue(GeneratorType::Coconut), 3);
}

TEST(Records, ADirectionChosenAfterAnyDirectionStandsAlone) {
    EditerGeneratorCfg* kind = EditerGeneratorCfg::create(GeneratorType::Firecracker, 10, 0, 1, 0);
    // Any direction is stored as all eight directions. The first one chosen by hand replaces the
    // eight, and the next is appended.
    kind->setRandomDirection();
    EXPECT_EQ(kind->getDirectionTypes().size(), 8u);
    EXPECT_EQ(kind->getDirectionTypes()[1], DirectionType::Right);
    kind->addDirection(DirectionType::Left);
    kind->addDirection(DirectionType::Left);
    EXPECT_EQ(kind->getDirectionTypes(), (std::vector{DirectionType::Left, DirectionType::Left}));
    // The same direction may be listed twice, and a removal takes out a single entry: two become
    // one.
    kind->removeDirection(DirectionType::Left);
    EXPECT_EQ(kind->getDirectionTypes().size(), 1u);
}

TEST(Records, ACopiedGeneratorTakesAllButTheId) {
    EditerTileGeneratorCfg* source = EditerTileGeneratorCfg::create();
    source->setGeneratorID(4);
    source->setVisable(true);
    // A negative colour weight is stored as 0, and the copy below must carry that corrected value
    // too.
    source->setColorSpawnWeight(ColorValue::Blue, -3);
    EXPECT_EQ(source->getColorSpawnWeight(ColorValue::Blue), 0);
    source->setColorSpawnWeight(ColorValue::Green, 7);
    source->addNewGenerator(GeneratorType::Firecracker);
    source->getGeneratorCfg(GeneratorType::Firecracker)->addDirection(DirectionType::Down);
    ElementDataCfg* drink = ElementDataCfg::create(0, 0, ElementType::Drink);
    source->addInitialElements(drink);

    // The copy is deep: it has its own element records with the same content. The ID is left at 0,
    // so the copy does not pass for the source.
    EditerTileGeneratorCfg* copy = EditerTileGeneratorCfg::create(source);
    EXPECT_EQ(copy->getGeneratorID(), 0);
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->getColorWeights(), source->getColorWeights());
    ASSERT_EQ(copy->getInitialElementCfgs().size(), 1u);
    EXPECT_NE(copy->getInitialElementCfgs()[0].get(), drink);
    EXPECT_EQ(copy->getGeneratorCfg(GeneratorType::Firecracker)->getDirectionTypes(),
              (std::vector{DirectionType::Down}));

    // Deletion goes by identity. The copy's record describes the same drink, yet handing it to the
    // source removes nothing.
    source->deleteInitialElements(copy->getInitialElementCfgs()[0]);
    EXPECT_EQ(source->getInitialElementCfgs().size(), 1u) << "only that very record goes";
    source->deleteInitialElements(drink);
    EXPECT_TRUE(source->getInitialElementCfgs().empty());
}

TEST(Records, ACofferKeepsItsLockOnOneOfItsCells) {
    // The lock starts on the first cell given. (5, 5) is not a cell of the coffer, so that move is
    // ignored, while (2, 4) is one and is taken.
    EditerCofferDataCfg* coffer = EditerCofferDataCfg::createWithPoints({{2, 3}, {2, 4}});
    EXPECT_EQ(coffer->getKey(), tileKey(2, 3));
    coffer->setPos(5, 5);
    EXPECT_EQ(coffer->getKey(), tileKey(2, 3));
    coffer->setPos(2, 4);
    EXPECT_EQ(coffer->getKey(), tileKey(2, 4));
}

/// Each piece as a sorted list, so that pieces compare whatever the random start.
std::set<TilePoints> asSet(TilePieces pieces) {
    std::set<TilePoints> set;
    for (TilePoints& piece : pieces) {
        std::ranges::sort(piece);
        set.insert(piece);
    }
    return set;
}

TEST(Records, AnErasedCofferSplitsIntoItsPiecesAndKeepsTheLastOfThem) {
    // An L whose corner was erased, and a cell that touches the rest only at a corner.
    const TilePoints cells = {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {3, 3}};
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        Random::shared().seed(seed);
        EditerCofferDataCfg* coffer = EditerCofferDataCfg::createWithPoints(cells);
        const TilePieces pieces = coffer->getSplitTilePoints();
        EXPECT_EQ(asSet(pieces), (std::set<TilePoints>{{{0, 0}, {1, 0}}, {{2, 1}, {2, 2}}, {{3, 3}}}));
        // The returned list includes the piece that the coffer keeps, which is its last. The key
        // stays at (0, 0) even when that cell went to another piece.
        EXPECT_EQ(pointsOf(coffer->getTilePoints()), *asSet({pieces.back()}).begin());
        EXPECT_EQ(coffer->getKey(), tileKey(0, 0)) << "the lock does not move";
    }
}

TEST(Records, ATarpInOnePieceStaysWholeAndOneInTwoGivesTheOtherAway) {
    EditerTarpDataCfg* whole = EditerTarpDataCfg::createWithPoints(0, 1, {{0, 0}, {0, 1}, {1, 1}});
    // A tarp returns only the pieces it gives away, unlike a coffer, so one that hangs together
    // returns none and keeps its three cells.
    EXPECT_TRUE(whole->getSplitTilePoints().empty());
    EXPECT_EQ(whole->getTilePoints().size(), 3u);
    EXPECT_EQ(whole->getTilePointKey(), tileKey(0, 1));

    // The two cells lie apart, so one of them goes. If that is (0, 0), the key point has to move
    // to the cell that stays.
    EditerTarpDataCfg* cut = EditerTarpDataCfg::createWithPoints(0, 0, {{0, 0}, {0, 2}});
    cut->setRope(0, 2, TileDirection::Up, 3);
    const TilePieces pieces = cut->getSplitTilePoints();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(cut->getTilePoints().size(), 1u);
    EXPECT_TRUE(cut->getTilePoints().contains(cut->getTilePointKey())) << "the key point stays on the tarp";
    // The rope hangs on (0, 2) and goes with that cell: it is loose only if (0, 2) was the piece
    // given away. The ropes are asked for after the split, which decides this.
    const auto loose = cut->getSplitTarpRopes();
    const bool ropeCellLeft = pieces[0] == TilePoints{{0, 2}};
    EXPECT_EQ(loose.size(), ropeCellLeft ? 1u : 0u);
}

TEST(Records, ATarpsRopesLieOnItsBorder) {
    EditerTarpDataCfg* tarp = EditerTarpDataCfg::createWithPoints(0, 0, {{0, 0}, {0, 1}});
    // The cell to the right of (0, 0) is (0, 1), also part of the tarp, so this edge is not on the
    // border. Either no entry or an empty list is accepted as the result.
    tarp->setRope(0, 0, TileDirection::Right, 2);
    EXPECT_FALSE(tarp->getTarpRopes().contains(tileKey(0, 0)) && !tarp->getTarpRopes().at(tileKey(0, 0)).empty())
        << "a rope between two of its cells is dropped";
    tarp->setRope(0, 0, TileDirection::Up, 2);
    // An edge holds one rope: setting it again replaces the value 2 by 4. A value of 0 takes the
    // rope off but leaves the cell's empty list in the map, so at() still works.
    tarp->setRope(0, 0, TileDirection::Up, 4);
    ASSERT_EQ(tarp->getTarpRopes().at(tileKey(0, 0)).size(), 1u);
    EXPECT_EQ(tarp->getTarpRopes().at(tileKey(0, 0))[0]->getValue(), 4);
    tarp->setRope(0, 0, TileDirection::Up, 0);
    EXPECT_TRUE(tarp->getTarpRopes().at(tileKey(0, 0)).empty());
    tarp->setRope(5, 5, TileDirection::Up, 1);
    EXPECT_FALSE(tarp->getTarpRopes().contains(tileKey(5, 5)));

    tarp->setRope(0, 1, TileDirection::Down, 1);
    // (1, 1) lies right below (0, 1), so the rope on that lower edge is no longer on the border.
    // Adding a cell twice returns false.
    EXPECT_TRUE(tarp->addTilePoints({{1, 1}}));
    EXPECT_FALSE(tarp->addTilePoints({{1, 1}}));
    tarp->checkAroundRopes(1, 1);
    EXPECT_TRUE(tarp->getTarpRopes().at(tileKey(0, 1)).empty()) << "the new cell lies across that rope";

    tarp->setRope(0, 0, TileDirection::Left, 1);
    // (0, 0) is the key point and carries a rope. With the cell its whole rope entry goes, and the
    // key must pass to one of the cells left.
    EXPECT_TRUE(tarp->deleteTilePoints({{0, 0}}));
    EXPECT_FALSE(tarp->getTarpRopes().contains(tileKey(0, 0)));
    EXPECT_TRUE(tarp->getTilePoints().contains(tarp->getTilePointKey()));
}

TEST(Records, AMovableTileGoesBackAndForthAlongItsTrack) {
    const TilePoints four = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    std::vector<int> seen;
    // On four points the tile needs three steps out and three back, so the track repeats every six
    // moves: move 6 is at column 0 again and move 8 at column 2.
    for (int move = 0; move <= 8; ++move)
        seen.push_back(EditerMovableTileCfg::getNextTilePoint(four, move, 1)->getCol());
    EXPECT_EQ(seen, (std::vector{0, 1, 2, 3, 2, 1, 0, 1, 2}));
    const TilePoints two = {{0, 0}, {0, 1}};
    EXPECT_EQ(EditerMovableTileCfg::getNextTilePoint(two, 3, 1)->getCol(), 1);
    // The third argument is the speed: three moves at speed 2 are six steps, which on two points
    // end at column 0. A single point stays put, and an empty track gives no point.
    EXPECT_EQ(EditerMovableTileCfg::getNextTilePoint(two, 3, 2)->getCol(), 0);
    EXPECT_EQ(EditerMovableTileCfg::getNextTilePoint({{4, 4}}, 3, 1), (TilePoint{4, 4}));
    EXPECT_FALSE(EditerMovableTileCfg::getNextTilePoint({}, 1, 1));

    EditerMovableTileCfg* tile = EditerMovableTileCfg::create();
    tile->setMoveSpeed(0);
    EXPECT_EQ(tile->getMoveSpeed(), 1);
    tile->addTilePoint({3, 4}, {{3, 4}});
    // The second argument is the way to the stop. The track keeps the cells passed on it, here (3,
    // 5), so two stops make three points, and the key is the first stop.
    tile->addTilePoint({3, 6}, {{3, 5}, {3, 6}});
    EXPECT_EQ(tile->getTilePointKey(), tileKey(3, 4));
    EXPECT_EQ(tile->getAllTilePoints().size(), 3u);
}

TEST(Records, TheEditorsSmallRecords) {
    EXPECT_FALSE(EditerLevelGoalCfg::create(GoalType::None, 5));
    // A count of 0 still makes a goal; only the type None is refused.
    EXPECT_EQ(EditerLevelGoalCfg::create(GoalType::Carpet, 0)->getType(), GoalType::Carpet);
    // Three scores are needed. With two, the text is dropped as a whole and star 2 has 20000, not
    // the 6 given.
    EXPECT_EQ(EditerLevelStarCfg::createWithCfg("5,6")->getTargetScore(2), 20000);
    EditerLevelStarCfg* stars = EditerLevelStarCfg::createWithCfg("5,6,7");
    stars->setTargetScore(2, 99);
    EXPECT_EQ(stars->getTargetScore(2), 99);
    EXPECT_FALSE(EditerBlanketDataCfg::createWithCfg(0, 0, "0_1_2_2"));
    EXPECT_EQ(EditerBlanketDataCfg::create(1, 2, 3, 4)->getTileAreaVector().size(), 12u);
    EXPECT_FALSE(EditerLouversDataCfg::createWithCfg(0, 0, "1_2"));
    // The area starts at the record's own tile and runs in its direction. Up means falling row
    // numbers, so length 3 from row 4 covers rows 4, 3 and 2.
    EXPECT_EQ(EditerLouversDataCfg::create(4, 4, LouversType::Double, 3, DirectionType::Up)->getTileAreaVector(),
              (TilePoints{{4, 4}, {3, 4}, {2, 4}}));
}

TEST(Records, ATileRefusesWallsThatWouldStopPiecesOnTheirWay) {
    struct Case {
        const char* name;
        TileType type;
        GravityType gravity;
        TileDirection edge;
        WallType wall;
        bool accepted;
    };
    using enum TileDirection;
    // Gravity decides which edges count. Pieces come in on the side opposite to it and leave on
    // the side it points to, so with gravity to the left the right edge is the way in. The other
    // two sides take walls freely.
    const Case cases[] = {
        {"an entrance takes a pipe above", TileType::Entrance, GravityType::Down, Up, WallType::Pipe, true},
        {"but no rope", TileType::Entrance, GravityType::Down, Up, WallType::Rope, false},
        {"a plain tile takes a rope above", TileType::Normal, GravityType::Down, Up, WallType::Rope, true},
        {"an exit for drinks keeps its way out", TileType::Exit, GravityType::Down, Down, WallType::Pipe, false},
        {"pieces falling left come in on the right", TileType::Entrance, GravityType::Left, Right, WallType::Rope,
         false},
        {"and leave on the left", TileType::Exit, GravityType::Left, Left, WallType::Pipe, false},
        {"a side is free", TileType::Exit, GravityType::Down, Left, WallType::Rope, true},
        {"no wall is no wall", TileType::Normal, GravityType::Down, Left, WallType::None, false},
    };
    for (const Case& c : cases) {
        // A fresh tile for each case, so that no type or wall is carried over from the one before.
        EditerTileDataCfg* tile = EditerTileDataCfg::create(1, 1);
        tile->setTileType(c.type);
        tile->setGravityType(c.gravity);
        EXPECT_EQ(tile->checkAddWall(c.edge, c.wall), c.accepted) << c.name;
    }
    // The tile at a portal's entrance holds the portal as its exit: its way out is the portal's way in.
    EditerTileDataCfg* entrance = EditerTileDataCfg::create(1, 1);
    EditerTileDataCfg* exit = EditerTileDataCfg::create(5, 1);
    TileDataCfg::linkByPortal(entrance, exit);
    EXPECT_FALSE(entrance->checkAddWall(Down, WallType::Pipe));
    EXPECT_TRUE(entrance->checkAddWall(Left, WallType::Pipe));
    // The far tile gets its pieces from the portal, so its upper edge is closed even to a pipe,
    // which the entrance tile in the table above accepts.
    EXPECT_FALSE(exit->checkAddWall(Up, WallType::Pipe));
    EXPECT_TRUE(exit->checkAddWall(Down, WallType::Pipe));
}

}  // namespace
}  // namespace plumvale
