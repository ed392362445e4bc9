#include "board/ItemLayer.h"
#include "engine/scene/Stage.h"
#include "host/player/Bot.h"
#include "level/Level.h"
#include "support/LevelSceneTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// The levels of the package that ask for each kind of goal: the pieces of every colour, each obstacle and each thing
/// that is carried off.
constexpr int kLevelOfEveryGoal[] = {5,  6,  9,  10, 11, 12, 15, 17, 18, 20, 22, 28, 33, 35, 36, 38, 40,
                                     41, 42, 43, 46, 50, 56, 57, 59, 70, 72, 75, 79, 85, 89, 90, 93};
/// More than the bot needs, so that every level is won.
constexpr int kSpareMoves = 40;

/// Between the match that meets the goals and the bonus time, the pieces still fly to their counters.
class WinningGapTest : public LevelSceneTest, public testing::WithParamInterface<int> {
protected:
    /// Plays the level until a booking has met its goals.
    void playUntilTheGoalsAreMet(int levelID) {
        play(user()->getLevelWithID(levelID));
        level().addExtraMoves(kSpareMoves);
        EXPECT_EQ(player::autoplay(scene()), true) << "level " << levelID;
        EXPECT_FALSE(scene().isWaitingForPlayer());
    }

    /// The back key, and the settings' quit entry.
    void tryToLeave(const std::string& when) {
        player::pressBack();
        Stage::step();
        EXPECT_EQ(player::find("QuitLevelAlert"), nullptr) << "the back key " << when;
        if (const Node* settings = player::find("GameLayer/button_settings.png")) player::tap(*settings);
        player::wait(0.1);
        if (const Node* quit = player::find("GameLayer/SettingsNode/button_quit.png")) player::tap(*quit);
        Stage::step();
        EXPECT_EQ(player::find("QuitLevelAlert"), nullptr) << "the quit entry " << when;
    }

    /// Whatever the player tried, the level ends won, at no life, its moves spent in the bonus time.
    void expectWon(int levelID) {
        EXPECT_EQ(player::find("QuitLevelAlert"), nullptr);
        awaitDialog("GameSuccessLayer");
        EXPECT_EQ(user()->getLifeCount(), 5);
        EXPECT_GT(user()->getLevelWithID(levelID)->getStar(), 0);
        EXPECT_EQ(user()->getCurrentLevelID(), levelID + 1);
    }
};

TEST_P(WinningGapTest, NeitherTheBackKeyNorTheQuitEntryNorASwapTakesAWonLevel) {
    const int levelID = GetParam();
    reachLevel(levelID);

    playUntilTheGoalsAreMet(levelID);
    tryToLeave("as the goals are met");
    // The board comes to rest while the last pieces still fly to their counters.
    ASSERT_TRUE(player::waitUntil([this] { return board().isAtRest(); }, 10));
    tryToLeave("on the board at rest");
    const int moves = level().getRemainMoves();
    player::playBestMove(board());
    player::wait(0.2);
    EXPECT_EQ(level().getRemainMoves(), moves) << "a swap spent a move that belongs to the bonus time";
    expectWon(levelID);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinningGapTest, testing::ValuesIn(kLevelOfEveryGoal));

}  // namespace
}  // namespace plumvale
