/*
 * Hammers or matches obstacles on small sealed boards and checks what is left, what was collected
 * and what the generators still count. A table of lives runs through one parameterised test that
 * looks at the board just before and just after the last blow. The tests after it cover what a
 * table row cannot show, such as links, timing, the choice of targets and blows that overlap. In
 * the expected strings a digit is a coloured piece, "x" another element, "." an empty cell and "#"
 * a hole. Use hammer() where the board should settle between blows, and strike() where they should
 * overlap.
 */
#include "board/TileBoardLayer.h"
#include "board/views/elements/ElementNode.h"
#include "level/overlays/BlanketData.h"
#include "level/tiles/TileData.h"
#include "level/tiles/TileWall.h"
#include "support/BoardTest.h"

// Element cells read from the right: type (two digits), value, colour, lock, lock layers, special, direction, bubble.
// A "?" stands where a large element reaches.

namespace plumvale {

namespace {

using Counts = std::map<GoalType, int>;
using Goal = GoalType;
using Type = ElementType;

class ObstacleTest : public BoardTest {
protected:
    void hammerAll(const TilePoints& cells) {
        for (TilePoint cell : cells) hammer(cell);
    }
    void hammerTimes(int times, TilePoint cell) { hammerAll(TilePoints(times, cell)); }
    /// A blow of the hammer, without waiting for it.
    void strike(TilePoint cell) {
        EXPECT_TRUE(board_->useBoosterAt(cell.getRow(), cell.getCol(), BoosterType::Hammer));
    }

    int countCells(const std::function<bool(TilePoint)>& test) const {
        return static_cast<int>(std::ranges::count_if(level_->getBoardCells(), test));
    }
    // Counts cells, not elements, so a large element counts once for each cell it fills: two
    // shelves of two by two give 8.
    int countOf(Type type) const {
        return countCells([&](TilePoint cell) { return at(cell) && at(cell)->getElementType() == type; });
    }
    // A tile keeps its cover type apart from its value, so a cover counts only while its value is
    // above zero.
    int countOf(CoverType cover) const {
        return countCells(
            [&](TilePoint cell) { return coverAt(cell) > 0 && tileAt(cell)->getTileCoverType() == cover; });
    }
    const TileData* tileAt(TilePoint cell) const { return level_->getTileDataAt(cell); }
    int coverAt(TilePoint cell) const { return tileAt(cell) ? tileAt(cell)->getTileCoverValue() : 0; }

