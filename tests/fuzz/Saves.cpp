/*
 * Runs the game's model over a data folder that holds one chosen save. installSave unloads the
 * model, clears the folder and writes the text enciphered; launchAndPlay then builds the model
 * from what is on disk, asks its records for their contents, saves and unloads again. Both start
 * the shared services first, and these live on until the process ends, while model and folder are
 * renewed between runs. A caller therefore installs first and launches second, because installing
 * afterwards would wipe what the session saved.
 */
#include "fuzz/Saves.h"

#include <filesystem>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/save/FileConfig.h"
#include "app/user/LevelResults.h"
#include "app/user/PurchaseData.h"
#include "app/user/UserData.h"
#include "engine/system/Files.h"
#include "fuzz/Input.h"
#include "host/java/JavaSide.h"
#include "level/Level.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "merge/guide/MergeGuideManager.h"
#include "platform/analytics/TAIds.h"
#include "town/TownData.h"

namespace plumvale::fuzz {
namespace {

// The name is a template argument, not a captured value, so each instantiation is a plain function
// whose address fits PathOf. The path is worked out at the call, not when the table is built.
template <const char* kName>
std::string pathOf() {
    return FileConfig::getDataFilePath(kName);
}

/// The package's configuration and the desktop's Java side, which every launch of the process shares.
void startTheServices() {
    // The static's initialiser runs on the first call only, so later calls cost next to nothing.
    // The package comes first, then the Java side, then the two configurations. Holding the
    // pointer in the static keeps the Java side alive between runs.
    static const std::unique_ptr<host::JavaSide> java = [] {
        useThePackage();
        auto side = host::JavaSide::start(host::Attendance::Nobody);
        DataConfig::shareInstance()->initConfig();
        MergeConfig::shareInstance()->initConfig();
        return side;
    }();
}

/// Asks every record for what the screens show, and changes a little of each, as a short session would.
void playASession() {
    UserData& player = *DataManager::currentUser();
    player.checkUnlockNewLevel();
    player.checkUnlockBooster();
    player.checkCostLife();
    DataManager::applicationLaunched();
    // The first and last level of each of the first blocks, where the fuzz target of the level files writes.
    for (int id : {1, player.getCurrentLevelID(), kMaxLevelID}) {
        if (Level* level = player.getLevelWithID(id)) level->isPassed();
    }
    for (int block = 1; block <= kLevelBlocks; ++block) {
        // Both ends of a block are asked for, where an index one off would show. With 100 levels
        // to a block, block 2 gives 100 * 1 + 1 = 101 and 100 * 2 = 200.
        for (int id : {LevelResults::kLevelsPerBlock * (block - 1) + 1, LevelResults::kLevelsPerBlock * block})
            if (Level* level = player.getLevelWithID(id)) level->isPassed();
    }
    // Changes the player's own record too, ahead of the save at the end.
    player.addCoins(1, TACoinBonus::None, false);
    player.getRaceChallenge();
    player.getSubmarineData();
    player.getAdData();
    player.getWinStreakData();
    player.getProfileData();
    player.getEndlessTreasureData();
    player.getStarChallengeData();
    player.getMissionData();
    player.getPiggyBankData();
    player.getEndlessSaleData();
    PurchaseData& purchases = *player.getPurchaseData();
    purchases.getLuckyCouponData();
    purchases.getHolidaySaleData();
    purchases.getPlayOnOfferData();
    purchases.getWeekendSaleData();
    if (TownData* town = player.getTownData()) town->getTownLevel();
    if (MergeData* merge = player.getMergeData()) {
        merge->getTilePageData();
        merge->getEnergySaleData();
        merge->getEnergyBoostData();
        merge->getPinataPartyData();
    }
    MergeItemCollection::sharedInstance();
    MergeGuideManager::sharedInstance();
    // Comes last so that the save covers what the calls above changed; launchAndPlay unloads the
    // model straight afterwards.
    DataManager::saveDataManager();
}

}  // namespace

// An entry's position is its case number, and fuzz-seeds writes that position as the first byte. A
// new entry needs the size raised here and in the header; a size raised without an entry would
// leave a null pointer at the end, which the loops over the table would call.
const std::array<PathOf, 21> kFeatureFiles{pathOf<FileConfig::kDataFileName_Town>,
                                           pathOf<FileConfig::kDataFileName_Merge>,
                                           pathOf<FileConfig::kDataFileName_EnergySale>,
                                           pathOf<FileConfig::kDataFileName_EnergyBoost>,
                                           pathOf<FileConfig::kDataFileName_MergeGuide>,
                                           pathOf<FileConfig::kDataFileName_ItemCollection>,
                                           pathOf<FileConfig::kDataFileName_PinataPartyData>,
                                           pathOf<FileConfig::kDataFileName_Submarine>,
                                           pathOf<FileConfig::kDataFileName_VideoAdData>,
                                           pathOf<FileConfig::kDataFileName_WinStreak>,
                                           pathOf<FileConfig::kDataFileName_ProfileData>,
                                           pathOf<FileConfig::kDataFileName_EndlessTreasure>,
                                           pathOf<FileConfig::kDataFileName_StarChallenge>,
                                           pathOf<FileConfig::kDataFileName_WeekendSale>,
                                           pathOf<FileConfig::kDataFileName_Mission>,
                                           pathOf<FileConfig::kDataFileName_PiggyBank>,
                                           pathOf<FileConfig::kDataFileName_EndlessSale>,
                                           FileConfig::getRaceChallengeFilePath,
                                           FileConfig::getLuckyCouponFilePath,
                                           FileConfig::getHolidaySaleFilePath,
                                           FileConfig::getPlayOnOfferFilePath};

// The model goes first and the folder last, so anything written during unloading is removed as
// well. Removing a folder that does not exist is no error, which lets the first run pass.
void eraseTheSaves() {
    DataManager::unload();
    engine::ReleasePool::drain();
    std::filesystem::remove_all(FileConfig::getDataDirectory());
}

void installSave(const std::string& path, std::string_view text) {
    startTheServices();
    eraseTheSaves();
    // The data folder itself was removed just above, so folders must exist again before the write;
    // missing parents are made on the way.
    std::filesystem::create_directories(FileConfig::getBackupDirectory());
    std::ignore = engine::Files::write(path, enciphered(text));
}

// Starting the services here as well lets a session run without installSave before it. The unload
// and the drain at the end leave no model behind, so the next launch reads the files afresh.
void launchAndPlay() {
    startTheServices();
    DataManager::sharedInstance();
    playASession();
    DataManager::unload();
    engine::ReleasePool::drain();
}

}  // namespace plumvale::fuzz
