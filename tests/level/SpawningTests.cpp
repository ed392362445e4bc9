/*
 * Checks what a generator drops into an entrance: where the new element starts, which kind and
 * colour it gets, and which caps, limits, goals and queues steer the choice. The tests build a
 * one-cell level from JSON, ask createNewElementData for elements again and again, and count or
 * inspect the answers. A level keeps its queue, its limits and its random draws between calls, so
 * the order of spawns is part of what is tested.
 */
#include <gtest/gtest.h>

#include "level/elements/CountingElements.h"
#include "level/elements/TargetingElements.h"
#include "level/rules/ElementRandom.h"
#include "support/Levels.h"

namespace plumvale {
namespace {

/// One entrance, at (0, 0), that is fed by a generator with these keys.
Level* levelWithGenerator(const std::string& keys, const std::string& goals = "{}") {
    // The seed under "4" is fixed, so the counted draws come out the same on every run. `keys` is
    // pasted behind the SpawnID inside the generator's braces and must therefore be a list of JSON
    // members without braces of its own.
    return levelFromJson(R"({"4": 9, "o": "4", "c": ["1||||1"], "6": )" + goals + R"(, "9": [{"SpawnID": 1, )" + keys +
                         "}]}");
}

int countSpawns(Level* level, int spawns, ElementType type) {
    int count = 0;
    // The result is used without a look, so the level must be one that always has something to
    // spawn.
    for (int i = 0; i < spawns; ++i) count += level->createNewElementData(0, 0)->getElementType() == type;
    return count;
}

TEST(Spawning, APieceStartsUpstreamOfAnEntranceAndNowhereElse) {
    // The first cell names generator 5, which this level does not have, so the colour comes from
    // the level's own list under "8".
    Level* level = levelFromJson(R"({"8": "3", "c": ["1||||5,1|||1,3"]})");
    EXPECT_EQ(level->createNewElementData(0, 0)->getTilePoint(), TilePoint(-1, 0));
    EXPECT_EQ(level->createNewElementData(0, 0)->getColorValue(), ColorValue::Yellow);
    // This entrance is fed from the right, so the piece starts one column further on instead of a
    // row above.
    EXPECT_EQ(level->createNewElementData(0, 1)->getTilePoint(), TilePoint(0, 2));
    EXPECT_FALSE(level->createNewElementData(0, 2));
    // A generator whose colours all weigh 0 yields no piece at all.
    EXPECT_FALSE(levelWithGenerator(R"("ColorWeight": "1-0")")->createNewElementData(0, 0));
}

TEST(Spawning, KindsAndColoursFollowTheirWeights) {
    // Paws take 20 percent of 10,000, which is 2,000, and windmills half of the other 8,000, which
    // is 4,000. The order of the list does not matter: windmills stand first in it. Red has 30 of
    // a total weight of 40, so 7,500, and a weight of 0 never comes up.
    Level* level = levelWithGenerator(
        R"("ColorWeight": "1-30_2-0_3-10", "Generators": [{"Type": 11, "Weight": 50}, {"Type": 2, "Weight": 20}])");
    std::map<ElementType, int> kinds;
    std::map<ColorValue, int> colors;
    for (int i = 0; i < 10000; ++i) {
        const ElementData* element = level->createNewElementData(0, 0);
        ++kinds[element->getElementType()];
        ++colors[element->getColorValue()];
    }
    // Paws have the first turn; windmills get half of what is left.
    EXPECT_NEAR(kinds[ElementType::Paw], 2000, 150);
    EXPECT_NEAR(kinds[ElementType::Windmill], 4000, 200);
    EXPECT_NEAR(colors[ColorValue::Red], 7500, 200);
    EXPECT_EQ(colors[ColorValue::Red] + colors[ColorValue::Yellow], 10000);
}

TEST(Spawning, ACapCountsTheBoardAndALimitCountsThePlay) {
    Level* capped = levelWithGenerator(R"("Generators": [{"Type": 17, "Weight": 100, "MaxCount": 2}])");
    // The cap of 2 is reached by what stands on the board before the first spawn.
    capped->addElementCount(GeneratorType::Paw, 2);
    EXPECT_EQ(countSpawns(capped, 20, ElementType::Paw), 0);
    // Taking away more than there is stops at 0. The 20 paws that follow exceed the cap because a
    // spawn alone does not raise the count.
    capped->consumeElementCount(GeneratorType::Paw, 5);
    EXPECT_EQ(capped->getElementCount(GeneratorType::Paw), 0);
    EXPECT_EQ(countSpawns(capped, 20, ElementType::Paw), 20);

    Level* limited = levelWithGenerator(R"("Generators": [{"Type": 3, "Weight": 100, "SpawnCount": 3}])");
    EXPECT_EQ(countSpawns(limited, 20, ElementType::Coconut), 3);
    // The limit is used up by spawns, and only a reset gives it back.
    limited->reset();
    EXPECT_EQ(countSpawns(limited, 20, ElementType::Coconut), 3);
}

TEST(Spawning, DrinksComeWhileTheGoalNeedsThemAndAtOnceWhenThereIsNone) {
    struct Case {
        // `onBoard` is the count now, `atMoveStart` the count when the move began.
        int weight, needed, onBoard, atMoveStart, drinks;
    };
    // With a weight, drinks come while fewer are on the board than the goal needs. With weight 0
    // they come only if the goal needs them and there was none at the start of the move and is
    // none now.
    for (const Case& c : {Case{100, 0, 0, 0, 0},
                          {100, 3, 1, 1, 10},
                          {100, 3, 3, 3, 0},
                          {0, 2, 0, 0, 10},
                          {0, 2, 0, 1, 0},
                          {0, 2, 1, 0, 0}}) {
        Level* level = levelWithGenerator(R"("Generators": [{"Type": 1, "Weight": )" + std::to_string(c.weight) + "}]",
                                          R"({"7": )" + std::to_string(c.needed) + "}");
        level->addElementCount(GeneratorType::Drink, c.onBoard);
        level->setKeyElementCount(c.atMoveStart);
        EXPECT_EQ(countSpawns(level, 10, ElementType::Drink), c.drinks)
            << c.weight << ' ' << c.needed << ' ' << c.onBoard;
    }
}

TEST(Spawning, AForcedDrinkUsesNoSeededDraw) {
    Level* level = levelWithGenerator(R"("Generators": [{"Type": 1, "Weight": 50}])", R"({"7": 1})");
    // Seeded after the level is built, so that only the spawn could use up a draw. The next number
    // must still be the first one of seed 3.
    ElementRandom::getInstance()->resetRandomSeed(3);
    level->createNewElementData(0, 0);
    EXPECT_EQ(ElementRandom::getInstance()->source().next(), Random(3).next());
}

TEST(Spawning, TheQueueComesFirstAndItsKindsGetTheirOwnRecords) {
    // The queue holds element cells, not generator types: its "3" is a paw, while type 3 of the
    // generator is a coconut.
    Level* level = levelWithGenerator(
        R"("ColorWeight": "5-1", "InitialElements": "3002000,3,43", "Generators": [{"Type": 3, "Weight": 100}])");
    const ElementData* bomb = level->createNewElementData(0, 0);
    EXPECT_TRUE(bomb->getEffectType() == EffectType::Bomb && bomb->getColorValue() == ColorValue::Blue);
    // The queued paw has no colour written, so it takes one by weight.
    EXPECT_EQ(level->createNewElementData(0, 0)->getColorValue(), ColorValue::Purple);
    EXPECT_TRUE(dynamic_cast<DiceData*>(level->createNewElementData(0, 0)));
    EXPECT_EQ(level->createNewElementData(0, 0)->getElementType(), ElementType::Coconut);
}

// A new level for each call, with a weight of 100 and one colour, so the kind alone decides what
// drops.
ElementData* spawnOf(int type) {
    return levelWithGenerator(
               R"("ColorWeight": "5-1", "Generators": [{"Weight": 100, "Value": 2, "Directions": "4", "Type": )" +
               std::to_string(type) + "}]")
        ->createNewElementData(0, 0);
}

TEST(Spawning, EachKindDropsItsElement) {
    // As element cells: bubble, direction, effect, lock strength, lock, colour, value, type.
    const std::pair<int, const char*> kinds[] = {
        {2, "5003"},    {3, "212"},       {4, "4005000"},    {5, "1005000"},    {6, "2005000"},    {7, "3005000"},
        {8, "5005000"}, {9, "6005000"},   {10, "5000"},      {11, "5006"},      {12, "245000"},    {13, "245003"},
        {14, "245006"}, {15, "7222"},     {16, "100005000"}, {17, "100005003"}, {18, "100005006"}, {19, "228"},
        {20, "230"},    {21, "40000231"}, {22, "33"},        {23, "1239"},      {28, "6239"},      {29, "240"},
        {30, "4043"},   {31, "245"},      {33, "250"},       {34, "252"},       {35, "256"}};
    for (const auto& [type, cell] : kinds) {
        ElementDataCfg written;
        // Only the attributes are copied over, which is enough to write the element back as a
        // cell. Type 12 gives "245000": strength 2, lock 4, colour 5. Type 21 gives "40000231":
        // direction 4, value 2, type 31.
        static_cast<ElementAttributes&>(written) = *spawnOf(type);
        EXPECT_EQ(written.getDataCfg(), cell) << type;
    }
    // Some kinds keep the generator's value in their own record, so the cell does not show it.
    EXPECT_EQ(dynamic_cast<WatchData&>(*spawnOf(22)).getMoves(), 2);
    EXPECT_EQ(dynamic_cast<DiceData&>(*spawnOf(30)).getCount(), 2);
    EXPECT_EQ(dynamic_cast<PaintData&>(*spawnOf(23)).getSpawnCount(), 3);
    EXPECT_TRUE(dynamic_cast<PinataData*>(spawnOf(19)));
    EXPECT_TRUE(spawnOf(16)->isNewBubbleCreation());
}

}  // namespace
}  // namespace plumvale
