#include "app/save/FileConfig.h"

#include "engine/system/Files.h"

namespace plumvale {
namespace {

constexpr char kUser[] = "userdata";
constexpr char kApp[] = "appdata";
constexpr char kRaceChallenge[] = "racechallenge";
constexpr char kLuckyCoupon[] = "luckycoupondata";
constexpr char kHolidaySale[] = "holidaysaledata";
constexpr char kPlayOnOffer[] = "playonofferdata";

}  // namespace

std::string FileConfig::getDataDirectory() {
    return engine::Files::writableFolder() + "Data/";
}

std::string FileConfig::getBackupDirectory() {
    return getDataDirectory() + "Backup/";
}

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
