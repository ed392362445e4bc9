/*
 * Checks how level files are read into config objects, and how those objects are written back as
 * text. One group of tests reads a level that uses many keys, once with short names and once with
 * long ones, and expects the same results from both. The others feed small JSON texts or single
 * cell codes to a parser and look at defaults, limits, dropped entries and overlaps. Where a
 * config can write itself, the tests also check that reading its own output changes nothing, which
 * an editor needs to save a file without altering it.
 */
#include <gtest/gtest.h>

#include "core/values/VTDictionary.h"
#include "level/EveryKey.h"
#include "level/config/SectionCfg.h"
#include "level/config/kinds/CountingCfgs.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "level/elements/ElementKinds.h"
#include "support/Levels.h"

namespace plumvale {
namespace {

using Colors = std::vector<ColorValue>;
using enum ColorValue;

LevelCfg* parse(std::string_view json) {
    return LevelCfg::createWithCfg(dictionaryFromJson(json));
}

// Changes the given dictionary in place and returns it. Keys that are not in the list keep their
// short form.
VTDictionary* withLegacyKeys(VTDictionary* file) {
    const std::pair<const char*, const char*> names[] = {
        {"1", "LevelID"},      {"2", "MovesLimit"},   {"4", "RandomSeed"},  {"5", "Guide"},
        {"6", "Goals"},        {"7", "Stars"},        {"8", "ItemColors"},  {"9", "TileGenerator"},
        {"10", "ScrollIndex"}, {"a", "AnimalPath"},   {"b", "TileWall"},    {"c", "TileData"},
        {"e", "ElementData"},  {"f", "PopsicleData"}, {"g", "BlanketData"}, {"h", "LouversData"},
        {"i", "ConveyorData"}, {"j", "MovableTile"},  {"k", "ElementInfo"}};
    for (const auto& [key, legacyKey] : names) {
        // The value is stored under the long name before the short key goes, since a short key
        // that is still there would win over the long one.
        file->setObjectForKey(file->at(key), legacyKey);
        file->remove(key);
    }
    // Portals cannot simply be renamed, as the long form is a list of entries and not of "from|to"
    // texts. Of these four only 7,8 to 1,8 may survive: one leads to itself, one has no exit, and
    // 9,0 to 1,0 must be dropped too.
    file->remove("m");
    file->set(dictionaryFromJson(R"({"PortalData": [{"Enter": "7,8", "Exit": "1,8"}, {"Enter": "3,3", "Exit": "3,3"},
                                                    {"Enter": "9,0", "Exit": "1,0"}, {"Enter": "3,3"}]})"));
    return file;
}

/// Runs once with the short keys and once with the long ones.
class EveryKey : public testing::TestWithParam<bool> {
protected:
    // The cast to a reference throws when the element is of another kind, so a wrong type fails
    // the test at once. The cell must hold an element, as the pointer is followed unchecked.
    template <class Cfg>
    const Cfg& element(int row, int col) const {
        return dynamic_cast<const Cfg&>(*cfg->getElementDataCfg(row, col));
    }

