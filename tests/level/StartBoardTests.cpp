/*
 * Checks how a level becomes a playable board: seeded colours, no match at the start, at least one
 * move where one is possible, and every feature of the file in its place. It also checks that a
 * reset returns to that start, and that damaged files neither crash nor leak. Boards are built
 * from rows or JSON and compared as text or cell by cell. The seeded source is shared by the whole
 * process, so tests that compare draws seed it again at a known point.
 */
#include <gtest/gtest.h>

#include <random>

#include "app/config/DataConfig.h"
#include "core/archive/VTCoder.h"
#include "core/values/VTDictionary.h"
#include "engine/system/Random.h"
#include "level/EveryKey.h"
#include "level/elements/CountingElements.h"
#include "level/elements/PathElements.h"
#include "level/hints/MatchHint.h"
#include "level/rules/ElementRandom.h"
#include "level/tiles/MovableTileData.h"
#include "level/tiles/TileData.h"
#include "support/Levels.h"

namespace plumvale {
namespace {

TEST(StartBoard, ASeedAlwaysGivesTheSameBoard) {
    Level* level = levelFromJson(R"({"4": 2, "c": ["1,1,1,1", "3,3,3,3", "3,3,3,3", "3,3,3,3"]})");
    // The reset runs after each round, so the second round sees the board built again from the
    // same seed.
    for (int play = 0; play < 2; ++play, level->reset()) {
        EXPECT_EQ(boardColors(*level), "1 1 4 3 / 4 1 3 2 / 4 3 5 5 / 5 4 5 3");
        ASSERT_EQ(level->getMatchHintsCount(), 1);
        const MatchHint* hint = level->getMatchHint();
        // Swapping the 4 at (3, 1) with the 5 at (3, 0) puts three 4s in the first column, rows 1
        // to 3.
        EXPECT_EQ(hint->getMatchElement()->getTilePoint(), TilePoint(3, 1));
        EXPECT_EQ(hint->getExchangeElement()->getTilePoint(), TilePoint(3, 0));
    }
}

TEST(StartBoard, SeededDrawsKeepTheLowBitsAndRejectWhatIsOutOfRange) {
    ElementRandom& random = *ElementRandom::getInstance();
    // The bit above the lower 32 must be dropped, which leaves the same sequence as seed 5.
    random.resetRandomSeed(5 + (std::int64_t{1} << 32));
    std::mt19937 reference(5);
    for (int i = 0; i < 1000; ++i) {
        // A range of 100 values needs seven bits, so 0 to 127; anything from 100 up is drawn
        // again, which keeps the values equally likely.
        auto bits = reference() & 127;
        while (bits >= 100) bits = reference() & 127;
        // The bounds are passed the wrong way round on purpose and must still mean 1 to 100.
        ASSERT_EQ(random.randomIntBetween(100, 1), 1 + static_cast<int>(bits));
        // A range of one value must use no draw, or the next round would be out of step with the
        // reference.
        ASSERT_EQ(random.randomIntBetween(4, 4), 4);
    }
    // A negative seed means no seed: draws then come from the shared source.
    random.resetRandomSeed(-7);
    EXPECT_EQ(&random.source(), &Random::shared());
}

/// The range of a draw that tells whether two sources have drawn alike.
constexpr int kDrawn = 1'000'000;

/// The rules of a match, written out on their own so that they check the game's.
bool hasMatch(const std::vector<ColorValue>& colors, int size) {
    const auto at = [&](int row, int col) {
        // Beyond the edge there is no colour, which differs from any piece, so a shape cannot
        // reach over the border.
        return row < size && col < size ? colors[row * size + col] : ColorValue::None;
    };
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const auto same = [&](int down, int right) { return at(row + down, col + right) == at(row, col); };
            if ((same(0, 1) && same(0, 2)) || (same(1, 0) && same(2, 0)) || (same(0, 1) && same(1, 0) && same(1, 1)))
                return true;
        }
    }
    return false;
}