    /// Once all has faded: the views of elements that have left, and the effects that have not.
    int countLeftovers() const {
        // The wait lets fading views go first; a view still on its way out would otherwise be
        // counted as left behind.
        player::wait(3);
        const TileBoardLayer& view = *board_->getTileBoardLayer();
        int leftovers = static_cast<int>(view.getAnimationLayer()->ownChildren().size());
        for (Node* child : view.getContainer()->ownChildren()) {
            const auto* element = dynamic_cast<ElementNode*>(child);
            // A view is stale when the board no longer gives that same node for the tile point the
            // view holds.
            if (element && board_->getElementNode(element->getTilePoint()) != element) ++leftovers;
        }
        return leftovers;
    }
};

/// An obstacle under the hammer: it is still there before the last blow, and has done its work after it.
struct Life {
    const char* name;
    std::vector<std::string> rows;
    const char* json;
    // Struck in this order, and there must be at least one, since the test splits off the last.
    TilePoints blows;
    const char* before;
    const char* after;
    // Compared as a whole, so a goal that is not listed here must not be reported at all.
    Counts collected = {};
    /// It is counted for the generators while it is on the board.
    GeneratorType counted = GeneratorType::None;
};

TilePoints times(int count, TilePoint cell = {0, 0}) {
    return TilePoints(count, cell);
}

// For example, "319" is type 19 with value 3, so it takes three blows: after two the cell still
// shows "x", and after the third ".". With a single blow, "before" is simply the untouched board.
const Life kLives[] = {
    {"Bowknot", {"319 1"}, "{}", times(3), "x 1", ". 1"},
    {"Spool",
     {"191000 34 192000"},
     R"({"6": {"23": 1}, "k": {"0,1": {"8": "0,0|0,2"}}})",
     {{0, 0}, {0, 2}},
     "1 x 2",
     "1 . 2",
     {{Goal::Spool, 1}}},
    {"Hose",
     {"36 ? ?"},
     R"({"6": {"24": 5}, "k": {"0,0": {"9": {"1": "0,0|0,2"}}}})",
     times(2),
     "x x .",
     ". . .",
     {{Goal::Hose, 1}}},
    {"HoseOfOneCell", {"36 1"}, R"({"6": {"24": 5}})", times(1), "x 1", ". 1", {{Goal::Hose, 1}}},
    {"Flowers", {"1026 1026 2026"}, R"({"6": {"19": 3}})", {{0, 0}, {0, 1}}, "x x x", ". . x", {{Goal::Flower, 2}}},
    {"Soda",
     {"32 ?"},
     R"({"6": {"22": 9}, "k": {"0,0": {"6": {"1": "0,0|0,1", "2": "1|2|3"}}}})",
     times(3),
     "x x",
     ". .",
     {{Goal::Soda, 3}}},
    {"SodaWithoutBottles", {"32 1"}, R"({"6": {"22": 9}})", times(1), "x 1", ". 1"},
    {"DoughnutPlatter",
     {"48 ?", "? ?"},
     R"({"6": {"30": 9}, "k": {"0,0": {"13": {"1": ["1", "2", "3", "4"]}}}})",
     times(5),
     "x x / x x",
     ". . / . .",
     {{Goal::DoughnutPlatter, 4}}},
    {"Bucket", {"225 1"}, R"({"6": {"18": 9}})", times(2), "x 1", ". 1", {{Goal::Water, 7}}},
    {"Birdhouses", {"42 1 42"}, R"({"6": {"27": 2}})", times(2), "x 1 x", ". 1 .", {{Goal::Birdhouse, 2}}},
    {"Jar", {"7222 1"}, R"({"6": {"17": 5}})", times(3), "x 1", ". 1", {{Goal::Jar, 1}}, GeneratorType::Jar},
    {"JarThatNobodyWants", {"1122 1"}, "{}", times(1), "x 1", ". 1", {}, GeneratorType::Jar},
    {"DrinkSpawner",
     {"24 #", "? 1"},
     R"({"k": {"0,0": {"4": {"1": 1, "2": {"1": ["1,1"]}}}}})",
     times(4),
     "x # / x 1",
     ". # / . x"},
    {"Firecracker",
     {"1 40000231 2 # 3"},
     "{}",
     times(2, {0, 1}),
     "1 x 2 # 3",
     "1 . . # .",
     {},
     GeneratorType::Firecracker},
    {"BoomBox", {"135 ? # #", "? ? 1 2"}, "{}", times(4), "x x # # / x x 1 2", ". . # # / . . . ."},
    {"ChemicalShelf",
     {"51|1=2 ? # # #", "? ? 252 152 1"},
     "{}",
     {{1, 2}, {1, 2}, {1, 3}},
     "x x # # # / x x . x 1",
     ". . # # # / . . . . .",
     {},
     GeneratorType::ChemicalBeaker},
    {"BeakerWithoutAShelf", {"152 1"}, "{}", times(1), "x 1", ". 1", {}, GeneratorType::ChemicalBeaker},
    {"CrackerBox", {"1337 1"}, R"({"6": {"25": 9}})", times(3), "x 1", ". 1", {{Goal::CrackerBox, 3}}},
    {"Paint", {"2239 1 # 3005000"}, "{}", times(2), "x 1 # 5", ". 2 # 2", {}, GeneratorType::BluePaint},
    {"HoneyJar",
     {"1 240 111 2"},
     R"({"6": {"14": 9}})",
     times(2, {0, 1}),
     "1 x x 2",
     "1 . x 2",
     {{Goal::Carpet, 3}},
     GeneratorType::HoneyJar},
    {"PlantSculpture",
     {"253 ? # #", "? ? 1 2"},
     R"({"6": {"32": 16}})",
     times(2),
     "x x # # / x x 1 2",
     ". . # # / . . 1 2",
     {{Goal::Grass, 11}}},
    {"Dice",
     {"1043 1"},
     R"({"6": {"28": 5}, "o": "1", "k": {"0,0": {"11": {"1": 3}}}})",
     times(3),
     "1 1",
     ". 1",
     {{Goal::Dice, 1}},
     GeneratorType::Dice},
    {"Mirror", {"245 1"}, R"({"8": "4"})", times(2), "x 1", "4 1", {}, GeneratorType::Mirror},
    {"Popper",
     {"46 1"},
     R"({"6": {"29": 1}})",
     {{0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1}},
     ". x",
     ". .",
     {{Goal::Popcorn, 1}},
     GeneratorType::Popcorn},
    {"Pinata",
     {"228 1 3002000"},
     R"({"6": {"20": 9}})",
     times(2),
     "x 1 2",
     ". x 2",
     {{Goal::Candy, 2}},
     GeneratorType::Pinata},
    {"FireworkBox",
     {"244|1=2 1 111 2 111"},
     R"({"6": {"35": 2}})",
     times(2),
     "x 1 x 2 x",
     ". 1 . 2 .",
     {{Goal::Crate, 2}}},
    {"Key", {"250 1"}, "{}", times(2), "x 1", ". 1", {}, GeneratorType::Key},
    {"FishBoxes",
     {"54|1=1 ? #", "? ? 255"},
     R"({"6": {"33": 5}})",
     {{0, 0}, {1, 2}},
     ". . # / . . x",
     ". . # / . . .",
     {{Goal::SmallFishBox, 1}}},
    {"MysteryBox",
     {"218 1"},
     R"({"k": {"0,0": {"1": {"1": 1, "2": [{"4": 14, "5": 1, "6": 1}]}}}})",
     times(2),
     "x 1",
     ". x"},
    {"Plane",
     {"1 1 40001020 311 2"},
     R"({"6": {"35": 1}, "k": {"0,2": {"3": {"2": 2}}}})",
     {{0, 0}, {0, 1}},
     ". 1 x x 2",
     ". . . . .",
     {{Goal::Crate, 1}}},
};

class ObstacleLifeTest : public ObstacleTest, public testing::WithParamInterface<Life> {};

TEST_P(ObstacleLifeTest, IsWornDownCollectedAndCounted) {
    const Life& life = GetParam();
    playSealed(life.rows, life.json);
    // Everything but the last blow; the list is empty for an obstacle that goes at once.
    hammerAll({life.blows.begin(), life.blows.end() - 1});
    EXPECT_EQ(colors(), life.before);
    if (life.counted != GeneratorType::None) {
        EXPECT_EQ(level_->getElementCount(life.counted), 1);
    }

    hammer(life.blows.back());
    EXPECT_EQ(colors(), life.after);
    EXPECT_EQ(reports_.collected, life.collected);
    // Kinds without a counter ask for None here, which must be zero as well.
    EXPECT_EQ(level_->getElementCount(life.counted), 0);
    EXPECT_EQ(countLeftovers(), 0);
}

// The names become part of the test names, so GoogleTest needs them to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Each, ObstacleLifeTest, testing::ValuesIn(kLives),
                         [](const auto& life) { return life.param.name; });

// ---- Links

TEST_F(ObstacleTest, AKnotsLastHitRunsAlongItsRibbonsAndOvertakesAnOrdinaryHit) {
    playSealed({"119 519 # 219", "# # 319 219"}, R"({"k": {"0,0": {"2": "0,1"}, "1,2": {"2": "0,1"}}})");
    strike({0, 0});
    // Short enough that the first knot's hit is still running along the ribbon when the second
    // blow falls.
    player::wait(0.1);
    strike({0, 1});
    settle();
    // The knot of 5 was struck once, yet it goes, and takes along the 3 at (1, 2) that is linked
    // to it. The two knots of value 2 in the last column have no link and stay.
    EXPECT_EQ(colors(), ". . # x / # # . x");
    EXPECT_TRUE(board_->bowknotLines.empty());
    EXPECT_FALSE(level_->checkLinkdedPoint(0, 0, 0, 1));
}

// ---- Explosives

TEST_F(ObstacleTest, AVacuumFiresAnArrowheadWithEverySecondHit) {
    // The eighth digit from the right is the direction: 1 up, 2 left, 3 down, 4 right. An
    // arrowhead is 1 + 3 + 5 = 9 cells, the widest line running through the vacuum itself.
    const std::pair<const char*, const char*> kWays[] = {
        {"10000023", "- - x - - / - x x x - / x x x x x / - - - - - / - - - - -"},
        {"20000023", "- - x - - / - x x - - / x x x - - / - x x - - / - - x - -"},
        {"30000023", "- - - - - / - - - - - / x x x x x / - x x x - / - - x - -"},
        {"40000023", "- - x - - / - - x x - / - - x x x / - - x x - / - - x - -"},
    };
    for (const auto& [vacuum, hits] : kWays) {
        playSealed(filled({"- - - - -", "- - - - -", "- - " + std::string(vacuum) + " - -", "- - - - -", "- - - - -"}));
        const std::string untouched = colors();
        hammer({2, 2});
        EXPECT_EQ(colors(), untouched);
        strike({2, 2});
        // The hits are read while the shot is under way, so this cannot be settle(), which comes
        // after the check to finish the board before the next is set up.
        player::wait(0.9);
        EXPECT_EQ(nextHits(), hits);
        settle();
    }
}

TEST_F(ObstacleTest, AllOrbsChargeTogetherAndOnlyThoseInSightExplode) {
    // A rope inside the first orb's square, and a cloud over the second orb.
    playSealed({"1 38 2 3 38 4"}, R"({"b": {"0,1": "0021"}})", {{{0, 4}, "3||11_3"}});
    // Three blows only charge the orbs; the fourth sets them off.
    hammerTimes(3, {0, 1});
    EXPECT_EQ(colors(), "1 x 2 3 x 4");
    hammer({0, 1});
    // The first orb clears the 1 and the 2 beside it and stays on the board. The second, under its
    // cloud, leaves the 3 and the 4 alone.
    EXPECT_EQ(colors(), ". x . 3 x 4");
    EXPECT_EQ(level_->getTileWall(TileDirection::Left, 0, 1), nullptr);
}

TEST_F(ObstacleTest, AFirecrackerFliesDiagonallyPastCoconutsAndTakesOneLayerOfEach) {
    playSealed({"80000131 # # #", "# 212 # #", "# # 211 #", "# # 111 1"});
    hammer({0, 0});
    EXPECT_EQ(at({1, 1})->getElementValue(), 1);
    EXPECT_EQ(at({2, 2})->getElementValue(), 1);
    // The coconut and the crate on the diagonal drop from 2 to 1, and the piece at its end goes.
    // The crate at (3, 2) lies off the diagonal and is untouched.
    EXPECT_EQ(colors(), ". # # # / # x # # / # # x # / # # x .");
}

TEST_F(ObstacleTest, APlaneTakesEveryLayerOfGrassCloudsAndLouversAlongItsWay) {
    playSealed({"1 40001020 2 3 4 5 6"}, R"({"k": {"0,1": {"3": {"2": 1}}}, "h": {"0,4": "1_3_4"}})",
               {{{0, 2}, "3|4_2"}, {{0, 3}, "3|1_1|11_3"}});
    // The plane waits for one piece of its colour, 1, to be cleared, and this blow provides it.
    hammer({0, 0});
    EXPECT_EQ(coverAt({0, 2}), 0);
    EXPECT_FALSE(tileAt({0, 3})->hasTopTileCover());
    // The three layers of cloud are gone in one pass, but the cover beneath them keeps its value
    // of 1.
    EXPECT_EQ(coverAt({0, 3}), 1);
    EXPECT_TRUE(level_->getLouversDatas().empty());
}

TEST_F(ObstacleTest, WhatAHitCannotHarmIsNotFrozenByIt) {
    // Two firecrackers, a closed cracker box, an empty fish box and a boom box with one lid left.
    playSealed({"# # # # 135 ?", "40000131 137 255 20000131 ? ?"});
    hammerTimes(3, {0, 4});

    // The first blast readies the explosives, and the second finds them waiting for the end of the move.
    const BusyToken token = board_->hold("test");
    for (int blast = 0; blast < 2; ++blast) {
        EXPECT_TRUE(board_->useBoosterAt(1, 1, BoosterType::Sledgehammer));
        player::wait(3);
    }
    for (int col = 0; col < 5; ++col) EXPECT_TRUE(at({1, col})->isStatusMatchable(true)) << col;
    // Must come before settle(): the firecrackers and the boom box go off now, while the cracker
    // box and the fish box remain.
    token.release();
    settle();
    EXPECT_EQ(colors(), "# # # # . . / . x x . . .");
}

TEST_F(ObstacleTest, FullShelvesGoOffOneAtATimeByPriority) {
    playSealed({"51|1=1|2=2 ? # # 51|1=1|2=1 ?", "? ? 152 152 ? ?"});
    strike({1, 2});
    strike({1, 3});
    // Both shelves start with four cells each, so fewer than 8 means that the first has gone. The
    // check after it is worth nothing if this times out, hence the assertion.
    ASSERT_TRUE(player::waitUntil([this] { return countOf(Type::ChemicalShelf) < 8; }, 10));
    // The right shelf, with 2=1, goes before the left one, with 2=2, although the left beaker was
    // struck first.
    EXPECT_EQ(colors(), "x x # # . . / x x . . . .");
    settle();
    EXPECT_EQ(countOf(Type::ChemicalShelf), 0);
}

TEST_F(ObstacleTest, TwoRocketsNeverTakeTheSameCloud) {
    playSealed({"144|1=3 1"}, "{}", {{{0, 1}, "3||11_3"}});
    hammer({0, 0});
    // The box is set to 1=3, yet the cloud goes from 3 to 2 and no further, so it was hit once.
    EXPECT_EQ(tileAt({0, 1})->getTopTileCoverValue(), 2);
}

// ---- Collectables

TEST_F(ObstacleTest, AKeyCountsForEveryCofferThatNeedsOneAndFreesWhatItLocked) {
    playSealed({"150 150 150 1 2", "# # # . ."}, R"({"r": ["0#3#1#0,3", "0#4#3#0,4"]})");
    strike({0, 0});
    strike({0, 1});
    settle();
    // Two keys satisfy the first coffer, which needs one, and the 1 falls. The second needs three
    // and has counted both of these, so one more key is enough to free the 2.
    EXPECT_EQ(colors(), ". . x . 2 / # # # 1 .");
    hammer({0, 2});
    EXPECT_EQ(colors(), ". . . . . / # # # 1 2");
    EXPECT_TRUE(board_->cofferNodes.empty());
}

TEST_F(ObstacleTest, AMoveEndsWhenAFishHasNowhereToGo) {
    playSealed({"54|1=3 ? # #", "? ? 255 255"}, "{}", {{{1, 3}, "3||11_3"}});
    hammer({0, 0});
    const int restings = reports_.restings;
    // The first fish went into the box at (1, 2), which is now full, and the other box is under a
    // cloud. This blow finds no taker, so the capacity stays at 2, but the board must still come
    // to rest again.
    hammer({0, 0});
    EXPECT_GT(reports_.restings, restings);
    EXPECT_EQ(at({0, 0})->getCapacity(), 2);
    EXPECT_EQ((std::vector{at({1, 2})->getElementValue(), at({1, 3})->getElementValue()}), (std::vector{1, 2}));
}

TEST_F(ObstacleTest, ASodaTakesOnlyItsColourAndCountsForTheGoalAndABlanket) {
    playSealed({"1 1 2 1 3 4", "32 32 32 # 5 6"}, R"({"6": {"22": 5}, "g": {"0,4": "2_9_2_2"}, "k": {
        "1,0": {"6": {"1": "1,0", "2": "1"}}, "1,1": {"6": {"1": "1,1", "2": "2"}}, "1,2": {"6": {"1": "1,2", "2": "1"}}}})");
    move({0, 3}, {0, 2});
    // The match lies above all three sodas. The two that hold colour 1 are finished, and the
    // middle one, which holds colour 2, stays.
    EXPECT_EQ(countOf(Type::Soda), 1);
    EXPECT_EQ(reports_.collected[Goal::Soda], 2);
    // The blanket asks for 2, just what the two sodas give.
    EXPECT_EQ(level_->getBlanketData(0, 4), nullptr);
}