    VTDictionary* file = dictionaryFromJson(kEveryKeyLevel);
    // Must stay below file, because members are initialised in the order they are declared. The
    // fixture is built anew for each test, so renaming the keys in one run does not touch the
    // next.
    LevelCfg* cfg = LevelCfg::createWithCfg(GetParam() ? withLegacyKeys(file) : file);
};
INSTANTIATE_TEST_SUITE_P(ShortAndLegacy, EveryKey, testing::Bool());

TEST_P(EveryKey, ReadsTheSettings) {
    EXPECT_EQ(cfg->getLevelID(), 42);
    EXPECT_EQ(cfg->getMovesLimit(), 21);
    EXPECT_EQ(cfg->getLevelDifficulty(), LevelDifficulty::Hard);
    // Too large for 32 bits, where it would wrap to 705032711.
    EXPECT_EQ(cfg->getRandomSeed(), 5000000007u);
    EXPECT_TRUE(cfg->isGuide());
    EXPECT_EQ(cfg->getLevelGoalCfgs().size(), 3u);
    EXPECT_EQ(cfg->getLevelGoalCfg(GoalType::Red)->getCount(), 30);
    EXPECT_EQ(cfg->getStarScore(3), 4500);
    // There are three star scores; asking for a fourth gives 0.
    EXPECT_EQ(cfg->getStarScore(4), 0);
    EXPECT_EQ(cfg->getItemColors(), (Colors{Blue, Yellow, Red, Orange}));
    // A colour or point that is listed twice stays twice, here and in the paint targets below.
    EXPECT_EQ(cfg->getDiceColors(), (Colors{Yellow, Yellow}));
    EXPECT_EQ(cfg->getScrollIndexInfo(), "3,4");
    EXPECT_EQ(cfg->getScrollCount(7), 4);
    ASSERT_EQ(cfg->getTileGeneratorCfgs().size(), 1u);
    EXPECT_EQ(cfg->getTileGeneratorCfgWithID(2)->getGeneratorTypes(),
              (std::vector{GeneratorType::Drink, GeneratorType::Row}));
    EXPECT_EQ(cfg->getPaintDefaultTargetPoints(), (TilePoints{{1, 1}, {1, 1}}));
    EXPECT_EQ(cfg->getPopperDefaultTargetPoints(), (TilePoints{{2, 2}}));
    EXPECT_TRUE(cfg->checkInUfoUnreachablePoints(3, 3));
}

TEST_P(EveryKey, ReadsTheTilesAndWhatIsFixedToThem) {
    EXPECT_EQ(cfg->getTileMapWidth(), 9);
    EXPECT_EQ(cfg->getTileMapHeight(), 10);
    EXPECT_EQ(cfg->getTileDataCfgAt(0, 0)->getGeneratorID(), 2);
    EXPECT_EQ(cfg->getTileDataCfgAt(1, 0)->getTopTileCoverType(), CoverType::Cloud);
    EXPECT_EQ(cfg->getTileDataCfgAt(1, 1)->getGravityType(), GravityType::Up);

    EXPECT_EQ(cfg->getTileWallCfg(TileDirection::Right, 1, 2)->getWallType(), WallType::Pipe);
    EXPECT_EQ(cfg->getTileWallCfg(TileDirection::Down, 0, 4)->getWallType(), WallType::Rope);
    // A side without a wall gives null, not an empty wall.
    EXPECT_FALSE(cfg->getTileWallCfg(TileDirection::Left, 1, 4));

    ASSERT_EQ(cfg->getPortalDataCfgs().size(), 1u);
    // The names are seen from the other end: the cell where a piece goes in holds the exit portal
    // data, and the cell where it comes out holds the enter data.
    EXPECT_EQ(cfg->getTileDataCfgAt(7, 8)->getExitPortalData()->getExitPoint(), TilePoint(1, 8));
    EXPECT_EQ(cfg->getTileDataCfgAt(1, 8)->getEnterPortalData()->getEnterPoint(), TilePoint(7, 8));

    EXPECT_EQ(cfg->getAnimalPathDataCfg()->getAllTilePoints().size(), 4u);
    ASSERT_EQ(cfg->getConveyorDataCfgs().size(), 1u);
    EXPECT_EQ(cfg->getConveyorDataCfgs()[0]->getTilePoints(), (TilePoints{{9, 4}, {9, 7}}));
    EXPECT_EQ(cfg->getMovableTileCfgs().size(), 1u);
    EXPECT_EQ(cfg->getMovableTileCfgAt(6, 6)->getMoveSpeed(), 2);
    // A cell that holds a movable tile counts as empty on the board itself.
    EXPECT_TRUE(cfg->isTileEmpty(6, 6));
}

TEST_P(EveryKey, ReadsTheOverlays) {
    EXPECT_EQ(cfg->getPopsicleDataAt(1, 7)->getTileAreaVector().size(), 6u);
    EXPECT_FALSE(cfg->getPopsicleDataAt(5, 5));
    EXPECT_EQ(cfg->getBlanketDataCfg(7, 1)->getBlanketType(), BlanketType::Blue);
    // An overlay is found from any of the cells asked here, not just its first. The louvers were
    // asked for at column 2, yet their area is listed from column 4 leftwards.
    EXPECT_EQ(cfg->getLouversDataCfg(7, 2)->getTileAreaVector(), (TilePoints{{7, 4}, {7, 3}, {7, 2}}));
    // The tarp is looked up through one cell, while its ropes are grouped under the key of the
    // cell they hang on.
    const auto& ropes = cfg->getTarpDataCfg(7, 6)->getTarpRopes().at(tileKey(7, 5));
    ASSERT_EQ(ropes.size(), 2u);
    EXPECT_EQ(ropes[0]->getValue(), 2);
    EXPECT_EQ(ropes[1]->getDirection(), TileDirection::Right);
    EXPECT_EQ(cfg->getCofferDataCfg(8, 8)->getKey(), tileKey(8, 7));
    EXPECT_EQ(cfg->getCofferDataCfg(8, 8)->getCount(), 2);
}

TEST_P(EveryKey, ReadsTheElementInfo) {
    EXPECT_EQ(element<MysteryBoxDataCfg>(2, 0).getRewardValue(MysteryBoxRewardType::Bomb), 2);
    EXPECT_EQ(element<PlaneDataCfg>(2, 1).getDirectionType(), DirectionType::Down);
    EXPECT_EQ(element<PlaneDataCfg>(2, 1).getTargetCount(), 12);
    EXPECT_EQ(element<DrinkSpawnDataCfg>(2, 2).getTargetPoints(2), (TilePoints{{0, 2}}));
    // A target number without points gives an empty list.
    EXPECT_EQ(element<DrinkSpawnDataCfg>(2, 2).getTargetPoints(3), TilePoints());
    EXPECT_EQ(element<PinataDataCfg>(2, 3).getTargetPoints(), (TilePoints{{4, 5}, {6, 0}}));
    EXPECT_EQ(element<WatchDataCfg>(2, 4).getMoves(), 7);
    EXPECT_EQ(element<PaintDataCfg>(2, 5).getSpawnCount(), 2);
    EXPECT_EQ(element<DiceDataCfg>(2, 6).getCount(), 3);
    EXPECT_EQ(element<PopperDataCfg>(2, 7).getSpawnCount(), 4);
    EXPECT_EQ(element<ElementDataCfg>(2, 8).getLinkedTilePoints(), (TilePoints{{3, 8}}));
    EXPECT_EQ(element<ElementDataCfg>(6, 4).getLinkedTilePoints(), (TilePoints{{6, 5}}));
    // Unset holds the place of a slot without a colour, so the later colours keep their positions.
    EXPECT_EQ(element<SodaDataCfg>(4, 2).getSodaColors(), (Colors{Red, Unset, Blue}));
    EXPECT_EQ(element<HoseDataCfg>(5, 4).getAllTilePoints(), (TilePoints{{4, 3}, {5, 3}, {5, 4}}));
    EXPECT_EQ(element<DoughnutPlatterDataCfg>(4, 5).getColorValues(), (Colors{Red, Blue, Unset, Orange}));

    EXPECT_EQ(cfg->getElementCount(ElementType::ChemicalShelf), 2);
    EXPECT_EQ(cfg->getChemicalShelfDataCfgs()[0]->getPriority(), 2);
    EXPECT_EQ(cfg->getChemicalShelfDataCfgs()[1]->getCapacity(), 6);
}

TEST(LevelFile, MissingKeysHaveDefaultsAndAShortKeyOfTheWrongKindHidesTheLongOne) {
    // The dictionary under "2" is no number, but the key exists, so "MovesLimit" is not consulted
    // and the default of 35 applies. The two scores under "7" are not taken either, and star 2
    // keeps its default.
    const LevelCfg* cfg = parse(R"({"2": {}, "MovesLimit": 20, "7": "1500,3000"})");
    EXPECT_EQ(cfg->getLevelID(), 1);
    EXPECT_EQ(cfg->getMovesLimit(), 35);
    EXPECT_EQ(cfg->getStarScore(2), 20000);
    EXPECT_EQ(cfg->getDiceColors(), (Colors{Red, Blue, Yellow, Green, Purple}));
    EXPECT_EQ(cfg->getScrollCount(0), 9);
    EXPECT_FALSE(LevelCfg::createWithCfg(nullptr));
}

// In the first case 9, 0 and 7 name no colour and the second 2 is a repeat, which leaves Blue and
// Green. When nothing is left, the five default colours are used, so there is always something to
// draw.
TEST(LevelFile, PiecesAreOnlyDrawnFromRealColours) {
    const struct {
        const char* colors;
        Colors read;
    } cases[] = {
        {"2,9,0,7,2,4", {Blue, Green}},
        {"x", {Red, Blue, Yellow, Green, Purple}},
        {"", {Red, Blue, Yellow, Green, Purple}},
        {"0,7,-1", {Red, Blue, Yellow, Green, Purple}},
    };
    for (const auto& [colors, read] : cases) {
        EXPECT_EQ(parse(std::string(R"({"8": ")") + colors + "\"}")->getItemColors(), read) << colors;
    }
}

TEST(LevelFile, ADiceShowsOneToNinePips) {
    // Values are clamped, not refused: 0 and -3 become 1, and 12 becomes 9.
    for (const auto& [pips, shown] : {std::pair{"4", 4}, {"0", 1}, {"-3", 1}, {"12", 9}, {"2147483647", 9}}) {
        const LevelCfg* cfg =
            parse(std::string(R"({"c": ["3,3"], "e": ["43,"], "k": {"0,0": {"11": {"1": )") + pips + "}}}}");
        EXPECT_EQ(dynamic_cast<const DiceDataCfg&>(*cfg->getElementDataCfg(0, 0)).getCount(), shown) << pips;
    }
}

TEST(LevelFile, ALockIsOneThatExistsWithSomeLayersButNoMoreThanItShows) {
    // Counted from the right, the fifth digit is the kind of lock and the sixth its layers. 911000
    // asks for nine chain layers and gets two. Kind 6 does not exist, and 31000 is grass without
    // layers, so both end with no lock and 0 layers.
    const struct {
        const char* cell;
        LockedType lock;
        int layers;
    } cases[] = {
        {"211000", LockedType::Chain, 2},  {"911000", LockedType::Chain, 2}, {"931000", LockedType::Grass, 5},
        {"991000", LockedType::Thread, 1}, {"961000", LockedType::None, 0},  {"81000", LockedType::None, 0},
        {"31000", LockedType::None, 0},
    };
    for (const auto& [cell, lock, layers] : cases) {
        const LevelCfg* cfg = parse(std::string(R"({"c": ["3,3"], "e": [")") + cell + ",\"]}");
        const ElementDataCfg& element = *cfg->getElementDataCfg(0, 0);
        EXPECT_EQ(element.getLockedType(), lock) << cell;
        EXPECT_EQ(element.getLockedValue(), layers) << cell;
    }
}

TEST(LevelFile, ABarrierHasNoMoreStagesThanItShows) {
    // Crates, cherries, coconuts and grape jam; then a vacuum, which is no barrier.
    for (const auto& [cell, stages] :
         {std::pair{"311", 3}, {"911", 5}, {"615", 5}, {"912", 3}, {"213", 1}, {"723", 7}}) {
        // The digit before the last two asks for the stages: 911 asks for nine and gets five,
        // while 723 keeps its seven because the limit is for barriers only.
        EXPECT_EQ(ElementDataCfg::createWithCfg(0, 0, cell)->getElementValue(), stages) << cell;
    }
}

TEST(LevelFile, IceAndGrassHaveNoMoreLayersThanTheyShow) {
    // The number after the kind of cover is the layers, so 1_7 is cut to three and 4_9 to two. The
    // last case shows the same limit in the older form, where the tile comes last.
    for (const auto& [cell, layers] : {std::pair{"3|1_2", 2}, {"3|1_7", 3}, {"3|4_9", 2}, {"3|2_5", 5}, {"4_9_3", 2}}) {
        EXPECT_EQ(TileDataCfg::createWithCfg(0, 0, cell)->getTileCoverValue(), layers) << cell;
    }
}

TEST(LevelFile, TheBoardEndsWithItsLastPlayableRowAndColumn) {
    // Sizes are rows, then columns. In the third case the zeros on the right and the empty last
    // row are cut off, which leaves two by two. A row that is not text or is empty still counts
    // here and is nine wide, and eleven columns are cut to nine.
    const std::pair<const char*, TilePoint> cases[] = {
        {R"({})", {0, 9}},
        {R"({"c": []})", {0, 0}},
        {R"({"c": ["3,3,0,0", "3", ",,"]})", {2, 2}},
        {R"({"c": [7, ""]})", {2, 9}},
        {R"({"c": ["3,3,3,3,3,3,3,3,3,3,3", "0|1_1"]})", {1, 9}},
    };
    for (const auto& [json, size] : cases) {
        const LevelCfg* cfg = parse(json);
        EXPECT_EQ(TilePoint(cfg->getTileMapHeight(), cfg->getTileMapWidth()), size) << json;
    }
}

TEST(LevelFile, AnElementRemovesWhatItOverlapsWhole) {
    // The platter at (0, 0) reaches (1, 1), where the boom box starts. The later element wins, and
    // the platter goes completely, so its first cell is empty as well.
    const LevelCfg* cfg = parse(R"({"c": ["", "", ""], "e": ["14", ",35"]})");
    EXPECT_FALSE(cfg->getElementDataCfg(0, 0));
    EXPECT_EQ(cfg->getElementDataCfg(2, 2)->getElementType(), ElementType::BoomBox);
}

TEST(LevelFile, TheDefaultMysteryBoxReachesTheEditor) {
    // Overrides the setter that initWithCfg calls while it reads, and notes which box was passed.
    // Only the second of the two boxes has the "7" mark, so one call is expected.
    struct Document : LevelCfg {
        void setDefaultMysteryBoxDataCfg(MysteryBoxDataCfg* box) override { defaults.push_back(box->getTilePoint()); }
        TilePoints defaults;
    } document;
    document.initWithCfg(dictionaryFromJson(R"({"c": [""], "e": ["18,18"], "k": {"0,1": {"1": {"7": true}}}})"));
    EXPECT_EQ(document.defaults, (TilePoints{{0, 1}}));
}

TEST(LevelFile, TileCellsWriteBackInTheBarForm) {
    // Parts that mean nothing are dropped: 2_0 is a cover without layers, so "3|2_0|7|2||9"
    // shrinks to "3|||2". In the older form with underscores the tile is the last number, so
    // "2_1_3" becomes "3|2_1".
    const std::pair<const char*, const char*> cases[] = {
        {"3", "3"},
        {"", ""},
        {"1|2_3", "1|2_3"},
        {"3||||5", "3||||5"},
        {"3|2_0|7|2||9", "3|||2"},
        {"2_1_3", "3|2_1"},
        {"11_1_3_4_1_2_1", "1|1_2|11_1|3|4"},
    };
    for (const auto& [cell, written] : cases) {
        EXPECT_EQ(TileDataCfg::createWithCfg(0, 0, cell)->createCfgString(), written);
        // Reading the written form must give the same text again, or a file would change with each
        // save.
        EXPECT_EQ(TileDataCfg::createWithCfg(0, 0, written)->createCfgString(), written);
    }
    // Tile 0 is no cell at all, even with a cover on it, so there is no config.
    EXPECT_FALSE(TileDataCfg::createWithCfg(0, 0, "0|1_1"));
}

TEST(LevelFile, ElementCellsCountTheirDigitsFromTheRight) {
    // Grass, as no other lock has four layers.
    const ElementDataCfg* cfg = ElementDataCfg::createWithCfg(0, 0, "123436789|2=7|3=9|x");
    // From the right, 89 is the type, 7 the value, 6 the colour, 3 the lock, 4 its layers, 3 the
    // effect and 2 the direction. The leading 1 is the bubble.
    EXPECT_EQ((std::vector{toInt(cfg->getDirectionType()), toInt(cfg->getEffectType()), cfg->getLockedValue(),
                           toInt(cfg->getLockedType()), toInt(cfg->getColorValue()), cfg->getElementValue(),
                           toInt(cfg->getElementType())}),
              (std::vector{2, 3, 4, 3, 6, 7, 89}));
    EXPECT_TRUE(cfg->isCoverBubble());
    // Of the parts after the bar, 2=7 is kept, while 3=9 and x are dropped.
    EXPECT_EQ(cfg->getDataCfg(), "123436789|2=7");

    for (const char* cell : {"", "1", "301", "100004000", "51|1=4|2=2", "|1=3"}) {
        EXPECT_EQ(ElementDataCfg::createWithCfg(0, 0, cell)->clone()->getDataCfg(), cell);
    }
}

TEST(LevelFile, ElementInfoWritesBackWhatItRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"18", R"({"1":2,"2":[{"4":3,"5":20,"6":2},{"4":11,"5":5,"6":1}],"3":["4,5"],"7":true})"},
        {"20", R"({"2":12,"4":3})"},
        {"24", R"({"1":2,"2":{"0":["3,1"],"2":["3,2","4,4"]}})"},
        {"28", R"({"1":["4,5","6,1"]})"},
        {"32", R"({"1":"4,2|4,5","2":"1|0|2"})"},
        {"33", R"({"1":"7"})"},
        {"36", R"({"1":"4,2|4,5|6,5"})"},
        {"39", R"({"1":["2,2"],"2":2})"},
        {"43", R"({"1":"3"})"},
        {"46", R"({"2":4})"},
        {"48", R"({"1":["1","2","0","6"]})"},
    };
    for (const auto& [cell, info] : cases) {
        ElementDataCfg* element = createElementCfg(4, 2, cell);
        element->initDataCfg(dictionaryFromJson(info));
        // The arguments are an origin that is taken off the points; with (0, 0) they come back as
        // they were read.
        EXPECT_EQ(jsonOf(element->getDataCfg(0, 0)), info);
    }

    SodaDataCfg* soda = SodaDataCfg::create(4, 2);
    soda->initDataCfg(dictionaryFromJson(R"({"1": "4,2|4,4"})"));
    soda->initSodaColors();
    // With the soda's own cell as origin, 4,2 becomes 0,0 and 4,4 becomes 0,2. The colours that
    // initSodaColors laid out are still unset and are written as zeros.
    EXPECT_EQ(jsonOf(soda->getDataCfg(4, 2)), R"({"1":"0,0|0,2","2":"0|0|0|0|0"})");
}