TEST(StartBoard, NoSeedStartsWithAMatchOrWithoutAMove) {
    for (int seed = 1; seed <= 3000; ++seed) {
        // Frees the level of each round before the next one is built.
        ReleasePool pool;
        // Small boards often need rebuilding, large ones recolouring.
        const int size = seed % 10 == 0 ? 9 : 4;
        // Cuts the text to `size` question marks with spaces between: 7 characters for 4 cells, 17
        // for 9.
        const std::vector<std::string> rows(size, std::string("? ? ? ? ? ? ? ? ?", 2 * size - 1));
        Level* level = levelFromRows(rows, R"({"4": )" + std::to_string(seed) + "}");

        std::vector<ColorValue> colors;
        for (TilePoint cell : level->getBoardCells()) colors.push_back(level->getElementDataAt(cell)->getColorValue());
        ASSERT_FALSE(hasMatch(colors, size)) << seed;

        const MatchHint* hint = level->getMatchHint();
        ASSERT_TRUE(hint) << seed;
        // Returns a reference into the local copy, so the swap below tries the hint without
        // touching the level.
        const auto colorOf = [&](const ElementData* piece) -> ColorValue& {
            return colors[piece->getRow() * size + piece->getCol()];
        };
        std::swap(colorOf(hint->getMatchElement()), colorOf(hint->getExchangeElement()));
        ASSERT_TRUE(hasMatch(colors, size)) << seed;
    }
}

TEST(StartBoard, ABoardThatCannotBeFairStillStarts) {
    // One colour in a row of three can only match, so the match has to be accepted.
    EXPECT_EQ(boardColors(*levelFromRows({"? ? ?"}, R"({"8": "2"})")), "2 2 2");
    // Written colours are kept even when they match at the start.
    const Level* fixed = levelFromRows({"1 1 1", "2 3 4"});
    EXPECT_EQ(boardColors(*fixed), "1 1 1 / 2 3 4");
    EXPECT_EQ(fixed->getMatchHintsCount(), 0);
}

TEST(StartBoard, ALevelOfOneColourDrawsEachPieceOnce) {
    // No draw could break the match, nor give a board built again any other colours.
    for (const char* rows : {"? ? ?", "? #"}) {
        // Colour 6 is the only one, with weight 5, so a piece costs one draw from 1 to 5.
        Level* level = levelFromRows({rows}, R"({"4": 5, "9": [{"ColorWeight": "6-5"}]})");
        ElementRandom& random = *ElementRandom::getInstance();
        // Marks how far the build has moved the source. The same seed with one draw for each piece
        // must arrive at the same number; an extra recolouring or rebuilding would shift it.
        const int next = random.randomIntBetween(1, kDrawn);
        random.resetRandomSeed(5);
        for (TilePoint cell : level->getBoardCells()) {
            // The cell without an element must not have used a draw.
            if (level->getElementDataAt(cell)) random.randomIntBetween(1, 5);
        }
        EXPECT_EQ(random.randomIntBetween(1, kDrawn), next) << rows;
    }
}

TEST(StartBoard, ColoursComeFromGeneratorZeroOrElseTheLevelOrElseTheDefaults) {
    // A generator without a SpawnID is generator 0, and its weights win over the level's list
    // under "8".
    EXPECT_EQ(boardColors(*levelFromRows({"? ?"}, R"({"8": "1", "9": [{"ColorWeight": "1-0_6-5"}]})")), "6 6");

    Level* level = levelFromRows({"?"}, R"({"4": 1, "8": ""})");
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(toInt(level->getRandomColorValue()));
    EXPECT_EQ(drawn, (std::set{1, 2, 3, 4, 5}));
}

TEST(StartBoard, ALevelWithoutAFileResetsToNothing) {
    // The override stands in for a level whose file cannot be found; a reset must then leave an
    // empty level instead of failing.
    struct Missing : Level {
        LevelCfg* getLevelCfg() override { return nullptr; }
    } level;
    level.reset();
    EXPECT_EQ(level.getRemainMoves(), 0);
    EXPECT_FALSE(level.getElementDataAt(0, 0));
    EXPECT_FALSE(level.getMatchHint());
}

TEST(StartBoard, ASodaOrAHoseWithoutAPathStandsOnItsOwnCell) {
    // Neither cell has extra data, so the path falls back to the cell itself.
    const Level* level = levelFromRows({"32 36"});
    EXPECT_EQ(dynamic_cast<SodaData&>(*level->getElementDataAt(0, 0)).getAllTilePoints(), (TilePoints{{0, 0}}));
    EXPECT_EQ(dynamic_cast<HoseData&>(*level->getElementDataAt(0, 1)).getAllTilePoints(), (TilePoints{{0, 1}}));
}

