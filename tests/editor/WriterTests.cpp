/*
 * Checks the dictionary that a level document writes for its file. A test builds a document from
 * JSON or from rows of elements, calls createLevelCfgDic and compares single keys, and some tests
 * read the result back with LevelCfg to see that the game gets the same level. Writing is more
 * than copying: it moves the board, sorts lists, counts goals afresh and drops defaults and parts
 * that cannot be played. It can also change the document itself, as the colour test shows.
 */
#include <gtest/gtest.h>

#include "editor/Documents.h"
#include "engine/base/Log.h"
#include "level/EveryKey.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

using enum ColorValue;
using Colors = std::vector<ColorValue>;

std::vector<std::string> textsOf(VTDictionary* file, std::string_view key) {
    return textsIn(file->tryToGetArrayValue(key));
}

// The second writing is compared with the first and not with the input, because the writer
// normalises what it reads. What has been normalised once must come out unchanged the next time.
TEST(Writer, EveryKeyReadWrittenAndReadAgainWritesTheSameFile) {
    EditerLevelCfg* first = EditerLevelCfg::createWithCfg(dictionaryFromJson(kEveryKeyLevel));
    VTDictionary* written = first->createLevelCfgDic();
    VTDictionary* again = EditerLevelCfg::createWithCfg(written)->createLevelCfgDic();
    EXPECT_EQ(jsonOf(again), jsonOf(written));
    // The file is not a copy of its input: its popsicles lie on no glass, and its portals are in the newer form.
    for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "a", "b", "c",
                            "e", "g", "h", "i", "j", "k", "l", "m", "n", "o",  "p", "q", "r"})
        EXPECT_TRUE(written->contains(key)) << key;
    EXPECT_FALSE(written->contains("d"));
    EXPECT_FALSE(written->contains("f"));
}

TEST(Writer, ANewLevelWritesItsDefaultsAndNothingElse) {
    EditerLevelCfg* level = EditerLevelCfg::createWithLevelID(5);
    // The height is set to kMaxTileHeight, and still nine rows of tiles are written.
    level->setTileMapHeight(kMaxTileHeight);
    VTDictionary* file = level->createLevelCfgDic();
    EXPECT_EQ(file->tryToGetIntValue("1"), 5);
    EXPECT_EQ(file->tryToGetIntValue("2"), 35);
    EXPECT_EQ(file->tryToGetDictionaryValue("6")->count(), 0);
    EXPECT_EQ(writtenText(file, "7"), "10000,20000,30000");
    const std::vector<std::string> tiles = textsOf(file, "c");
    ASSERT_EQ(tiles.size(), 9u);
    EXPECT_EQ(tiles[0], "1,1,1,1,1,1,1,1,1");
    EXPECT_EQ(tiles[8], "3,3,3,3,3,3,3,3,3");
    EXPECT_EQ(textsOf(file, "e"), std::vector<std::string>(9, ""));
    // The six keys are 1, 2, 6, 7, c and e, so a further default that slips into the file shows up
    // here.
    EXPECT_EQ(file->count(), 6) << jsonOf(file);
}

// The first tile lies at row 2, column 1, so everything moves up by two and left by one. The wall
// at 3,2 goes to 1,1, the entry of "n" at 3,3 goes to 1,2, and the key 2,1 of "g" becomes 0,0. The
// board keeps its size, and the freed cells at the right and the bottom are written as empty
// texts.
TEST(Writer, TheBoardMovesToTheTopLeftCorner) {
    EditerLevelCfg* level = documentFromJson(R"({
        "c": [",,,", ",,,", ",3,3,3", ",3,3,3"], "e": ["", "", ",111"], "b": {"3,2": "21"},
        "n": ["3,3"], "i": [["2,1", "2,3"]], "g": {"2,1": "2_1_2_2"}})");
    level->setTileMapWidth(4);
    level->setTileMapHeight(4);
    VTDictionary* file = level->createLevelCfgDic();
    EXPECT_EQ(textsOf(file, "c"), (std::vector<std::string>{"3,3,3,", "3,3,3,", ",,,", ",,,"}));
    EXPECT_EQ(textsOf(file, "e")[0], "111,,,");
    EXPECT_TRUE(file->tryToGetDictionaryValue("b")->contains("1,1"));
    EXPECT_EQ(textsOf(file, "n"), (std::vector<std::string>{"1,2"}));
    EXPECT_TRUE(file->tryToGetDictionaryValue("g")->contains("0,0"));

    // A board of holes has no first tile to move to the corner, and must still be written, with an
    // empty text for each cell.
    EditerLevelCfg* holes = documentFromJson(R"({"c": ["0,0", "0,0"]})");
    holes->setTileMapWidth(2);
    holes->setTileMapHeight(2);
    EXPECT_EQ(textsOf(holes->createLevelCfgDic(), "c"), (std::vector<std::string>{",", ","}));
}