TEST(LevelFile, GeneratorsAreClampedSortedAndWrittenBack) {
    // For a colour the later weight wins, so 2-5 and 2-7 give 2-7, and -4 is raised to 0. A
    // generator without a weight is left out, a weight of 150 becomes 100 and a negative MaxCount
    // disappears. An empty "Generators" list still hides the older "TypeWeight".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"SpawnID": 3})", R"({"SpawnID":"3","Visable":true})"},
        {R"({"ColorWeight": "2-5_2-7_9_3--4", "InitialElements": "01,,51|1=2"})",
         R"({"ColorWeight":"2-7_3-0","InitialElements":"1,0,51","SpawnID":"0","Visable":false})"},
        {R"({"Generators": [{"Type": 22, "Value": 40, "Weight": 150, "MaxCount": -2}, {"Type": 3},
                            {"Type": 21, "Weight": 5, "Directions": "2,4", "SpawnCount": 2}, {"Type": 35, "Weight": 1}]})",
         R"({"Generators":[{"Type":35,"Weight":1},{"Type":22,"Value":9,"Weight":100},)"
         R"({"Directions":"2,4","SpawnCount":2,"Type":21,"Weight":5}],"SpawnID":"0","Visable":false})"},
        {R"({"TypeWeight": "5-30_2-100", "TypeValue": "2-4", "TypeMaxCount": "5-2_6-1"})",
         R"({"Generators":[{"Type":2,"Value":3,"Weight":100},{"MaxCount":2,"Type":5,"Weight":30}],)"
         R"("SpawnID":"0","Visable":false})"},
        {R"({"Generators": [], "TypeWeight": "5-30"})", R"({"SpawnID":"0","Visable":false})"},
    };
    const auto rewritten = [](const char* json) {
        return jsonOf(TileGeneratorCfg::createWithCfg(dictionaryFromJson(json))->getCfgInfo());
    };
    for (const auto& [json, written] : cases) {
        EXPECT_EQ(rewritten(json), written);
        EXPECT_EQ(rewritten(written), written);
    }
}