TEST(StartBoard, BuildsEveryFeatureOfTheFile) {
    Level* level = levelFromJson(kEveryKeyLevel);
    EXPECT_EQ(level->getLevelGoals().size(), 2u);
    // Both ends must hold the very same portal object. The next line rules out that they are equal
    // only because both are null.
    EXPECT_EQ(level->getTileDataAt(7, 8)->getExitPortalData(), level->getTileDataAt(1, 8)->getEnterPortalData());
    EXPECT_TRUE(level->getTileDataAt(1, 8)->getEnterPortalData());
    EXPECT_TRUE(level->getPopsicleDataAt(1, 7) && level->getMovableTileData(6, 6) && level->isAnimalPathTile(8, 2));
    EXPECT_TRUE(level->checkLinkdedPoint(3, 8, 2, 8));
    EXPECT_EQ(level->getTargetSmallFishBox(), level->getElementDataAt(6, 2));
    EXPECT_EQ(level->checkChemicalShelfCollect(), level->getElementDataAt(4, 7))
        << "the first shelf is under the blanket";

    const std::pair<TilePoint, CoveredType> covers[] = {{{7, 0}, CoveredType::Blanket},
                                                        {{7, 2}, CoveredType::Louvers},
                                                        {{7, 6}, CoveredType::Tarp},
                                                        {{8, 8}, CoveredType::Coffer},
                                                        {{7, 7}, CoveredType::None}};
    for (const auto& [cell, type] : covers) EXPECT_EQ(level->getElementDataAt(cell)->getCoveredType(), type);
    EXPECT_EQ(level->getElementDataAt(1, 0)->getTopCoverType(), CoverType::Cloud);

    const auto& soda = dynamic_cast<SodaData&>(*level->getElementDataAt(4, 2));
    // This colour and the next are drawn while building, so the test asks only that they are
    // colours of a piece.
    EXPECT_TRUE(isPieceColor(soda.getSodaColors()[1]));
    EXPECT_TRUE(
        isPieceColor(dynamic_cast<DoughnutPlatterData&>(*level->getElementDataAt(5, 6)).getColorValueByIndex(2)));
    EXPECT_EQ(dynamic_cast<DiceData&>(*level->getElementDataAt(2, 6)).getColorValue(), ColorValue::Yellow);
    EXPECT_EQ(dynamic_cast<CrackerBoxData&>(*level->getElementDataAt(6, 3)).getStatus(), CrackerBoxStatus::Closed);
}

TEST(StartBoard, CountsWhatTheGeneratorsCap) {
    // Five drinks are the one at (0,0) and the four still inside the spawner at (0,1). The paw in
    // ice counts both as a paw and as an ice item.
    const Level* level =
        levelFromRows({"01 24 141003 100002000", "4039 ? 33 111"}, R"({"k": {"0,1": {"4": {"1": 4}}}})");
    using enum GeneratorType;
    const std::pair<GeneratorType, int> counts[] = {{Drink, 5},      {Paw, 1},   {IceItem, 1}, {BubbleItem, 1},
                                                    {GreenPaint, 1}, {Watch, 1}, {Item, 0}};
    for (const auto& [type, count] : counts) EXPECT_EQ(level->getElementCount(type), count) << toInt(type);
}

TEST(StartBoard, AResetUndoesAPlayButKeepsTheRecordAndTheBonuses) {
    Level* level = levelFromJson(kEveryKeyLevel);
    const std::string start = boardColors(*level);
    level->initWithLevelData(*VTCoder::create(dictionaryFromJson(R"({"1": 42, "2": 3})")));
    level->setBonusCrowns(1);
    // 21 moves and 1 extra less 23 spent make -1, which is shown as 0. The overspent moves are not
    // forgotten when the extra one comes.
    level->consumeMoves(23);
    level->addExtraMoves(1);
    EXPECT_EQ(level->getRemainMoves(), 0);
    level->collectGoal(GoalType::Red, 99);
    level->collectGoal(GoalType::Drink, 2);
    EXPECT_TRUE(level->checkLevelGoals());
    level->addScore(500);
    level->scrollToNexIndex();
    EXPECT_EQ(level->getScrollRow(), 1);
    level->getTileDataAt(1, 0)->getTileCover()->reduceCoverValue();
    level->removeElementDataAt(5, 6);
    // Removed through one cell and looked for after the reset at another.
    level->removeBlanketData(7, 1);

    level->reset();
    EXPECT_EQ(boardColors(*level), start);
    EXPECT_EQ(level->getRemainMoves(), 21);
    EXPECT_EQ(level->getRemainGoalCount(GoalType::Red), 30);
    EXPECT_EQ(level->getScore() + level->getScrollRow(), 0);
    EXPECT_EQ(level->getTileDataAt(1, 0)->getTileCoverValue(), 2);
    EXPECT_TRUE(level->getBlanketData(7, 0));
    EXPECT_EQ(level->getBonusCrowns(), 1);
    EXPECT_FALSE(level->isFirstPassLevel());
    // The score of an unfinished play never reaches the record, so there is no key "3".
    EXPECT_EQ(jsonOf(level->createLevelData()), R"({"1":42,"2":3})");
}

