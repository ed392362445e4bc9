/*
 * Damages saves at random and expects the game to launch on them, read them and save again. The
 * fixture plays one journey through the driver, adds progress and coins, and remembers the bytes
 * of every save file. Each round puts those bytes back, mutates one main file and sometimes its
 * backup, then relaunches and uses the data. All draws come from one seeded mutator.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/save/FileConfig.h"
#include "engine/system/Files.h"
#include "level/Level.h"
#include "merge/MergeData.h"
#include "platform/analytics/TAIds.h"
#include "robust/Journey.h"
#include "robust/Mutator.h"
#include "support/GameTest.h"
#include "support/Soak.h"

namespace plumvale {
namespace {

/// Levels whose results the saves hold, in two files.
constexpr int kLevelReached = 130;

class SaveMutations : public GameTest {
protected:
    /// Starts from the saves of a real journey, which has written the files of several features.
    SaveMutations() {
        const Journey journey;
        const std::string played = journey.freshCopy("played");
        // When the journey fails nothing is copied, and the test's minimum count of main files
        // guards against starting from too few saves.
        if (runShell("./plumvale-drive " + journey.optionsFor(played), Journey::kScript).status != 0) return;
        std::filesystem::copy(played + "/Data", dataFolder_.path("Data"), std::filesystem::copy_options::recursive);
    }

    void SetUp() override {
        GameTest::SetUp();
        reachLevel(kLevelReached);
        user()->addCoins(500, TACoinBonus::None, false);
        DataManager::saveDataManager();
        // Read after the save above, so that what each round puts back already holds the level
        // reached and the 500 coins.
        for (const std::string& file : saveFilesIn(dataFolder_.path())) originals_[file] = *Files::readBytes(file);
    }

    void restore() const {
        for (const auto& [file, bytes] : originals_) ASSERT_TRUE(Files::write(file, bytes));
    }

    /// What a launch reads and a session changes and saves.
    static void useTheSaves() {
        UserData& player = *user();
        // With 130 reached, 129 is the level just before it; an id that gives no level is passed
        // over.
        for (int id : {1, player.getCurrentLevelID(), kLevelReached - 1, kMaxLevelID}) {
            if (Level* level = player.getLevelWithID(id)) level->isPassed();
        }
        player.addCoins(1, TACoinBonus::None, false);
        if (MergeData* merge = DataManager::currentMergeData()) merge->getTilePageData();
        DataManager::saveDataManager();
    }

    std::map<std::string, Bytes> originals_;
};

TEST_F(SaveMutations, NoDamagedOrStrangeSaveBreaksTheLaunchOrTheNextSave) {
    std::vector<std::string> mains;
    // Backups are not drawn on their own: a round damages one only together with its main file.
    for (const auto& [file, bytes] : originals_)
        if (file.find("/Backup/") == std::string::npos) mains.push_back(file);
    ASSERT_GE(mains.size(), 8u);

    const int count = settingFromEnvironment("SOAK_SAVE_MUTATIONS", 400);
    Mutator mutator(settingFromEnvironment("SOAK_FIRST_SEED", 1));
    // Stops after the first failing round, whose number and file the trace gives.
    for (int round = 0; round < count && !HasFailure(); ++round) {
        restore();
        const std::string& file = mains[mutator.random().index(mains.size())];
        SCOPED_TRACE("round " + std::to_string(round) + ", " + file);
        mutateSave(file, mutator);
        // Half the time the backup is no way out either.
        if (mutator.random().index(2) == 0 && originals_.contains(backupOf(file))) mutateSave(backupOf(file), mutator);
        relaunch();
        useTheSaves();
        ReleasePool::drain();
    }
}

}  // namespace
}  // namespace plumvale