TEST(LevelFile, ABeltIsARingOfEachOfItsCellsOnce) {
    // The corners span four rows and four columns, and the ring around them has 12 cells, as the
    // repeated first corner is not counted again. The front of the first cell is (3, 1), the one
    // that closes the ring.
    const ConveyorDataCfg* loop = ConveyorDataCfg::createWithPoints({{2, 1}, {2, 4}, {5, 4}, {5, 1}, {2, 1}});
    EXPECT_TRUE(loop->isLoop());
    EXPECT_EQ(loop->getAllTilePoints().size(), 12u);
    EXPECT_EQ(*loop->getAllTilePoints().front().getFrontPoint(), TilePoint(3, 1));
    EXPECT_EQ(loop->getRowCount(), 4);

    const ConveyorDataCfg* open = ConveyorDataCfg::createWithPoints({{2, 4}, {2, 1}});
    EXPECT_FALSE(open->isLoop());
    const ConveyorTilePoint& last = open->getAllTilePoints().back();
    // Even on an open belt the last cell leads on to the first.
    EXPECT_TRUE(last == TilePoint(2, 1) && last.isLastTile() && last.getNextPoint()->isFirstTile());
}

TEST(LevelFile, TheAnimalPathLeavesOutACornerThatWouldCrossIt) {
    // The legs add 4, 2 and 2 cells. The last corner is left out, since the way up to (0, 1) would
    // end on a cell of the first leg.
    const auto* path = AnimalPathDataCfg::createWithPoints({{0, 0}, {0, 3}, {2, 3}, {2, 1}, {0, 1}});
    EXPECT_EQ(path->getAllTilePoints().size(), 8u);
    EXPECT_EQ(path->getTilePoints().back(), TilePoint(2, 1));
}

TEST(LevelFile, SectionsReadTheirRangeAndPositions) {
    const SectionCfg* section = SectionCfg::createWithCfg(dictionaryFromJson(
        R"({"SectionID": "2", "StartLevelID": 21, "EndLevelID": 40, "PrePosition": 3, "NextPosition": "{1.5, -20}"})"));
    // Both ends belong to the range, so level 40 is inside and 20, just before the start, is not.
    EXPECT_TRUE(section->containsLevel(40) && !section->containsLevel(20));
    // A position must be text in braces; the plain number 3 gives the zero vector.
    EXPECT_EQ(section->getPrePosition(), Vec2());
    EXPECT_EQ(section->getNextPosition(), Vec2(1.5, -20));
}

}  // namespace
}  // namespace plumvale
