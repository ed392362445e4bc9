#include "support/DamagedSave.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/DataManager.h"
#include "app/save/Commit.h"
#include "app/save/FileConfig.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

void damage(const std::string& path, const std::regex& pattern, const std::string& replacement) {
    const std::string json = savedJson(path);
    const std::string damaged = std::regex_replace(json, pattern, replacement, std::regex_constants::format_first_only);
    ASSERT_NE(damaged, json) << "nothing to damage in " << path;
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(damaged, path, kGameEncryptKey));
}

/// Opens the launch to a test's fixture.
class Relauncher : public GameTest {
public:
    using GameTest::relaunch;
};

}  // namespace

void settleSaves() {
    DataManager::saveDataManager();
    DataManager::unload();
    ReleasePool::drain();
    finishCommits();
}

SavedFiles::SavedFiles(std::vector<std::string> names) {
    settleSaves();
    for (const std::string& name : names) {
        for (const std::string& path :
             {FileConfig::getDataFilePath(name), FileConfig::getDataFilePathForBackup(name)}) {
            std::optional<Bytes> bytes = Files::readBytes(path);
            EXPECT_TRUE(bytes) << path;
            saved_.push_back({path, bytes.value_or(Bytes{})});
        }
    }
}

void SavedFiles::restore() const {
    settleSaves();
    for (const Saved& file : saved_) ASSERT_TRUE(Files::write(file.path, file.bytes)) << file.path;
}

std::string savedJson(const std::string& path) {
    bool read = false;
    std::string json = VTKeyedArchiver::unarchiveStringWithFile(path, kGameEncryptKey, &read);
    EXPECT_TRUE(read) << path;
    return json;
}

void relaunchWithDamagedSave(const std::string& name, const std::string& pattern, const std::string& replacement,
                             Backup backup) {
    settleSaves();
    const std::regex found(pattern);
    damage(FileConfig::getDataFilePath(name), found, replacement);
    if (backup == Backup::DamagedToo) damage(FileConfig::getDataFilePathForBackup(name), found, replacement);
    Relauncher::relaunch();
}

}  // namespace plumvale