// The colours 3,1,2,4,5 are the default five in another order. The writer sorts them before it
// compares, so "8" is left out and the document's own list stays sorted afterwards. A negative
// seed is not written either.
TEST(Writer, SettingsAndColoursAreWrittenOnlyWhenTheyAreNotTheDefaults) {
    EditerLevelCfg* level = documentFromRows({"? ?"}, R"({"8": "3,1,2,4,5", "3": 1})");
    level->setRandomSeed(-4);
    VTDictionary* file = level->createLevelCfgDic();
    EXPECT_FALSE(file->contains("3"));
    EXPECT_FALSE(file->contains("4"));
    EXPECT_FALSE(file->contains("8"));
    EXPECT_EQ(level->getItemColors(), (Colors{Red, Blue, Yellow, Green, Purple})) << "sorted in place";
    level->setRandomSeed(9);
    level->setLevelDifficulty(LevelDifficulty::SuperHard);
    file = level->createLevelCfgDic();
    EXPECT_EQ(file->tryToGetIntValue("3"), 3);
    EXPECT_EQ(file->tryToGetIntValue("4"), 9);
}

// The first tile names generator 2 and nothing names 3, so 3 is dropped. Generator 0 is kept
// although no tile names it, and the result is in rising order, not in the order of the input.
TEST(Writer, OnlyTheGeneratorsThatEntrancesUseAreWrittenAndZeroAlways) {
    EditerLevelCfg* level =
        documentFromJson(R"({"c": ["1||||2,1"], "9": [{"SpawnID": 3}, {"SpawnID": 2}, {"SpawnID": 0}]})");
    std::vector<int> ids;
    for (const VTDictionary* generator : dictionariesIn(level->createLevelCfgDic()->tryToGetArrayValue("9")))
        ids.push_back(generator->tryToGetIntValue("SpawnID"));
    EXPECT_EQ(ids, (std::vector{0, 2}));
}

// In 2113 the top wall is 21 and the left wall is 13. A top wall alone keeps its zeros, as 2100,
// while a left wall alone loses the leading ones: 0013 is written as 13.
TEST(Writer, WallsAreFourDigitsOfTheTopWallAndTheLeft) {
    EditerLevelCfg* level =
        documentFromRows({"? ? ?", "? ? ?"}, R"({"b": {"1,0": "2113", "1,1": "2100", "1,2": "13"}})");
    const VTDictionary* walls = level->createLevelCfgDic()->tryToGetDictionaryValue("b");
    EXPECT_EQ(walls->tryToGetText("1,0"), "2113");
    EXPECT_EQ(walls->tryToGetText("1,1"), "2100");
    EXPECT_EQ(walls->tryToGetText("1,2"), "13");
}

// The tarp at 0,0 has no rope number on either tile and goes. The one at 0,2 has ropes on two of
// its three tiles, and its bare tile 0,2 is kept too. Sorting as text puts column 10 before column
// 2.
TEST(Writer, ATarpWithoutRopesIsLeftOutAndOneWithARopeKeepsAllItsTiles) {
    EditerLevelCfg* level =
        documentFromRows({"? ? ? ? ? ? ? ? ? ? ?"}, R"({"l": {"0,0": "0,0|0,1", "0,2": "0,2|0,10,12|0,3,41,81"}})");
    // The row has eleven cells, and the width must cover column 10, where one of the tarp's tiles
    // lies.
    level->setTileMapWidth(11);
    const VTDictionary* tarps = level->createLevelCfgDic()->tryToGetDictionaryValue("l");
    ASSERT_EQ(tarps->count(), 1);
    EXPECT_EQ(tarps->tryToGetText("0,2"), "0,10,12|0,2|0,3,41,81") << "sorted as bytes";
}

// A tarp's key point may be a hole above the board, where the file cannot name it.
TEST(Writer, ATarpKeyedAboveTheBoardIsKeyedAtOneOfItsTiles) {
    // The top row holds holes, so the board moves up by one and the key 0,0 would become -1,0. The
    // tiles 1,0 and 1,1 become 0,0 and 0,1, and the first of them serves as the key.
    EditerLevelCfg* level = documentFromJson(R"({"c": ["0,0", "3,3", "3,3"], "l": {"0,0": "1,0,12|1,1"}})");
    level->setTileMapWidth(2);
    level->setTileMapHeight(3);
    VTDictionary* file = level->createLevelCfgDic();
    const VTDictionary* tarps = file->tryToGetDictionaryValue("l");
    ASSERT_TRUE(tarps);
    EXPECT_EQ(tarps->tryToGetText("0,0"), "0,0,12|0,1");
    const LevelCfg* read = LevelCfg::createWithCfg(file);
    EXPECT_TRUE(read->getTarpDataCfg(0, 1));
}

