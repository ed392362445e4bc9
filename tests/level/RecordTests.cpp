/*
 * Checks the rules that single level records keep without a board around them: elements, overlays,
 * moving paths, goals, scores and boosters. Elements are built from a cell string and a small JSON
 * dictionary through elementOf, and abilitiesOf folds what an element can do into a short string
 * that a table can hold. Other records are driven by repeated hits or moves, with their state
 * compared after each step. They change in place, so a later expectation rests on the calls before
 * it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/archive/VTCoder.h"
#include "core/values/Counts.h"
#include "level/boosters/Booster.h"
#include "level/elements/ElementKinds.h"
#include "level/elements/PathElements.h"
#include "level/elements/TargetingElements.h"
#include "level/goals/LevelGoal.h"
#include "level/goals/ScoreUtils.h"
#include "level/overlays/LouversData.h"
#include "level/overlays/TarpData.h"
#include "level/tiles/AnimalPathData.h"
#include "level/tiles/MovableTileData.h"
#include "support/Levels.h"

namespace plumvale {
namespace {

// The cast gives null when the cell makes another class than Data, so the cell and the class named
// by a caller have to agree.
template <class Data = ElementData>
Data* elementOf(const char* cell, const char* info = "{}") {
    ElementDataCfg* cfg = createElementCfg(0, 0, cell);
    cfg->initDataCfg(dictionaryFromJson(info));
    return dynamic_cast<Data*>(createElementData(*cfg));
}

/// Swap, fall, match, destroy; then damage by a line, an explosion and a target beside it.
std::string abilitiesOf(const ElementData& element) {
    // A flag finds its letter by index alone, so this order must stay that of the letters below.
    const bool able[] = {element.isExchangeable(),
                         element.isMoveable(),
                         element.getMatchValue() != ColorValue::None,
                         element.isEliminable(),
                         element.isNearByClearable(MatchingType::Line),
                         element.isNearByClearable(MatchingType::Explosion),
                         element.isNearByClearable(MatchingType::Target)};
    std::string letters = "sfmdLET";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (!able[i]) letters[i] = '-';
    }
    return letters;
}

TEST(Elements, KindAndLockDecideWhatAnElementDoes) {
    // Read a cell from the right: two digits of type, then one each for value, colour, lock, lock
    // strength and effect. So "141000" is type 0 with colour 1 in lock 4 of strength 1, and
    // "5001000" is colour 1 with effect 5.
    const std::pair<const char*, const char*> cases[] = {
        {"1000", "sfmd---"},     // a piece
        {"5001000", "sf-d---"},  // a rainbow
        {"111000", "--md---"},   // in a chain
        {"141000", "-fmd---"},   // in ice
        {"121000", "---dL--"},   // in tough grass
        {"131000", "---dLET"},   // in grass
        {"181000", "---dL-T"},   // under a UFO
        {"1", "sf-----"},        // a drink
        {"110001", "---dLET"},   // a chained drink
        {"110022", "---dL--"},   // a chained jar
        {"4", "-------"},        // the animal
        {"111", "---dL-T"},      // a crate
        {"112", "sf-dL--"},      // a coconut
        {"113", "---dLET"},      // grape jam
        {"89", "sf-d---"},       // no kind
    };
    for (const auto& [cell, abilities] : cases) EXPECT_EQ(abilitiesOf(*elementOf(cell)), abilities) << cell;

    // One piece takes both covers in turn: the cloud leaves it only its fall, and the blanket then
    // stops that too.
    ElementData* piece = elementOf("1000");
    piece->setTopCoverType(CoverType::Cloud);
    EXPECT_EQ(abilitiesOf(*piece), "-f-----");
    piece->setCoveredType(CoveredType::Blanket);
    EXPECT_EQ(abilitiesOf(*piece), "-------");
}

TEST(Elements, ARainbowCountsForItsColourOnlyWhenAsked) {
    // The cell holds colour 3 and effect 5. With false the rainbow hides its colour, with true it
    // reports yellow; the dice name their goal even with false.
    EXPECT_EQ(elementOf("5003000")->getGoalType(false), GoalType::None);
    EXPECT_EQ(elementOf("5003000")->getBlanketType(true), BlanketType::Yellow);
    EXPECT_EQ(elementOf("3043")->getGoalType(false), GoalType::Dice);
}

TEST(Elements, ALockNeedsAnElementThatCanWearIt) {
    const std::tuple<const char*, LockedType, bool> cases[] = {
        {"2000", LockedType::Ice, true},    {"5002000", LockedType::Ice, false}, {"5002000", LockedType::Chain, true},
        {"7000", LockedType::Chain, false}, {"7000", LockedType::Grass, true},   {"11", LockedType::Chain, false},
        {"12", LockedType::Chain, true},    {"12", LockedType::Thread, false}};
    for (const auto& [cell, lock, allowed] : cases) {
        // Each case needs a new configuration, because an accepted lock stays on it.
        ElementDataCfg* cfg = createElementCfg(0, 0, cell);
        // A refused lock must also leave no trace, so the returned answer and the state are held
        // to the same value.
        EXPECT_EQ(cfg->setLocked(lock, 1), allowed) << cell;
        EXPECT_EQ(cfg->isLocked(), allowed) << cell;
    }
}

TEST(Elements, ADrinkSpawnerGoesThroughItsListsAndTargetsFollowTheirTiles) {
    // Key "1" is the number of drinks and key "2" holds one list of targets for each of them.
    auto* spawner = elementOf<DrinkSpawnData>("24", R"({"1": 2, "2": {"1": ["2,2", "3,3"], "2": ["2,2"]}})");
    // The second list starts with (2,2) alone and reads (3,3) once it comes into use below, so a
    // move has to reach the lists that are still waiting.
    spawner->updateTargetPoint(2, 2, 3, 3);
    EXPECT_EQ(spawner->getTargetPoints(), (TilePoints{{2, 2}, {3, 3}}));
    // Two hits more than the charge can hold: it stops at 4.
    for (int hit = 0; hit < 6; ++hit) spawner->addChargeIndex();
    EXPECT_EQ(spawner->getChargeIndex(), 4);
    // A spawn uses up one drink, goes on to the next list and empties the charge.
    spawner->didSpawnDrink();
    EXPECT_EQ(spawner->getTargetPoints(), (TilePoints{{3, 3}}));
    EXPECT_EQ(spawner->getDrinkCount(), 1);
    EXPECT_EQ(spawner->getChargeIndex(), 0);
}

TEST(Elements, AHoseShortensFromItsTail) {
    // Only the corners are written; the cell (0,1) between the first two is filled in. The path
    // spans rows 0 to 1 and columns 0 to 2, hence 2 by 3.
    auto* hose = elementOf<HoseData>("36", R"({"1": "0,0|0,2|1,2"})");
    EXPECT_EQ(TilePoint(hose->getRowCount(), hose->getColCount()), TilePoint(2, 3));
    hose->didBreakHose();
    EXPECT_EQ(hose->getTileAreaVector(), (TilePoints{{0, 0}, {0, 1}, {0, 2}}));
}

TEST(Overlays, DoubleLouversTakeTwoHitsForEachCell) {
    LouversData* louvers = LouversData::createWithCfg(LouversDataCfg::createWithCfg(5, 3, "2_2_1"));
    // Two cells at two hits each take four hits, so a cell opens on every second one, the far cell
    // (4,3) first. The fifth hit finds nothing left and must not push the sizes below 0.
    for (const TilePoints& shut : {TilePoints{{5, 3}, {4, 3}}, {TilePoint{5, 3}}, {TilePoint{5, 3}}, {}, {}}) {
        louvers->reduceLouversSize();
        EXPECT_EQ(louvers->getTileAreaVector(), shut);
    }
    EXPECT_EQ(TilePoint(louvers->getLouversSize_1(), louvers->getLouversSize_2()), TilePoint(0, 0));
}

TEST(Overlays, ATarpForgetsACellWithItsLastRope) {
    TarpData* tarp = TarpData::createWithCfg(TarpDataCfg::createWithCfg(3, 4, "3,4,11,22|3,5"));
    for (std::size_t ropesLeft : {1, 0}) {
        // updateRopeData can drop the cell's whole entry, so it waits until the walk over the
        // ropes is done. After the first round a rope still holds and the entry stays, which the
        // lookup of the second round relies on.
        for (TarpRopeData* rope : tarp->getTarpRopeDatas().at(tileKey(3, 4))) rope->reduceValue();
        tarp->updateRopeData(3, 4);
        EXPECT_EQ(tarp->getTarpRopeDatas().size(), ropesLeft);
    }
}

TEST(Paths, AMovingTileTurnsAtBothEnds) {
    MovableTileData* tile = MovableTileData::createWithCfg(MovableTileCfg::createWithCfg(2, {{0, 0}, {0, 3}}));
    std::string columns;
    for (int move = 0; move < 4; ++move) {
        // Each call moves the tile on by two steps and lists the cell it leaves as well. The
        // second move starts at column 2, touches the end at 3 and comes back to 2, hence "232".
        for (TilePoint point : tile->getNextMovePoints()) columns += std::to_string(point.getCol());
        columns += ' ';
    }
    EXPECT_EQ(columns, "012 232 210 012 ");
}

TEST(Paths, TheAnimalFacesItsNextStep) {
    AnimalPathData* path = AnimalPathData::createWithPoints({{5, 1}, {5, 2}, {4, 2}});
    EXPECT_FALSE(path->getPreAnimalTilePoint());
    // Rows grow downwards, so going from row 5 to row 4 is up. The last point has no next step and
    // keeps the direction that led to it.
    for (TileDirection facing : {TileDirection::Right, TileDirection::Up, TileDirection::Up}) {
        EXPECT_EQ(path->getAnimalTilePoint()->getTileDirection(), facing);
        path->didMoveTilePoint(1);
    }
    EXPECT_FALSE(path->getAnimalTilePoint());
    EXPECT_EQ(path->getRemainCount(), 0);
}

TEST(Goals, WhatIsLeftOfTheLargestTargetIsCountedWithoutOverflow) {
    LevelGoal* goal = LevelGoal::create(LevelGoalCfg::create(GoalType::Crate, std::numeric_limits<int>::max()));
    // Target minus collected would be one more than an int can hold, so the result has to stop at
    // the maximum.
    goal->collect(-1);
    EXPECT_EQ(goal->getRemainCount(), std::numeric_limits<int>::max());
}

TEST(Scores, GrowWithTheSpecialAndTheCombo) {
    EXPECT_EQ(ScoreUtils::getMatchingScore(3, EffectType::None), 60);
    EXPECT_EQ(ScoreUtils::getMatchingScore(5, EffectType::Coloring), 250);
    EXPECT_EQ(ScoreUtils::getEffectCombinationScore(EffectType::Rainbow, EffectType::Butterfly), 800);
    // A pair without a combination of its own scores 0 instead of falling back to either effect.
    EXPECT_EQ(ScoreUtils::getEffectCombinationScore(EffectType::Cross, EffectType::Row), 0);
    EXPECT_EQ(ScoreUtils::getEffectCombinationScore(EffectType::Row, EffectType::None), 0);
    EXPECT_EQ(ScoreUtils::getGoalScore(GoalType::Popsicle, 3), 3000);

    ScoreUtils scores;
    // The first combo adds nothing, each later one adds a half, and 5 is the ceiling. Halves are
    // exact in a float, so plain equality works.
    for (float addition : {1.f, 1.f, 1.5f, 2.f, 2.5f, 3.f, 3.5f, 4.f, 4.5f, 5.f, 5.f}) {
        EXPECT_EQ(scores.getComboAddition(), addition);
        scores.addCombo();
    }
}

TEST(Boosters, AStockIsGivenOnceNeverOverspentAndSaved) {
    Booster* booster = Booster::createWithType(BoosterType::Hammer);
    // Two added and three given by the first unlock make 5. A second gift would make 8 and let the
    // cost of 6 through; the refused cost takes nothing, so 4 are left after the cost of 1.
    booster->addCount(2);
    booster->unlock();
    booster->unlock();
    EXPECT_FALSE(booster->costCount(6));
    EXPECT_TRUE(booster->costCount(1));

    VTCoder coder;
    booster->encodeWithCoder(&coder);
    EXPECT_EQ(jsonOf(coder.getEncodeDic()), R"({"1":4,"2":4,"3":false})");

    // The time is added in minutes and read back in seconds. The margin of 60 allows for the clock
    // running on between the two.
    booster->addUnlimitedTime(30);
    booster->encodeWithCoder(&coder);
    Booster* loaded = coder.decodeAs<Booster>();
    EXPECT_TRUE(loaded->getType() == BoosterType::Hammer && loaded->getCount() == 4 && !loaded->isLocked());
    EXPECT_NEAR(loaded->getUnlimitedRemainSeconds(), 1800, 60);
}

TEST(Boosters, AStockStopsAtTheMostThereCanBe) {
    Booster* booster = Booster::createWithType(BoosterType::Hammer);
    booster->addCount(std::numeric_limits<int>::max());
    // The stock is already full here, so a plain addition would overflow.
    booster->addCount(2);
    EXPECT_EQ(booster->getCount(), kMostCount);
}

TEST(Boosters, APlayOnOfferListsOnlyTheSpecialsThatItGives) {
    const auto* offer = ExtraBoosterCfg::createWithCfg(dictionaryFromJson(R"({"Bomb": 2, "Rainbow": 0})"));
    // The rainbow with a count of 0 is left out of the map, not listed with 0.
    EXPECT_EQ(offer->getExtraBoosters(), (std::map<ExtraBoosterType, int>{{ExtraBoosterType::Bomb, 2}}));
    EXPECT_EQ(offer->getPrice(), 900);
}

}  // namespace
}  // namespace plumvale