TEST_F(ObstacleTest, CrackerBoxesOpenAndCloseWithEachMoveAndGiveNothingWhileClosed) {
    playSealed({"1 1 2 1 # 3 3 4 3", "237 1237 111 # # 237 1237 111 #"}, R"({"6": {"25": 9}})");
    move({0, 3}, {0, 2});
    // The box that was closed keeps its 2, and the open one gives a cracker and drops to 1.
    EXPECT_EQ((std::vector{at({1, 0})->getElementValue(), at({1, 1})->getElementValue()}), (std::vector{2, 1}));
    move({0, 8}, {0, 7});
    // The first move also switched this far pair, so now the left box is the open one and the
    // right one keeps its 2.
    EXPECT_EQ((std::vector{at({1, 5})->getElementValue(), at({1, 6})->getElementValue()}), (std::vector{1, 2}));
    EXPECT_EQ(reports_.collected[Goal::CrackerBox], 2);
}

TEST_F(ObstacleTest, ADiceRollsToAnotherColourAndAMirrorTakesThatOfItsMatchAndBothCanMatchAtOnce) {
    playSealed({"2 1043 2"}, R"({"o": "1,2", "k": {"0,1": {"11": {"1": 5}}}})");
    hammer({0, 1});
    // With colours 1 and 2 to choose from, the dice turns from 1 to 2 and matches both neighbours.
    // That match turns it again, back to 1.
    EXPECT_EQ(colors(), ". 1 .");

    playSealed({"145 5 5 2 5"});
    move({0, 4}, {0, 3});
    // The swap lines up three 5s beside the mirror. Their match is the mirror's last hit, and it
    // becomes a 5.
    EXPECT_EQ(colors(), "5 . . . 2");
}

