#include <gtest/gtest.h>

#include "app/config/ConfigFiles.h"
#include "core/json/VTJson.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "host/player/Bot.h"
#include "level/config/LevelCfg.h"
#include "robust/Mutator.h"
#include "support/BoardTest.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

/// Long enough for any cascade of a sound board; a board that takes longer is played on regardless.
constexpr double kLongestSettle = 20;
constexpr int kMovesPerLevel = 3;

class LevelMutations : public BoardTest {
protected:
    /// The shipped main levels, each as a level file's JSON.
    static std::vector<std::string> shippedLevels() {
        std::vector<std::string> levels;
        for (const std::string& pack : Files::list("Config/Levels/")) {
            if (pack.find("/LevelsConfig_") == std::string::npos) continue;
            const VTDictionary* dictionaries = readConfigArchive(pack);
            if (!dictionaries) continue;
            for (const auto& [key, level] : dictionaries->each<VTDictionary>()) levels.push_back(jsonOf(level));
        }
        return levels;
    }

    /// Builds the level and plays a few moves on it, however strange it is.
    void playAnyway(const std::string& json) {
        const VTJsonObject* root = VTJson::parseJson(json);
        if (!root || !root->isDictionary()) return;
        Level* level = Level::createWithLevelID(1);
        level->setLevelCfg(LevelCfg::createWithCfg(root->dictionaryValue()));
        level->reset();
        play(level);
        for (int move = 0; move < kMovesPerLevel && player::settle(*board_, kLongestSettle); ++move) {
            if (!player::playBestMove(*board_)) break;
        }
    }
};

TEST_F(LevelMutations, NoStrangeLevelFileBreaksTheBoard) {
    const std::vector<std::string> levels = shippedLevels();
    ASSERT_GE(levels.size(), 100u);
    const int count = settingFromEnvironment("SOAK_LEVEL_MUTATIONS", 150);
    const int firstSeed = settingFromEnvironment("SOAK_FIRST_SEED", 1);
    Mutator mutator(firstSeed);
    for (int round = 0; round < count && !HasFailure(); ++round) {
        Random::shared().seed(firstSeed + round);
        const std::string& level = levels[mutator.random().index(levels.size())];
        const std::string mutated = mutator.anyway(level);
        SCOPED_TRACE("round " + std::to_string(round) + ": " + mutated);
        playAnyway(mutated);
        ReleasePool::drain();
    }
}

}  // namespace
}  // namespace plumvale