/// Cuts, garbles, drops or mistypes values all through a level file.
class Scrambler {
public:
    explicit Scrambler(int seed) : random_(seed) {}

    Object* scrambled(Object* value) {
        // The chance is drawn only if the cast succeeded. A dictionary that loses it fails every
        // cast below and ends up replaced by a stranger.
        if (auto* dictionary = dynamic_cast<VTDictionary*>(value); dictionary && !oneIn(40))
            return scrambled(*dictionary);
        if (auto* array = dynamic_cast<VTArray*>(value); array && !oneIn(40)) {
            VTArray* copy = VTArray::create();
            for (Object* element : *array) copy->add(scrambled(element));
            return copy;
        }
        if (auto* text = dynamic_cast<VTString*>(value); text && !oneIn(20)) return box(garbled(text->getString()));
        // Three numbers in four stay as they are, so that enough of the file still makes sense to
        // get past the first checks.
        if (dynamic_cast<VTNumber*>(value) && !oneIn(4)) return value;
        Object* const strangers[] = {nullptr, box(INT32_MAX), box(INT32_MIN),    box(-1),
                                     box(0),  box(""),        VTArray::create(), VTDictionary::create()};
        // Null is one of the choices, so a damaged container is also offered missing values.
        return strangers[random_.index(std::size(strangers))];
    }

    VTDictionary* scrambled(const VTDictionary& dictionary) {
        VTDictionary* copy = VTDictionary::create();
        for (const auto& [key, value] : dictionary)
            copy->setObjectForKey(scrambled(value), oneIn(5) ? garbled(key) : key);
        return copy;
    }

private:
    bool oneIn(int chances) { return random_.index(chances) == 0; }

    std::string garbled(std::string text) {
        constexpr const char* kScraps[] = {
            ",", "|", "_", "-", "#", "=", "0", "7", "32", "36", "999", "2147483647", "99999999999999999999", "\xff"};
        // Adds no scrap in two cases of three, and more than one in one of nine. With the cut
        // below, more than half of all texts come back unchanged.
        while (oneIn(3)) {
            // The scrap first: the order of a call's arguments is the compiler's choice.
            const char* scrap = kScraps[random_.index(std::size(kScraps))];
            // The extra place allows a scrap at the very end, and in an empty text.
            text.insert(random_.index(text.size() + 1), scrap);
        }
        if (oneIn(8)) text.resize(random_.index(text.size() + 1));
        return text;
    }

    Random random_;
};

TEST(StartBoard, ADamagedFileNeverCrashesAndLeaksNothing) {
    // Held for the whole test, since the pools below would not keep it and each round reads it
    // again.
    const Retained<VTDictionary> file = dictionaryFromJson(kEveryKeyLevel);
    // With a generator 0, few of the damaged boards are left with one colour, which is slow to give up on.
    file->tryToGetArrayValue(LevelCfg::kLevelCfgKey_TileGenerator)->add(VTDictionary::create());
    // A level with a tutorial asks for its steps; the table of tutorials lives as long as the process.
    DataConfig::shareInstance()->getGuideCfg(1);
    // Counted only after the file and the lazily loaded table exist, so that they are not taken
    // for leaks.
    const int objectsBefore = Object::liveCount();
    for (int seed = 0; seed < 400; ++seed) {
        ReleasePool pool;
        // Goes straight to the overload for dictionaries, so the root itself is never replaced,
        // only what is in it.
        Level* level = levelFromFile(Scrambler(seed).scrambled(*file));
        // Damage often leaves cells without a working entrance, so the results are ignored; the
        // calls only have to return.
        for (TilePoint cell : level->getBoardCells()) level->createNewElementData(cell.getRow(), cell.getCol());
        for (const auto& [key, tile] : level->getMovableTileDatas()) EXPECT_FALSE(tile->getNextMovePoints().empty());
        level->scrollToNexIndex();
        level->checkMovable();
    }
    // Every round's pool is gone by now, so any object still alive beyond the first count was
    // leaked.
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

}  // namespace
}  // namespace plumvale