// ---- Spawners

TEST_F(ObstacleTest, EveryThirdHitMakesASpawnerThrowAtSoManyPiecesThatCanTakeIt) {
    playSealed({"1016 2 # 3 4 # 5 6 #", "1 111 # 3002000 112000 # 111 111 #"});
    const auto reds = [this] {
        return countCells([this](TilePoint cell) { return at(cell) && at(cell)->getMatchValue() == ColorValue::Red; });
    };
    hammerTimes(2, {0, 0});
    EXPECT_EQ(reds(), 1);
    hammer({0, 0});
    // One red was there from the start, below the spawner, so the third hit threw four. The blue
    // piece with a special must not be among those changed.
    EXPECT_EQ(reds(), 5);
    EXPECT_EQ(at({1, 3})->getColorValue(), ColorValue::Blue);

    // Yellow never comes in, and neither a rainbow nor ice fits in a bubble.
    playSealed({"21 1 2 3 5001000 141000 1 2"}, R"({"9": [{"SpawnID": 0, "ColorWeight": "1-1_2-1_3-0"}]})");
    hammerTimes(3, {0, 0});
    EXPECT_EQ(level_->getElementCount(GeneratorType::BubbleItem), 3);
    hammerTimes(3, {0, 0});
    // Four pieces can take a bubble, in columns 1, 2, 6 and 7. The first throw covers three, so
    // the second finds room for one.
    EXPECT_EQ(level_->getElementCount(GeneratorType::BubbleItem), 4);
    for (int col : {1, 2, 6, 7}) EXPECT_TRUE(at({0, col})->isCoverBubble()) << col;
}

