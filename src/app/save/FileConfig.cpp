/*
 * Builds the paths of the saves from fixed names, and checks the other way whether a name within
 * the data folder is one of them. The getters put a folder before a name and an extension after
 * it, and the named ones pass their constant to the two general ones. `isSaveFile` takes a name
 * apart and looks up what is left in one table. Both directions must agree: `listedIn` drops a
 * line whose name the check refuses, so a crash could leave that change unfinished.
 */
#include "app/save/FileConfig.h"

#include <algorithm>
#include <cctype>

#include "engine/system/Files.h"

namespace plumvale {
namespace {

constexpr char kUser[] = "userdata";
constexpr char kApp[] = "appdata";
constexpr char kRaceChallenge[] = "racechallenge";
constexpr char kLuckyCoupon[] = "luckycoupondata";
constexpr char kHolidaySale[] = "holidaysaledata";
constexpr char kPlayOnOffer[] = "playonofferdata";

constexpr std::string_view kBackupFolder = "Backup/";
constexpr std::string_view kExtension = ".bin";
constexpr std::string_view kBackupMark = "bk";
// Not in the table below, as level files carry a number and `isLevelsName` matches them instead.
// The level path getters spell this name out themselves, so they must change together.
constexpr std::string_view kLevels = "leveldata";

/// Every name that `getDataFilePath` is given.
constexpr std::string_view kNames[] = {
    kUser,
    kApp,
    kRaceChallenge,
    kLuckyCoupon,
    kHolidaySale,
    kPlayOnOffer,
    FileConfig::kDataFileName_Town,
    FileConfig::kDataFileName_Merge,
    FileConfig::kDataFileName_EnergySale,
    FileConfig::kDataFileName_EnergyBoost,
    FileConfig::kDataFileName_MergeGuide,
    FileConfig::kDataFileName_ItemCollection,
    FileConfig::kDataFileName_PinataPartyData,
    FileConfig::kDataFileName_Submarine,
    FileConfig::kDataFileName_VideoAdData,
    FileConfig::kDataFileName_WinStreak,
    FileConfig::kDataFileName_ProfileData,
    FileConfig::kDataFileName_EndlessTreasure,
    FileConfig::kDataFileName_StarChallenge,
    FileConfig::kDataFileName_WeekendSale,
    FileConfig::kDataFileName_Mission,
    FileConfig::kDataFileName_PiggyBank,
    FileConfig::kDataFileName_EndlessSale,
};

/// "leveldata_12" and "leveldatabk_12", for the block of levels.
bool isLevelsName(std::string_view name, std::string_view mark) {
    const std::string prefix = std::string(kLevels) + std::string(mark) + "_";
    if (!name.starts_with(prefix)) return false;
    const std::string_view block = name.substr(prefix.size());
    // The number must look as `std::to_string` writes it from 1 up: "leveldata_12" passes, while
    // "leveldata_", "leveldata_0" and "leveldata_012" do not. The cast is needed because
    // `std::isdigit` is undefined for a negative `char`.
    return !block.empty() && block.front() != '0' &&
           std::ranges::all_of(block, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
}

}  // namespace

bool FileConfig::isSaveFile(std::string_view name) {
    const bool isBackup = name.starts_with(kBackupFolder);
    if (isBackup) name.remove_prefix(kBackupFolder.size());
    if (!name.ends_with(kExtension)) return false;
    name.remove_suffix(kExtension.size());
    // In the main folder the mark is empty, so the suffix steps below change nothing.
    // "Backup/userdatabk.bin" comes down to "userdatabk", then to "userdata", which is found;
    // "Backup/userdata.bin" lacks the mark and is refused.
    const std::string_view mark = isBackup ? kBackupMark : "";
    if (isLevelsName(name, mark)) return true;
    if (!name.ends_with(mark)) return false;
    name.remove_suffix(mark.size());
    return std::ranges::find(kNames, name) != std::end(kNames);
}

std::span<const std::string_view> FileConfig::recordFileNames() {
    return kNames;
}

// The closing slash counts: names are appended directly, and `nameOf` in the commit list cuts
// exactly this length off a path.
std::string FileConfig::getDataDirectory() {
    return engine::Files::writableFolder() + "Data/";
}

std::string FileConfig::getBackupDirectory() {
    return getDataDirectory() + "Backup/";
}

// Does not end in ".bin", so `isSaveFile` refuses it and a list's line that names it is not read.
std::string FileConfig::getCommitListPath() {
    return getDataDirectory() + "commit.list";
}

std::string FileConfig::getDataFilePath(const std::string& name) {
    return getDataDirectory() + name + ".bin";
}

std::string FileConfig::getDataFilePathForBackup(const std::string& name) {
    return getBackupDirectory() + name + "bk.bin";
}

std::string FileConfig::getUserLevelsFilePath(int block) {
    return getDataDirectory() + "leveldata_" + std::to_string(block) + ".bin";
}

// The mark stands before the number here, not at the end as in the other backups.
std::string FileConfig::getUserLevelsFilePathForBackup(int block) {
    return getBackupDirectory() + "leveldatabk_" + std::to_string(block) + ".bin";
}

std::string FileConfig::getUserDataFilePath() {
    return getDataFilePath(kUser);
}

std::string FileConfig::getUserDataFilePathForBackup() {
    return getDataFilePathForBackup(kUser);
}

std::string FileConfig::getAppDataFilePath() {
    return getDataFilePath(kApp);
}

std::string FileConfig::getAppDataFilePathForBackup() {
    return getDataFilePathForBackup(kApp);
}

std::string FileConfig::getRaceChallengeFilePath() {
    return getDataFilePath(kRaceChallenge);
}

std::string FileConfig::getRaceChallengeFilePathBackup() {
    return getDataFilePathForBackup(kRaceChallenge);
}

std::string FileConfig::getLuckyCouponFilePath() {
    return getDataFilePath(kLuckyCoupon);
}

std::string FileConfig::getLuckyCouponFilePathForBackup() {
    return getDataFilePathForBackup(kLuckyCoupon);
}

std::string FileConfig::getHolidaySaleFilePath() {
    return getDataFilePath(kHolidaySale);
}

std::string FileConfig::getHolidaySaleFilePathForBackup() {
    return getDataFilePathForBackup(kHolidaySale);
}

std::string FileConfig::getPlayOnOfferFilePath() {
    return getDataFilePath(kPlayOnOffer);
}

std::string FileConfig::getPlayOnOfferFilePathForBackup() {
    return getDataFilePathForBackup(kPlayOnOffer);
}

}  // namespace plumvale
