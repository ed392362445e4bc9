#pragma once

#include "board/ItemLayer.h"
#include "host/player/BoardPlay.h"
#include "level/Level.h"
#include "support/Levels.h"
#include "support/UiTest.h"

namespace plumvale {

/// A match board on a bare scene, which forwards real touches, takes moves and books goals at once.
///
///     play({"1 2 1", "3 1 4"});
///     move({1, 1}, {0, 1});
///     EXPECT_EQ(level_->getScore(), 60);
class BoardTest : public UiTest {
protected:
    ~BoardTest() override;

    // Each replaces the board. The rows are those of `levelFromRows`.
    void play(Level* level);
    void play(const std::vector<std::string>& rows, std::string_view extraJson = "{}");
    /// Without entrances: no piece comes in, so the outcome owes nothing to chance. `tiles` replaces the plain tile of
    /// some cells, as in `{{{0, 1}, "3|1_2"}}`.
    void playSealed(const std::vector<std::string>& rows, std::string_view extraJson = "{}",
                    const std::map<TilePoint, std::string>& tiles = {});

    /// Fills the cells that are written "-" with colours 2 to 6, in a pattern that no single swap turns into a match.
    static std::vector<std::string> filled(std::vector<std::string> rows);
    /// A board of nine by nine such cells, with these others.
    static std::vector<std::string> fullBoard(const std::map<TilePoint, std::string>& cells);

    /// Drags one piece onto another.
    void swap(TilePoint from, TilePoint to) { player::swapCells(*board_, from, to); }
    /// Runs until the board is at rest, and fails the test unless it then is sound.
    void settle();
    /// A swap, or a blow of the hammer, and `settle`.
    void move(TilePoint from, TilePoint to);
    void hammer(TilePoint cell);

    /// As "1 1 4 / 4 . x"; see `boardColors`.
    std::string colors() const { return boardColors(*level_); }
    /// Waits until something is in action, and draws what is: "x x x / - - -".
    std::string nextHits() const;
    /// As level files write it.
    std::string text() const { return player::boardText(*board_); }
    ElementData* at(TilePoint cell) const { return level_->getElementDataAt(cell); }

    Retained<Level> level_;
    Retained<ItemLayer> board_;

    /// The swap booster is armed for the next swap.
    bool freeSwap_ = false;
    /// A board that comes to rest without a possible move is shuffled, as in the game.
    bool shuffles_ = false;

    /// What the board has reported since `play`.
    struct Reports {
        std::map<GoalType, int> collected;
        std::vector<BoosterType> boosters;
        int restings = 0;
        int bestCombo = 0;
        int score = 0;
        int shuffles = 0;
        int failedShuffles = 0;
        int bonusSpecials = 0;
    } reports_;

private:
    void forwardTouches();
    void listen();
    void book(Node* picture, GoalType goal, int count);
};

}  // namespace plumvale