TEST_F(ObstacleTest, ADrinkWithoutATargetLooksAboveTheExitsWhenTheMoveEnds) {
    // The piece in the middle column could never fall past the vacuum.
    playSealed({"24 1 2", "? 10000023 111", "# 111 111"}, R"({"6": {"7": 2}, "k": {"0,0": {"4": {"1": 2}}}})",
               {{{2, 1}, "2"}, {{2, 2}, "2"}});
    hammerTimes(4, {0, 0});
    // The 1 at (0, 1) stands over the vacuum, so the drink takes the 2, whose column leads down to
    // an exit.
    EXPECT_EQ(at({0, 2})->getElementType(), Type::Drink);
    EXPECT_EQ(level_->getElementCount(GeneratorType::Drink), 2);

    // With no piece left it stays full, and further hits pass it by.
    hammerTimes(5, {0, 0});
    EXPECT_EQ(colors(), "x 1 x / x x x / # x x");
}

TEST_F(ObstacleTest, ThrowersPreferTheirOwnTargetsThenTheLevels) {
    playSealed({"1139 2 3 4 5 6"}, R"({"n": ["0,1"], "k": {"0,0": {"10": {"1": ["0,5", "0,3"], "2": 3}}}})");
    hammer({0, 0});
    // Three throws: columns 5 and 3 are its own targets, and column 1 comes from the level's list.
    EXPECT_EQ(colors(), ". 1 3 1 5 1");

    // It could throw four, but the goal needs only two.
    playSealed({"46 2 3 4 5 6"}, R"({"6": {"29": 2}, "p": ["0,2"], "k": {"0,0": {"12": {"1": ["0,4"], "2": 4}}}})");
    hammerTimes(3, {0, 0});
    // Column 4 is its own target and column 2 the level's, which makes the two that are wanted.
    EXPECT_EQ(colors(), ". 2 x 4 x 6");
}

