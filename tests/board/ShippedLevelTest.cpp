#include <cstdlib>
#include <fstream>

#include "app/DataManager.h"
#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/system/Random.h"
#include "host/player/Bot.h"
#include "level/config/LevelCfg.h"
#include "liveops/ABTestData.h"
#include "liveops/guide/GuideCfg.h"
#include "liveops/modes/ChallengeLevel.h"
#include "liveops/modes/ChallengeLevelsData.h"
#include "liveops/modes/DreamlandLevel.h"
#include "support/BoardTest.h"
#include "support/Watchdog.h"

namespace plumvale {
namespace {

constexpr int kHandMadeLevels = 100;
constexpr int kGentleLevels = 10;
/// Past the hand-made levels, one in this many is played with every build.
constexpr int kSampleStep = 150;
/// The pack that A/B level group B plays, and the tiers of the dream ladder.
constexpr int kPackBFirst = 101;
constexpr int kPackBLast = 150;
constexpr int kDreamTiers[] = {101, 201, 301};
constexpr int kDreamTierLevels = 6;

/// Setting it to a folder plays every level that the game ships, and writes what the bot did there.
constexpr char kSoakFolder[] = "PLUMVALE_LEVEL_SOAK";
constexpr int kSoakTries = 10;
constexpr int kMostTries = 20;
/// Far more than the slowest level takes in any build: a level that runs longer hangs, and ends its process.
constexpr double kSoakLevelSeconds = 900;

/// A level as the game finds it: on the map, in pack B, in a challenge or on the dream ladder.
struct ShippedLevel {
    enum class Pack { Main, B, Challenge, DreamLadder };
    Pack pack;
    int number;
    int challenge = 0;

    /// Its key in its pack, as the tuning table writes it.
    std::string key() const {
        switch (pack) {
            case Pack::Main: return std::to_string(number);
            case Pack::B: return "B" + std::to_string(number);
            case Pack::Challenge: return "ChallengeLevel_" + std::to_string(challenge) + "_" + std::to_string(number);
            case Pack::DreamLadder: return "DreamlandLevel_" + std::to_string(number);
        }
        return "";
    }

    Level* create() const {
        // A player in group B plays pack B in place of the main levels that it replaces, so each pack names its group.
        DataManager::currentUser()->getABTestData()->resetABTestLevel(pack == Pack::B ? ABTestLevel::B
                                                                                      : ABTestLevel::A);
        switch (pack) {
            case Pack::Main:
            case Pack::B: return Level::createWithLevelID(number);
            case Pack::Challenge: return ChallengeLevel::create(challenge, number);
            case Pack::DreamLadder: return DreamlandLevel::create(1, number);
        }
        return nullptr;
    }
};

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << level.key();
}

std::vector<ShippedLevel> mainLevels(int first, int last, int step = 1) {
    std::vector<ShippedLevel> levels;
    for (int number = first; number <= last; number += step) levels.push_back({ShippedLevel::Pack::Main, number});
    return levels;
}

std::vector<ShippedLevel> otherPacks(int step) {
    std::vector<ShippedLevel> levels;
    for (int number = kPackBFirst; number <= kPackBLast; number += step)
        levels.push_back({ShippedLevel::Pack::B, number});
    for (int challenge = 1; challenge <= kMaxChallengeID; ++challenge) {
        for (int number = 1; number <= kChallengeLevelCount; number += std::min(step, kChallengeLevelCount - 1))
            levels.push_back({ShippedLevel::Pack::Challenge, number, challenge});
    }
    for (const int first : kDreamTiers) {
        for (int number = first; number < first + kDreamTierLevels; number += std::min(step, kDreamTierLevels - 1))
            levels.push_back({ShippedLevel::Pack::DreamLadder, number});
    }
    return levels;
}

/// A few of every pack, spread out.
std::vector<ShippedLevel> derivedSample() {
    std::vector<ShippedLevel> levels = mainLevels(kHandMadeLevels + 1 + kSampleStep / 2, kMaxLevelID, kSampleStep);
    std::vector<ShippedLevel> others = otherPacks(kSampleStep);
    levels.insert(levels.end(), others.begin(), others.end());
    return levels;
}

std::vector<ShippedLevel> everyLevel() {
    if (!std::getenv(kSoakFolder)) return {};
    std::vector<ShippedLevel> levels = mainLevels(1, kMaxLevelID);
    std::vector<ShippedLevel> others = otherPacks(1);
    levels.insert(levels.end(), others.begin(), others.end());
    return levels;
}

class ShippedLevelTest : public BoardTest, public testing::WithParamInterface<ShippedLevel> {
protected:
    Level* start(int seed) {
        Random::shared().seed(seed);
        Level* level = GetParam().create();
        level->reset();
        shuffles_ = true;
        play(level);
        settle();
        return level;
    }

