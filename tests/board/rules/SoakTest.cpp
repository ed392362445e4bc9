// The bot plays boards that mix every kind, in a hurry and with boosters, and each must come to rest sound.

#include "engine/system/Random.h"
#include "host/player/Bot.h"
#include "level/grid/TileLists.h"
#include "support/BoardTest.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

constexpr int kMovesOnABoard = 25;
/// Each is a process of its own, so that they run side by side.
constexpr int kShards = 8;

/// Every element, lock and special that the level files know, the derived levels' among them; paws and flowers also
/// come from generators and buds.
constexpr const char* kSmallKinds[] = {
    "211",  "312",       "113",     "115",     "1016",    "17",       "218",    "21",     "22",     "10000023",
    "225",  "1026",      "228",     "129",     "230",     "40000231", "133",    "1237",   "38",     "2239",
    "240",  "3241",      "42",      "1043",    "244|1=2", "245",      "46",     "247",    "250",    "252",
    "255",  "256",       "2006",    "0001",    "210000",  "120000",   "230000", "240000", "150000", "180000",
    "1027", "100000000", "3001000", "4002000", "5001000", "6003000"};
constexpr const char* kLargeKinds[] = {"14", "135", "48", "51|1=2", "153", "54|1=2"};

/// The tiles and overlays that the kinds are scattered over.
constexpr const char* kSettings[] = {
    R"("6": {"1": 999, "7": 3, "17": 3, "19": 3, "20": 9, "25": 5, "27": 4, "29": 4, "33": 2, "35": 9})",
    R"("6": {"11": 1, "14": 99, "18": 99, "32": 16}, "f": {"2,0": "4_1"},
       "c": ["1,1,1,1,1,1,1,1,1", "", "3|1_2,3|1_1,3,3,3,3,3||11_2,3||11_1,3", "3|1_1,3|1_1,3,3,3,3,3,3,3",
             "3,3,3|2_1,3,3,3,3|3_1,3,3", "", "3,3,3,3|4_2,3,3,3,3,3", "", "2,2,2,2,2,2,2,2,2"],
       "b": {"4,4": "2200", "6,5": "1111", "3,3": "0021"}, "m": ["4,1|6,7", "4,7|6,1"])",
    R"("6": {"16": 30, "31": 2}, "g": {"5,0": "12_2_2_2"}, "h": {"6,8": "2_3_2"}, "l": {"5,3": "5,3,12|5,4,81"},
       "r": ["3#7#1#3,7|3,8"], "i": [["1,0", "1,8"]],
       "9": [{"Generators": [{"Type": 12, "Weight": 4, "Value": 2}, {"Type": 16, "Weight": 4}, {"Type": 11, "Weight": 3},
                             {"Type": 7, "Weight": 2}, {"Type": 33, "Weight": 2, "MaxCount": 1}]}])",
};

/// The kinds that need a path, a link or a count of their own have fixed places, in a setting of their own.
const std::map<TilePoint, std::string> kPlacedKinds = {
    {{1, 0}, "0004"}, {{1, 7}, "0005"}, {{2, 0}, "0032"},   {{2, 6}, "0036"}, {{4, 0}, "219"},  {{4, 1}, "?"},
    {{4, 2}, "119"},  {{4, 6}, "0034"}, {{4, 7}, "190000"}, {{5, 4}, "2020"}, {{5, 8}, "0024"}, {{6, 8}, "?"},
    {{2, 1}, "?"},    {{2, 7}, "?"},    {{2, 8}, "?"},      {{6, 0}, "?"},    {{6, 1}, "#"},    {{6, 2}, "#"}};
constexpr char kPlacedSetting[] = R"(
    "6": {"7": 2, "13": 1, "22": 3, "23": 1, "24": 1}, "a": ["1,0", "1,7"], "j": [{"Points": ["6,0", "6,2"]}],
    "k": {"2,0": {"6": {"1": "2,0|2,1", "2": "1|2|3"}}, "2,6": {"9": {"1": "2,6|2,8"}}, "4,0": {"2": "4,2"},
          "4,6": {"8": "4,7"}, "5,4": {"3": {"2": 12}}, "5,8": {"4": {"1": 2}}},
    "9": [{"Generators": [{"Type": 2, "Weight": 12}]}])";

class SoakTest : public BoardTest {
protected:
    void playBoard(int seed) {
        Random::shared().seed(seed);
        dice_.seed(seed);
        std::map<TilePoint, std::string> cells;
        for (TilePoint cell : rectanglePoints({}, kMaxTileHeight, kMaxTileWidth)) cells[cell] = "?";
        for (int count = 0; count < 14; ++count)
            cells[{dice_.intBetween(2, 6), dice_.intBetween(0, 8)}] = oneOf(kSmallKinds);
        for (int col : {0, 3, 6}) cells[{7, col}] = oneOf(kLargeKinds);
        const std::size_t setting = seed % (std::size(kSettings) + 1);
        const bool placed = setting == std::size(kSettings);
        if (placed) {
            for (const auto& [cell, kind] : kPlacedKinds) cells[cell] = kind;
        }
        shuffles_ = true;
        play(fullBoard(cells), "{" + std::string(placed ? kPlacedSetting : kSettings[setting]) + "}");

        for (int move = 0; move < kMovesOnABoard && !HasFailure() && reports_.failedShuffles == 0; ++move) {
            SCOPED_TRACE("Move " + std::to_string(move) + "; replay with scripts/soak --seed " + std::to_string(seed));
            playMove();
            ++movesPlayed_;
        }
    }

    int movesPlayed_ = 0;

private:
    template <std::size_t size>
    const char* oneOf(const char* const (&choices)[size]) {
        return choices[dice_.index(size)];
    }

    void playMove() {
        player::playBestMove(*board_);
        player::wait(dice_.unit());
        if (!board_->isShuffling() && dice_.intBetween(0, 3) == 0) player::playBestMove(*board_);
        if (!board_->isShuffling() && dice_.intBetween(0, 3) == 0) {
            // Drawn from the last argument back, as the seeds were measured; a call's own order is the compiler's.
            const BoosterType booster = dice_.intBetween(0, 1) ? BoosterType::Hammer : BoosterType::Sledgehammer;
            const int col = dice_.intBetween(0, 8);
            board_->useBoosterAt(dice_.intBetween(0, 8), col, booster);
        }
        settle();
    }

    Random dice_{0};
};

class SoakShardTest : public SoakTest, public testing::WithParamInterface<int> {};

TEST_P(SoakShardTest, EveryMoveComesToRest) {
    const int firstSeed = settingFromEnvironment("SOAK_FIRST_SEED", 1);
    const int moves = settingFromEnvironment("SOAK_MOVES", 5000) / kShards;
    for (int seed = firstSeed + GetParam(); movesPlayed_ < moves && !HasFailure(); seed += kShards) playBoard(seed);
}

INSTANTIATE_TEST_SUITE_P(Shard, SoakShardTest, testing::Range(0, kShards));

TEST_F(SoakTest, TheSameSeedPlaysTheSameGame) {
    playBoard(2);
    const std::pair first(text(), level_->getScore());
    playBoard(2);
    EXPECT_EQ(std::pair(text(), level_->getScore()), first);
}

}  // namespace
}  // namespace plumvale