TEST_F(ObstacleTest, CandyBurstsTheBubbleThatItLandsIn) {
    playSealed({"128 100001000"}, R"({"6": {"16": 1}})");
    hammer({0, 0});
    EXPECT_EQ(at({0, 1})->getElementType(), Type::Candy);
    // The whole map is compared, so the candy, which is no goal here, must not be reported.
    EXPECT_EQ(reports_.collected, (Counts{{Goal::Bubble, 1}}));
    EXPECT_EQ(level_->getElementCount(GeneratorType::BubbleItem), 0);
}

TEST_F(ObstacleTest, ASculptureThickensOldGrassAndSowsTheRest) {
    playSealed({"153 ? # #", "? ? 1 2"}, "{}", {{{1, 2}, "3|4_1"}});
    hammer({0, 0});
    // The sculpture's four cells and (1, 2), where the old grass grows from 1 to 2; of the six
    // cells on the board, (1, 3) alone gets none.
    EXPECT_EQ(countOf(CoverType::Grass), 5);
    EXPECT_EQ((std::vector{coverAt({0, 0}), coverAt({1, 2}), coverAt({1, 3})}), (std::vector{2, 2, 0}));
}

TEST_F(ObstacleTest, EachRewardOfAMysteryBoxChangesAPieceThatCanTakeIt) {
    struct Reward {
        int type;
        const char* becomes;
        GeneratorType counted = GeneratorType::None;
    };
    const Reward kRewards[] = {
        {1, "1001000"},
        {5, "5001000"},
        {11, "241000", GeneratorType::IceItem},
        {13, "1006", GeneratorType::Windmill},
        {14, "1212", GeneratorType::Coconut},
        {15, "1240", GeneratorType::HoneyJar},
        {16, "3043", GeneratorType::Dice},
        {17, "1245", GeneratorType::Mirror},
    };
    for (const Reward& reward : kRewards) {
        SCOPED_TRACE(reward.type);
        // Its first choice is a colouring, which takes no reward.
        playSealed({"118 1 6002000"}, R"({"o": "3", "k": {"0,0": {"1": {"1": 1, "3": ["0,2"], "2": [{"4": )" +
                                          std::to_string(reward.type) + R"(, "5": 1, "6": 2}]}}}})");
        hammer({0, 0});
        // The piece at (0, 1) changes and keeps its colour 1, except that the dice takes colour 3
        // from the level's list. The coloured special at (0, 2) must stay as it was.
        EXPECT_EQ(text(), "7000," + std::string(reward.becomes) + ",6002000\n");
        EXPECT_EQ(level_->getElementCount(reward.counted), reward.counted == GeneratorType::None ? 0 : 1);
    }
}

TEST_F(ObstacleTest, CoconutsThatFindNoRoomCountForTheGoalAndThenFillTheBlankets) {
    playSealed({"118 1 2 3 4 5", "# # 4 5 2 3"}, R"({"6": {"8": 1}, "g": {"0,2": "1_7_2_2", "0,4": "5_7_2_2"},
                                  "k": {"0,0": {"1": {"1": 5, "2": [{"4": 14, "5": 1, "6": 1}]}}}})");
    hammer({0, 0});
    EXPECT_EQ(countOf(Type::Coconut), 1);
    // Of five coconuts one lands on the 1, the only piece outside the blankets. The goal takes one
    // of the other four, the first blanket the one it needs, and the second the last two, going
    // from 5 to 3.
    EXPECT_EQ(reports_.collected[Goal::Coconut], 1);
    EXPECT_EQ(level_->getBlanketData(0, 2), nullptr);
    EXPECT_EQ(level_->getBlanketData(0, 4)->getRemainCount(), 3);
}

}  // namespace

}  // namespace plumvale