// The first coffer has its lock at 0,2, outside its cells 1,0 and 1,1; the second has it on its
// own cell 0,0. Both must appear exactly once, ordered by the lock.
TEST(Writer, ACofferWhoseLockIsOffItsCellsIsWrittenOnce) {
    EditerLevelCfg* level = documentFromRows({"? ? ?", "? ? ?"}, R"({"r": ["0#2#3#1,0|1,1", "0#0#1#0,0|0,1"]})");
    const std::vector<std::string> coffers = textsOf(level->createLevelCfgDic(), "r");
    EXPECT_EQ(coffers, (std::vector<std::string>{"0#0#1#|0,0|0,1", "0#2#3#|1,0|1,1"}));
}

// Without "o" the dice take the item colours, so "o" may be left out only when both are the first five.
TEST(Writer, DiceColoursAreWrittenWheneverTheyDifferFromWhatTheReaderWouldTake) {
    // A null in written means that "o" must be absent. An empty text means that it must be present
    // and empty, or the reader would give the dice the item colours.
    struct Case {
        const char* items;
        const char* dice;
        const char* written;
    };
    for (const Case& c : {Case{"1,2,3,4,5", "1,2,3,4,5", nullptr}, Case{"1,2,3,4,5,6", "1,2,3,4,5", "1,2,3,4,5"},
                          Case{"1,2,3,4,5,6", "6,1", "1,6"}, Case{"1,2,3,4,5", "", ""}}) {
        EditerLevelCfg* level = documentFromRows({"43 ?"}, formatText(R"({"8": "%s", "o": "%s"})", c.items, c.dice));
        VTDictionary* file = level->createLevelCfgDic();
        EXPECT_EQ(file->contains("o"), c.written != nullptr) << c.items << " / " << c.dice;
        // This tests the pointer, so the case with an empty text is checked as well.
        if (c.written) {
            EXPECT_EQ(writtenText(file, "o"), c.written);
        }
        EXPECT_EQ(LevelCfg::createWithCfg(file)->getDiceColors(), level->getDiceColors()) << c.items << " / " << c.dice;
    }
    EXPECT_FALSE(documentFromRows({"? ?"}, R"({"8": "1,2,3,4,5,6", "o": "2"})")->createLevelCfgDic()->contains("o"))
        << "a level that holds no dice";
}

// The goal of 4 under "11" is not carried over: the board holds nothing that counts towards it, so
// the writer arrives at 0.
TEST(Writer, WhatAFileCannotPlayIsLeftOut) {
    EditerLevelCfg* level = documentFromRows({"? ?", "? ?"}, R"({"f": {"0,0": "1_1"}, "6": {"11": 4}})");
    VTDictionary* file = level->createLevelCfgDic();
    EXPECT_FALSE(file->contains("f")) << "a popsicle without glass";
    EXPECT_EQ(file->tryToGetDictionaryValue("6")->tryToGetIntValue("11"), 0);
}

class WriterMessages : public GameTest {};

// The two cells of 55 are the fish tanks and 54 asks for three fish, which gives the 2 and the 3
// in the second alert. The alerts come in a fixed order, the gift box first.
TEST_F(WriterMessages, ABrokenGiftBoxAndFishWithoutRoomAreReportedAndTheLevelIsWrittenAnyway) {
    EditerLevelCfg* level = documentFromRows({"18 55 55 ?", "54|1=3 ? ? ?", "? ? ? ?"});
    VTDictionary* file = level->createLevelCfgDic();
    EXPECT_FALSE(file->contains("k"));
    EXPECT_EQ(journal("showAlert"),
              (std::vector<std::string>{"showAlert 礼物盒配置错误 无效的礼物盒配置，请确认!~!~",
                                        "showAlert 鱼缸配置错误 鱼缸数(2)和水族箱鱼数(3)不一致，请确认!~!~"}));
    // Adds generators until the document refuses with null; the loop ends only because there is a
    // limit.
    while (level->createNewTileGeneratorCfg()) {
    }
    EXPECT_EQ(journal("showAlert").back(), "showAlert 无法添加 已经配置10个概率规则了，还不够用吗？请删除无用规则");
}

}  // namespace
}  // namespace plumvale
