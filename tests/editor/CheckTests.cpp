/*
 * Pins down which walls, blankets, paths, covers and large elements the level document accepts,
 * and how it recounts goals from the board. Each test builds a small level from rows or JSON, asks
 * one check about a placement, and names the reason for a refusal in the expectation's message.
 * The path checks also extend the path they are given when they accept a point, so their calls
 * build on each other and their order matters. The goal tests call updateLevelGoals before reading
 * a count, because the counts in the JSON are only starting values that it replaces.
 */
#include <gtest/gtest.h>

#include "editor/Documents.h"
#include "level/config/kinds/PathElementCfgs.h"

namespace plumvale {
namespace {

// Copies the texts out of the engine's array, so that a test compares contents and order rather
// than pointers.
std::vector<std::string> messagesOf(const EditerLevelCfg* level) {
    std::vector<std::string> messages;
    for (const VTString* message : level->checkLevelGoalsValid()->each<VTString>())
        messages.push_back(message->getString());
    return messages;
}

TEST(Checks, WallsAreRefusedWhereTheyWouldCutWhatMustPass) {
    // Cells are written "row,col": the belt fills row 3 from column 0 to 3, and the animal walks
    // down column 4 from row 0 to 2.
    EditerLevelCfg* level = documentFromRows({"? ? ? ? ?", "? ? 24 ? ?", "? ? ? ? ?", "? ? ? ? ?"},
                                             R"({"i": [["3,0", "3,3"]], "a": ["0,4", "2,4"]})");
    using enum TileDirection;
    // A wall belongs to the edge between two cells. This one lies between rows 1 and 2 of column
    // 2, inside the spawner, which is more than one cell tall.
    EXPECT_FALSE(level->setTileWallCfg(Down, 1, 2, WallType::Pipe, 1)) << "across a drink spawner";
    EXPECT_FALSE(level->setTileWallCfg(Right, 3, 1, WallType::Pipe, 1)) << "between two cells of a belt";
    EXPECT_TRUE(level->setTileWallCfg(Up, 3, 1, WallType::Pipe, 1)) << "along the side of a belt";
    // The top edge of row 1 separates two successive cells of the vertical path, while the left
    // edge asked for next runs beside it.
    EXPECT_FALSE(level->setTileWallCfg(Up, 1, 4, WallType::Pipe, 1)) << "across the animal's way";
    EXPECT_TRUE(level->setTileWallCfg(Left, 1, 4, WallType::Pipe, 1));
}

// Each edge has two names: the right side of 2,3 is the left side of 2,4. Only the top and left
// names are stored, so a lookup through either name must come to the same record.
TEST(Checks, AWallIsKeptOnTheTopOrLeftEdgeAndRemovedByAnyName) {
    EditerLevelCfg* level = documentFromRows({"? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?"});
    using enum TileDirection;
    // A count of 0 asks for removal, whatever the type. The result tells whether anything changed,
    // so removing from a bare edge gives false.
    EXPECT_FALSE(level->setTileWallCfg(Right, 2, 3, WallType::Rope, 0)) << "nothing to remove";
    ASSERT_TRUE(level->setTileWallCfg(Right, 2, 3, WallType::Rope, 2));
    const TileWallCfg* wall = level->getLeftTileWallCfgs().find(2, 4);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->getWallDirection(), Left);
    // Names the same edge from the other cell. The pointer taken above must see the new type,
    // which shows that the record was altered and not replaced.
    EXPECT_TRUE(level->setTileWallCfg(Left, 2, 4, WallType::Pipe, 1));
    EXPECT_EQ(wall->getWallType(), WallType::Pipe) << "changed in place";
    // The type None removes the wall even though the count is 1.
    EXPECT_TRUE(level->setTileWallCfg(Right, 2, 3, WallType::None, 1));
    EXPECT_FALSE(level->getTileWallCfg(Right, 2, 3));
    ASSERT_TRUE(level->setTileWallCfg(Down, 0, 0, WallType::Rope, 1));
    // The bottom of 0,0 is kept as the top of 1,0.
    EXPECT_TRUE(level->getTopTileWallCfgs().find(1, 0));
    level->removeTileWallCfg(Up, 1, 0);
    EXPECT_FALSE(level->getTileWallCfg(Down, 0, 0));
    // The board has rows 0 to 2 and columns 0 to 4, so both 4,5 and 5,5 lie outside it. An edge
    // needs a tile on at least one side.
    EXPECT_FALSE(level->setTileWallCfg(Up, 5, 5, WallType::Rope, 1)) << "no tile on either side";
}

// Size and contents are tested apart: the two cases that are too large lie over plain tiles, so
// nothing but their size can refuse them.
TEST(Checks, ABlanketHasASizeAndCoversWholeThingsWithATileOnEachSide) {
    struct Case {
        const char* name;
        int row, col, rows, cols;
        bool valid;
    };
    std::vector<std::string> rows(10, "? ? ? ? ? ? ? ? ?");
    // The platter takes two rows and two columns from here: rows 2 and 3, columns 1 and 2.
    rows[2] = "? 14 ? ? ? ? ? ? ?";
    // Rows 10 and 11 become holes, leaving ten rows of tiles, enough for the blanket of 10 rows to
    // fail by its size alone.
    rows.insert(rows.end(), 2, "# # # # # # # # #");
    EditerLevelCfg* level = documentFromRows(rows, R"({"i": [["6,0", "6,3"]]})");
    // The numbers are row, column, height and width. For example 5, 3, 3, 3 covers rows 5 to 7 and
    // columns 3 to 5, which takes in only the last cell of the belt at 6,3; 5, 0, 3, 5 takes in
    // all four.
    const Case cases[] = {
        {"9 by 5 over nothing in the way", 0, 4, 9, 5, true},
        {"2 by 2 of holes", 10, 0, 2, 2, false},
        {"10 by 2", 0, 4, 10, 2, false},
        {"6 by 6", 0, 3, 6, 6, false},
        {"over one cell of a platter", 3, 2, 2, 2, false},
        {"over the whole platter", 2, 1, 2, 2, true},
        {"over part of a belt", 5, 3, 3, 3, false},
        {"over the whole belt", 5, 0, 3, 5, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(level->checkBlanketDataValid(EditerBlanketDataCfg::create(c.row, c.col, c.rows, c.cols)), c.valid)
            << c.name;
}

// An accepted corner is added to the belt together with the cells leading to it, and a refused one
// leaves the belt as it was. Each call is therefore judged from the last accepted corner.
TEST(Checks, ABeltIsDrawnInStraightLinesAndClosesOnItsFirstCorner) {
    EditerLevelCfg* level = documentFromRows({"? ? ?", "? ? ?", "? ? ?"});
    EditerConveyorDataCfg* belt = EditerConveyorDataCfg::create();
    EXPECT_TRUE(level->checkConveyorDataCfgValid(belt, {0, 0}));
    EXPECT_FALSE(level->checkConveyorDataCfgValid(belt, {1, 1})) << "diagonal";
    EXPECT_TRUE(level->checkConveyorDataCfgValid(belt, {0, 2}));
    EXPECT_FALSE(level->checkConveyorDataCfgValid(belt, {0, 0})) << "two corners are too few for a loop";
    EXPECT_FALSE(level->checkConveyorDataCfgValid(belt, {0, 1})) << "back on itself";
    // The cells 0,0, 0,1 and 0,2; the three refusals added nothing.
    EXPECT_EQ(belt->getAllTilePoints().size(), 3u);
    EXPECT_TRUE(level->checkConveyorDataCfgValid(belt, {2, 2}));
    EXPECT_TRUE(level->checkConveyorDataCfgValid(belt, {2, 0}));
    EXPECT_TRUE(level->checkConveyorDataCfgValid(belt, {0, 0}));
    // Three cells along the top, two down the right, two along the bottom and one up the left make
    // 8.
    EXPECT_EQ(belt->getAllTilePoints().size(), 8u) << "the closing cell is not added twice";
    // The list of corners, unlike the list of cells, does hold the first corner again at its end:
    // four corners and the closing one.
    EXPECT_EQ(belt->getTilePoints().size(), 5u);
}

TEST(Checks, PathsKeepClearOfWhatTheyMayNotCross) {
    EditerLevelCfg* level =
        documentFromRows({"? ? ? ?", "? 19 ? ?", "? ? ? ?", "? ? ? ?", "# # # ?"}, R"({"g": {"2,2": "3_1_2_2"}})");
    EditerConveyorDataCfg* belt = EditerConveyorDataCfg::create();
    EXPECT_TRUE(level->checkConveyorDataCfgValid(belt, {1, 0}));
    // Both refused moves start from 1,0. This one would pass 1,1, where the bowknot stands, and
    // the next goes straight down column 0 into the hole at 4,0.
    EXPECT_FALSE(level->checkConveyorDataCfgValid(belt, {1, 3})) << "over a bowknot";
    EXPECT_FALSE(level->checkConveyorDataCfgValid(belt, {4, 0})) << "over a hole";

    SodaDataCfg* soda = SodaDataCfg::create(0, 0);
    EXPECT_TRUE(level->checkSodaDataCfgValid(soda, {0, 0}));
    EXPECT_TRUE(level->checkSodaDataCfgValid(soda, {0, 3}));
    EXPECT_FALSE(level->checkSodaDataCfgValid(soda, {3, 3})) << "under a blanket";

    // A hose may lie under a blanket, but only wholly.
    HoseDataCfg* hose = HoseDataCfg::create(2, 2);
    EXPECT_TRUE(level->checkHoseDataCfgValid(hose, {2, 2}));
    EXPECT_TRUE(level->checkHoseDataCfgValid(hose, {3, 2}));
    // The hose already lies under the blanket at 2,2 and 3,2, so going left along row 3 would
    // leave it half covered.
    EXPECT_FALSE(level->checkHoseDataCfgValid(hose, {3, 0})) << "out from under the blanket";
    // The hose was created at 2,2 and then given 2,2 as its first point, yet that cell counts
    // once.
    EXPECT_EQ(hose->getAllTilePoints().size(), 2u);

    // A moving tile slides over holes and other moving tiles, never over the board.
    EditerMovableTileCfg* track = EditerMovableTileCfg::create();
    EXPECT_TRUE(level->checkMovableTileCfgValid(track, {4, 0}));
    EXPECT_TRUE(level->checkMovableTileCfgValid(track, {4, 2}));
    // 4,3 is the one tile in row 4. The refusal leaves the track with its three hole cells.
    EXPECT_FALSE(level->checkMovableTileCfgValid(track, {4, 3}));
    EXPECT_EQ(track->getAllTilePoints().size(), 3u);
}

TEST(Checks, TarpsAndCoffersNeedATileAndMayAlwaysBeTakenAway) {
    // The portal leads from the bottom edge of 0,0 to the top edge of 2,2, and row 3 is holes.
    EditerLevelCfg* level = documentFromRows({"? ? ?", "? ? ?", "? ? ?", "# # #"}, R"({"m": ["0,0|2,2"]})");
    EditerTarpDataCfg* tarp = EditerTarpDataCfg::createWithPoints(0, 0, {{0, 0}});
    EXPECT_TRUE(level->checkTarpDataValid(tarp));
    // The last argument tells whether the points are to be added or taken away. Covering 0,0 alone
    // is allowed; with 1,0 as well, the tarp would span the edge on which the entrance lies.
    EXPECT_FALSE(level->checkTarpDataValid(tarp, {{1, 0}}, true)) << "over both sides of a portal's entrance";
    EXPECT_TRUE(level->checkTarpDataValid(tarp, {{0, 0}}, false)) << "all taken away";
    EXPECT_FALSE(level->checkTarpDataValid(EditerTarpDataCfg::createWithPoints(3, 0, {{3, 0}, {3, 1}})));

    EditerCofferDataCfg* coffer = EditerCofferDataCfg::createWithPoints({{1, 1}});
    EXPECT_TRUE(level->checkCofferDataValid(coffer));
    // The exit lies between 1,2 and 2,2, so adding both cells would span it.
    EXPECT_FALSE(level->checkCofferDataValid(coffer, {{1, 2}, {2, 2}}, true)) << "over the portal's way out";
    EXPECT_TRUE(level->checkCofferDataValid(coffer, {{1, 1}}, false));
    EXPECT_FALSE(level->checkCofferDataValid(EditerCofferDataCfg::createWithPoints({{3, 2}})));
}

// The platter at 0,0 reaches to 1,1. Another platter may take its place, but a boom box at 1,1
// would overlap it, and one at 1,2 would reach the hole at 2,3.
TEST(Checks, LargeElementsStandOnTilesAndReplaceOnlyTheirOwnKind) {
    EditerLevelCfg* level = documentFromRows({"14 ? ? ?", "? ? ? ?", "? ? ? #"});
    EXPECT_TRUE(level->checkPluralTileDataValid(ElementDataCfg::create(0, 0, ElementType::PeachPlatter),
                                                ElementType::PeachPlatter));
    EXPECT_FALSE(
        level->checkPluralTileDataValid(ElementDataCfg::create(1, 1, ElementType::BoomBox), ElementType::BoomBox));
    EXPECT_FALSE(
        level->checkPluralTileDataValid(ElementDataCfg::create(1, 2, ElementType::BoomBox), ElementType::BoomBox))
        << "over a hole";
    // Passes above the hole at 2,3, so a spawner here needs only rows 0 and 1. The one tried next
    // at 0,1 would stand on the platter.
    EXPECT_TRUE(level->checkDrinkSpawnDataCfgValid(ElementDataCfg::create(0, 3, ElementType::DrinkSpawner)));
    EXPECT_FALSE(level->checkDrinkSpawnDataCfgValid(ElementDataCfg::create(0, 1, ElementType::DrinkSpawner)));
}

TEST(Checks, APopsicleNeedsGlassOnlyInTheFile) {
    EditerLevelCfg* level = documentFromRows({"? ?", "? ?"});
    PopsicleData* popsicle = PopsicleData::create(0, 0, PopsicleType::Size2x1, DirectionType::Up);
    // The second argument decides whether glass is required; this board has none, so the same
    // popsicle passes without the demand and fails with it.
    EXPECT_TRUE(level->checkPopsicleDataValid(popsicle, false));
    EXPECT_FALSE(level->checkPopsicleDataValid(popsicle, true));
}

TEST(Checks, TheGoalCheckSaysWhatIsAmissOnceEach) {
    // The text says that no level goal is configured.
    EXPECT_EQ(messagesOf(documentFromRows({"? ?"})), (std::vector<std::string>{"未配置任何关卡目标"}));

    // Glass on every tile, and no popsicle.
    EditerLevelCfg* glass = documentFromJson(R"({"c": ["3|1_1,3|1_1", "3|1_1,3|1_1"], "6": {"11": 1}})");
    // Says that there is a popsicle goal but no popsicle. The fault is reported once, not once for
    // each tile.
    EXPECT_EQ(messagesOf(glass), (std::vector<std::string>{"配置了找冰棍目标，但是冰棍数量为0"}));

    // Three faults at once: a blanket that collects what a level goal already collects, a path
    // goal without a route, and gold pieces laid without a goal for them. The messages are
    // compared in order, so the order of the checks is part of the expectation.
    EditerLevelCfg* mixed = documentFromRows({"? 3000 40"}, R"({"6": {"1": 5, "13": 1}, "g": {"0,0": "4_1_2_2"}})");
    EXPECT_EQ(messagesOf(mixed),
              (std::vector<std::string>{"野餐布收集目标和关卡目标重复", "配置了寻路目标，但是没有寻路路线",
                                        "未配置了铺金片目标，但是配置了初始金片"}));
}

TEST(BoardGoals, CarpetCountsEachCellThatItCanReachOnce) {
    const std::vector<std::string> rows(9, "? ? ? ? ? ? ? ? ?");
    EditerLevelCfg* level = documentFromRows(rows, R"({"6": {"14": 1}})");
    level->updateLevelGoals();
    EXPECT_EQ(level->getLevelGoalCfg(GoalType::Carpet)->getCount(), 81);

    // A belt of 12 cells, on one of which stands a magic orb, which carpet never reaches.
    std::vector<std::string> withBelt = rows;
    withBelt[0] = "38 ? ? ? ? ? ? ? ?";
    withBelt[1] = "16 ? ? ? ? ? ? ? ?";
    // The belt has 9 cells along row 0 and 3 more down column 8. The element at 0,0 stands on it
    // and is left out once, with the belt, which leaves the further 1 to the element at 1,0: 81 -
    // 12 - 1 = 68.
    level = documentFromRows(withBelt, R"({"6": {"14": 1}, "i": [["0,0", "0,8", "3,8"]]})");
    level->updateLevelGoals();
    EXPECT_EQ(level->getLevelGoalCfg(GoalType::Carpet)->getCount(), 81 - 12 - 1);

    // More carpet than cells that it can reach.
    EditerLevelCfg* laid = documentFromJson(R"({"c": ["3|2_1,3|2_1,3|2_1,3|2_1", "3|2_1"], "6": {"14": 1},
                                                "i": [["0,0", "0,3"]]})");
    laid->updateLevelGoals();
    // The belt takes the four cells of row 0 and leaves one, against five laid with carpet. The
    // count stops at 0 instead of going below it.
    EXPECT_EQ(laid->getLevelGoalCfg(GoalType::Carpet)->getCount(), 0);
}

TEST(BoardGoals, CountsFollowWhatTheBoardAndTheGeneratorsHold) {
    EditerLevelCfg* level = documentFromJson(R"({
        "c": ["1,1,1,1,1,1", "3,3,3,3,3,3", "3,3,3,3,3,3", "3,3,3,3,3,3"],
        "e": ["14,,14,,14", "", "48,,48,,43,43", ",,,,1"],
        "6": {"9": 1, "30": 1, "28": 1, "7": 1},
        "9": [{"SpawnID": 0, "InitialElements": "01,01", "Generators": [{"Type": 30, "Weight": 50, "SpawnCount": 4}]},
              {"SpawnID": 5, "Generators": [{"Type": 30, "Weight": 50, "SpawnCount": 7}]}]})");
    level->updateLevelGoals();
    // Three platters stand on the board, and each counts for 8.
    EXPECT_EQ(level->getLevelGoalCfg(GoalType::PeachPlatter)->getCount(), 24);
    EXPECT_EQ(level->getLevelGoalCfg(GoalType::DoughnutPlatter)->getCount(), 8);
    // Generator 0 adds its spawn count of 4 to 2 others. No entrance names generator 5, so its 7
    // are left out.
    EXPECT_EQ(level->getLevelGoalCfg(GoalType::Dice)->getCount(), 6) << "generator 5 feeds no entrance";
    EXPECT_EQ(level->getLevelGoalCfg(GoalType::Drink)->getCount(), 3);
    EXPECT_FALSE(level->getLevelGoalCfg(GoalType::Water)) << "a goal the level lacks is not added";

    level->getTileGeneratorCfgMap().at(0)->setGeneratorWeight(GeneratorType::Dice, 0);
    level->updateLevelGoals();
    // With no weight the generator can spawn no dice, so its 4 drop out: 6 - 4 = 2. The second
    // update counts afresh rather than adding to the first result.
    EXPECT_EQ(level->getLevelGoalCfg(GoalType::Dice)->getCount(), 2);
}

TEST(BoardGoals, ChestsAreThoseOnTheAnimalsWay) {
    struct Case {
        const char* row;
        const char* path;
        int chests;
    };
    // Each path is a piece of JSON that begins with a comma, because it is joined on behind the
    // goal entry. The last case has a chest but no path, and so counts none.
    const Case cases[] = {
        {"04 ? ? 05 ?", R"(, "a": ["0,0", "0,3"])", 1},
        {"04 ? 05 ? 05", R"(, "a": ["0,0", "0,4"])", 2},
        {"04 05 ? ? 05", R"(, "a": ["0,0", "0,2"])", 1},  // the last chest is off its way
        {"? ? 05 ? ?", "", 0},
    };
    for (const Case& c : cases) {
        EditerLevelCfg* level = documentFromRows({c.row}, std::string(R"({"6": {"13": 9})") + c.path + "}");
        level->updateLevelGoals();
        EXPECT_EQ(level->getLevelGoalCfg(GoalType::Chest)->getCount(), c.chests) << c.row << c.path;
    }
}

}  // namespace
}  // namespace plumvale
