#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/save/FileConfig.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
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

/// "Data/Backup/leveldatabk_1.bin" for "Data/leveldata_1.bin".
std::string backupOf(const std::string& mainPath) {
    const std::filesystem::path path(mainPath);
    std::string name = path.stem();
    const std::size_t block = name.find('_');
    name.insert(block == std::string::npos ? name.size() : block, "bk");
    return (path.parent_path() / "Backup" / (name + ".bin")).string();
}

class SaveMutations : public GameTest {
protected:
    /// Starts from the saves of a real journey, which has written the files of several features.
    SaveMutations() {
        const Journey journey;
        const std::string played = journey.freshCopy("played");
        if (runShell("./plumvale-drive " + journey.optionsFor(played), Journey::kScript).status != 0) return;
        std::filesystem::copy(played + "/Data", dataFolder_.path("Data"), std::filesystem::copy_options::recursive);
    }

    void SetUp() override {
        GameTest::SetUp();
        reachLevel(kLevelReached);
        user()->addCoins(500, TACoinBonus::None, false);
        DataManager::saveDataManager();
        for (const std::string& file : saveFilesIn(dataFolder_.path())) originals_[file] = *Files::readBytes(file);
    }

    void restore() const {
        for (const auto& [file, bytes] : originals_) ASSERT_TRUE(Files::write(file, bytes));
    }

    /// Deciphers the file, changes it and enciphers it again.
    static void mutate(const std::string& file, Mutator& mutator) {
        const std::string json = VTKeyedArchiver::unarchiveStringWithFile(file, kGameEncryptKey);
        ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(mutator.anyway(json), file, kGameEncryptKey) ||
                    Files::write(file, std::string_view()));
    }

    /// What a launch reads and a session changes and saves.
    static void useTheSaves() {
        UserData& player = *user();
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
    for (const auto& [file, bytes] : originals_)
        if (file.find("/Backup/") == std::string::npos) mains.push_back(file);
    ASSERT_GE(mains.size(), 8u);

    const int count = settingFromEnvironment("SOAK_SAVE_MUTATIONS", 400);
    Mutator mutator(settingFromEnvironment("SOAK_FIRST_SEED", 1));
    for (int round = 0; round < count && !HasFailure(); ++round) {
        restore();
        const std::string& file = mains[mutator.random().index(mains.size())];
        SCOPED_TRACE("round " + std::to_string(round) + ", " + file);
        mutate(file, mutator);
        // Half the time the backup is no way out either.
        if (mutator.random().index(2) == 0 && originals_.contains(backupOf(file))) mutate(backupOf(file), mutator);
        relaunch();
        useTheSaves();
        ReleasePool::drain();
    }
}

}  // namespace
}  // namespace plumvale
