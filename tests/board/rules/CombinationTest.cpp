/*
 * Brings specials together with one another or with plain pieces and checks which cells, colours
 * and goals are affected. A test lays out a board, swaps two neighbours or hammers a cell, and
 * then counts pieces by colour or effect. Counts taken between the swap and settle() see a
 * conversion before its blasts remove the pieces, so the order of these calls matters.
 */
#include "support/BoardTest.h"

namespace plumvale {
namespace {

constexpr TilePoint kLeft{4, 3};
constexpr TilePoint kCentre{4, 4};

// Red specials.
constexpr char kRow[] = "1001000";
constexpr char kColumn[] = "2001000";
constexpr char kBomb[] = "3001000";
constexpr char kButterfly[] = "4001000";
constexpr char kRainbow[] = "5001000";
constexpr char kColoring[] = "6001000";

class CombinationTest : public BoardTest {
protected:
    /// Drags the first onto the second, in the middle of a full board that is not refilled.
    void combine(const char* first, const char* second, std::string_view json = "{}") {
        playSealed(fullBoard({{kLeft, first}, {kCentre, second}}), json);
        swap(kLeft, kCentre);
    }

    // Dereferences the piece of each board cell, which also works after a blast: an emptied cell
    // still yields a piece, whose isEmpty() is true.
    int count(auto test) const {
        return std::ranges::count_if(level_->getBoardCells(), [&](TilePoint cell) { return test(*at(cell)); });
    }
    int countColor(ColorValue color) const {
        return count([color](const ElementData& piece) { return piece.getMatchValue() == color; });
    }
    int countEffect(EffectType effect) const {
        return count([effect](const ElementData& piece) { return piece.getEffectType() == effect; });
    }
    int cellsHit() const { return std::ranges::count(nextHits(), 'x'); }
};

TEST_F(CombinationTest, BlastsClearTheirAreaAndScore) {
    struct Case {
        const char *first, *second;
        int cells;
        std::optional<int> score;
    };
    // On nine by nine cells a row and a column cover 9 + 9 - 1 = 17, two bombs 5 x 5 = 25, and a
    // bomb with a line three rows and three columns, 27 + 27 - 9 = 45.
    for (const Case& c :
         {Case{kRow, kColumn, 17, 620}, {kBomb, kBomb, 25, 1280}, {kRow, kBomb, 45, {}}, {kBomb, kColumn, 45, {}}}) {
        SCOPED_TRACE(std::string(c.first) + " with " + c.second);
        combine(c.first, c.second);
        EXPECT_EQ(cellsHit(), c.cells);
        ASSERT_TRUE(player::waitUntil([this] { return level_->getScore() > 0; }));
        EXPECT_EQ(level_->getScore(), c.score.value_or(level_->getScore()));
        settle();
        EXPECT_EQ(level_->getConsumeMoves(), 1);
    }
}

TEST_F(CombinationTest, ARainbowTakesThePartnersColourAndLeavesTheSpecialThatThePartnerEarned) {
    playSealed({"2 3 4 5 6", "1 1 5001000 1 2", "3 4 1 5 1"}, R"({"6": {"1": 20}})");
    swap({1, 2}, {2, 2});
    player::wait(0.8);
    shoot("rainbow");
    settle();
    // The swap lines up four reds in row 1, and the fifth is at (2, 4); the four also earn the
    // line special.
    EXPECT_EQ(reports_.collected[GoalType::Red], 5);
    EXPECT_EQ(countEffect(EffectType::Column) + countEffect(EffectType::Row), 1) << text();
}

TEST_F(CombinationTest, ARainbowThatIsHitTakesTheCommonestColour) {
    playSealed({"2 3 2 5001000", "3 2 4 2"});
    // Blue has four pieces and yellow two, so blue goes.
    hammer({0, 3});
    EXPECT_EQ(countColor(ColorValue::Blue), 0);
    EXPECT_EQ(countColor(ColorValue::Yellow), 2);
}

TEST_F(CombinationTest, ARainbowTurnsAColourIntoItsPartnerAndSetsThemOff) {
    for (const auto& [partner, effect] : {std::pair("3002000", EffectType::Bomb), {"4002000", EffectType::Butterfly}}) {
        combine(kRainbow, partner);
        const int blue = countColor(ColorValue::Blue);
        nextHits();
        EXPECT_EQ(countEffect(effect), blue);
        settle();
    }
    // The goal of 99 is more than the 81 cells can hold, so it cannot be met before the last blue
    // piece is counted.
    combine("1002000", kRainbow, R"({"6": {"2": 99}})");
    const int blue = countColor(ColorValue::Blue);
    settle();
    EXPECT_EQ(reports_.collected[GoalType::Blue], blue);
}

TEST_F(CombinationTest, AColouringRepaintsThePartnersColourOrElseOneThatNoGoalNeeds) {
    playSealed({"6001000 2 3 4 2", "3 4 5 3 5"});
    move({0, 0}, {0, 1});
    EXPECT_EQ(countColor(ColorValue::Red), 2);
    EXPECT_EQ(countColor(ColorValue::Blue), 0);

    // The partner is already red, the colouring's own colour, so another must be chosen: yellow
    // has four pieces but is a goal, and the two greens go instead.
    playSealed({"6001000 1 3 4 3", "3 4 5 3 2"}, R"({"6": {"3": 9}})");
    move({0, 0}, {0, 1});
    EXPECT_EQ(countColor(ColorValue::Yellow), 4);
    EXPECT_EQ(countColor(ColorValue::Green), 0);
}

TEST_F(CombinationTest, AColouringWithASpecialConvertsBothColours) {
    playSealed({"6001000 3002000 3 4 2", "3 4 5 3 1"});
    swap({0, 0}, {0, 1});
    nextHits();
    // The bomb itself, the other blue piece at (0, 4) and the red one at (1, 4).
    EXPECT_EQ(countEffect(EffectType::Bomb), 3);
    EXPECT_EQ(countColor(ColorValue::Blue), 0);
    settle();
}

TEST_F(CombinationTest, FusedSpecialsClearTheBoardButForLooseRainbows) {
    for (const auto& [first, second] : {std::pair(kRainbow, kRainbow), {kColoring, kRainbow}}) {
        playSealed(fullBoard({{kLeft, first}, {kCentre, second}, {{0, 0}, kRainbow}}));
        swap(kLeft, kCentre);
        player::wait(1);
        shoot("fusing");
        player::wait(0.75);
        shoot("super-explode");
        settle();
        // The rainbow at (0, 0) is the one piece left.
        EXPECT_EQ(count([](const ElementData& piece) { return !piece.isEmpty(); }), 1) << text();
    }
    combine(kColoring, kColoring);
    nextHits();
    EXPECT_EQ(countColor(ColorValue::Red), 81);
    settle();
}

TEST_F(CombinationTest, ButterfliesCarryTheirPartnerOrFlyThreeTimes) {
    playSealed(fullBoard({{kLeft, kButterfly}, {kCentre, kRow}, {{8, 8}, "140000"}}));
    swap(kLeft, kCentre);
    player::wait(0.75);
    shoot("butterfly");
    const auto inAction = [this](TilePoint cell) { return at(cell)->getMatchStatus() == MatchStatus::Actioning; };
    // Nothing else acts on row 8, so these two cells show that the butterfly carried the row blast
    // to the piece at (8, 8).
    EXPECT_TRUE(player::waitUntil([&] { return inAction({8, 0}) && inAction({8, 7}); }, 3)) << "The row of the ice";
    settle();

    playSealed({"4001000 4002000 3", "140000 140000 140000", "140000 4 5"});
    move({0, 0}, {0, 1});
    // Three flights free three of the four locked pieces.
    EXPECT_EQ(count([](const ElementData& piece) { return piece.isLocked(); }), 1) << text();
}

}  // namespace
}  // namespace plumvale