    bool botWins(int seed) {
        Level* level = start(seed);
        while (level->getRemainMoves() > 0 && !level->checkLevelGoals() && !HasFailure()) {
            const int played = level->getConsumeMoves();
            if (!player::playBestMove(*board_)) break;
            settle();
            // The bot plays only moves that the hints offer; one that swings back would be offered again and again.
            if (level->getConsumeMoves() == played && !HasFailure()) {
                ADD_FAILURE() << GetParam().key() << ", seed " << seed
                              << ": the board refuses the move that it offers\n"
                              << text();
            }
        }
        return level->checkLevelGoals();
    }
};

TEST_P(ShippedLevelTest, TheBotWinsItWithoutBoosters) {
    const bool gentle = GetParam().pack == ShippedLevel::Pack::Main && GetParam().number <= kGentleLevels;
    const int tries = gentle ? 10 : kMostTries;
    const int winsNeeded = gentle ? 9 : 1;
    int wins = 0;
    for (int seed = 1; seed <= tries && wins < winsNeeded; ++seed) wins += botWins(seed);
    EXPECT_EQ(wins, winsNeeded);
}

/// The pieces that would match if the two swapped, and those of their colour beside them.
std::vector<ElementData*> matchAfterSwap(Level& level, TilePoint first, TilePoint second) {
    BoardMap<ElementData> matches;
    level.exchangeElementData(level.getElementDataAt(first), level.getElementDataAt(second));
    level.checkMatchingElementDatas(matches, true);
    std::vector<ElementData*> pieces;
    for (const auto& [key, piece] : matches) {
        pieces.push_back(piece);
        for (const TilePoint side : {TilePoint(-1, 0), TilePoint(1, 0), TilePoint(0, -1), TilePoint(0, 1)}) {
            ElementData* neighbour = level.getElementDataAt(piece->getTilePoint() + side);
            if (piece->isSameMatchValue(neighbour)) pieces.push_back(neighbour);
        }
    }
    level.exchangeElementData(level.getElementDataAt(first), level.getElementDataAt(second));
    return pieces;
}

TEST_P(ShippedLevelTest, ItStartsAtRestAndTheSwapThatItTeachesMakesTheMatchThatItShows) {
    for (int seed = 1; seed <= 8; ++seed) {
        Level* level = start(seed);
        EXPECT_EQ(level->getScore(), 0);
        if (!level->getLevelCfg()->isGuide()) continue;
        const GuideStepCfg* first = DataConfig::shareInstance()->getGuideCfg(GetParam().number)->getGuideStepCfg(1);
        if (const TilePoints& cells = first->getTouchTilePoints(); cells.size() == 2) {
            // A drawn piece that joined in would make another special than the text promises.
            for (const ElementData* piece : matchAfterSwap(*level, cells[0], cells[1])) {
                EXPECT_TRUE(piece->isInitFromCfg())
                    << "seed " << seed << ": a drawn piece joins at " << piece->getRow() << "," << piece->getCol();
            }
            move(cells[0], cells[1]);
            EXPECT_EQ(level->getConsumeMoves(), 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HandMade, ShippedLevelTest, testing::ValuesIn(mainLevels(1, kHandMadeLevels)),
                         [](const auto& level) { return level.param.key(); });
INSTANTIATE_TEST_SUITE_P(Derived, ShippedLevelTest, testing::ValuesIn(derivedSample()),
                         [](const auto& level) { return level.param.key(); });

/// Plays one level ten times and adds a line to the folder's results: its key, difficulty, moves, wins, tries, the wins
/// that reached three stars and the mean score of a win, before the bonus time. A level that it never wins gets ten
/// more tries before it fails, and one that runs for a quarter of an hour ends the process with a line that names it.
using LevelSoak = ShippedLevelTest;

TEST_P(LevelSoak, TheBotWinsItAtItsRate) {
    const Watchdog watchdog("level " + GetParam().key(), kSoakLevelSeconds);
    int wins = 0;
    int threeStars = 0;
    int scores = 0;
    for (int seed = 1; seed <= kSoakTries; ++seed) {
        const bool won = botWins(seed);
        wins += won;
        threeStars += won && level_->getScore() >= level_->getLevelCfg()->getStarScore(3);
        scores += won * level_->getScore();
    }
    const LevelCfg& cfg = *level_->getLevelCfg();
    std::ofstream(std::string(std::getenv(kSoakFolder)) + "/results.txt", std::ios::app)
        << GetParam().key() << ' ' << static_cast<int>(cfg.getLevelDifficulty()) << ' ' << cfg.getMovesLimit() << ' '
        << wins << ' ' << kSoakTries << ' ' << threeStars << ' ' << (wins ? scores / wins : 0) << '\n';
    for (int seed = kSoakTries + 1; seed <= kMostTries && wins == 0; ++seed) wins += botWins(seed);
    EXPECT_GT(wins, 0) << "the bot never wins " << GetParam().key();
}

INSTANTIATE_TEST_SUITE_P(Every, LevelSoak, testing::ValuesIn(everyLevel()),
                         [](const auto& level) { return level.param.key(); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelSoak);

}  // namespace
}  // namespace plumvale
