#include "app/config/DataConfig.h"
#include "engine/system/Random.h"
#include "host/player/Bot.h"
#include "liveops/guide/GuideCfg.h"
#include "support/BoardTest.h"

namespace plumvale {
namespace {

constexpr int kHandMadeLevels = 100;
constexpr int kGentleLevels = 10;

class ShippedLevelTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    Level* start(int seed) {
        Random::shared().seed(seed);
        Level* level = Level::createWithLevelID(GetParam());
        level->reset();
        shuffles_ = true;
        play(level);
        settle();
        return level;
    }

    bool botWins(int seed) {
        Level* level = start(seed);
        while (level->getRemainMoves() > 0 && !level->checkLevelGoals() && !HasFailure() &&
               player::playBestMove(*board_)) {
            settle();
        }
        return level->checkLevelGoals();
    }
};

TEST_P(ShippedLevelTest, TheBotWinsItWithoutBoosters) {
    const bool gentle = GetParam() <= kGentleLevels;
    const int tries = gentle ? 10 : 20;
    const int winsNeeded = gentle ? 9 : 1;
    int wins = 0;
    for (int seed = 1; seed <= tries && wins < winsNeeded; ++seed) wins += botWins(seed);
    EXPECT_EQ(wins, winsNeeded);
}

TEST_P(ShippedLevelTest, ItStartsAtRestAndTheSwapThatItTeachesIsAMove) {
    for (int seed = 1; seed <= 5; ++seed) {
        Level* level = start(seed);
        EXPECT_EQ(level->getScore(), 0);
        if (!level->getLevelCfg()->isGuide()) continue;
        const GuideStepCfg* first = DataConfig::shareInstance()->getGuideCfg(GetParam())->getGuideStepCfg(1);
        if (const TilePoints& cells = first->getTouchTilePoints(); cells.size() == 2) {
            move(cells[0], cells[1]);
            EXPECT_EQ(level->getConsumeMoves(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Level, ShippedLevelTest, testing::Range(1, kHandMadeLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace plumvale
