/*
 * Rewrites encrypted save files on disk and relaunches the game so that it meets the changed
 * content. The public helpers that change or copy files call `settleSaves` first, because a commit
 * still under way could overwrite the change or make the copy stale. `SavedFiles` keeps raw bytes,
 * so putting them back needs no decoding.
 */
#include "support/DamagedSave.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/DataManager.h"
#include "app/save/Commit.h"
#include "app/save/FileConfig.h"
#include "core/BuildSettings.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/json/VTJson.h"
#include "support/GameTest.h"

namespace plumvale {
namespace {

// Only the first match is replaced, and the replacement may refer to groups of the pattern, as
// `$1`.
void damage(const std::string& path, const std::regex& pattern, const std::string& replacement) {
    const std::string json = savedJson(path);
    const std::string damaged = std::regex_replace(json, pattern, replacement, std::regex_constants::format_first_only);
    // Unchanged text means that the pattern missed, or that the replacement equals what was there;
    // the test would then prove nothing.
    ASSERT_NE(damaged, json) << "nothing to damage in " << path;
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(damaged, path, kGameEncryptKey));
}

/// A record's values, or the container itself.
Object* valuesOf(Object* container) {
    // A dictionary with "VTVK" gives the object under that key; an array, or a dictionary without
    // it, gives itself.
    auto* record = dynamic_cast<VTDictionary*>(container);
    Object* values = record ? record->at("VTVK") : nullptr;
    return values ? values : container;
}

// Follows all keys but the last, then sets the last in the object reached. With {"items", "2",
// "count"} it enters "items", takes element 2 and replaces its "count".
void putSaved(const std::string& path, const std::vector<std::string>& keys, const std::string& saved) {
    std::string json = saved;
    if (!keys.empty()) {
        VTDictionary* root = VTJson::parseJson(savedJson(path))->dictionaryValue();
        Object* holder = root;
        for (std::size_t step = 0; step + 1 < keys.size(); ++step) {
            holder = valuesOf(holder);
            auto* array = dynamic_cast<VTArray*>(holder);
            holder = array ? array->at(std::stoi(keys[step])) : static_cast<VTDictionary*>(holder)->at(keys[step]);
            ASSERT_TRUE(holder) << path << " holds no " << keys[step];
        }
        auto* values = dynamic_cast<VTDictionary*>(valuesOf(holder));
        ASSERT_TRUE(values) << path << ": no object holds " << keys.back();
        // A number that the file cannot hold elsewhere marks the place, as a text that JSON need not allow.
        constexpr std::int64_t kPlaceholder = 987'654'321'000;
        values->setValueForKey(kPlaceholder, keys.back());
        json = VTJson::writeJson(root)->getString();
        const std::string mark = std::to_string(kPlaceholder);
        // The swap is done in the finished text, so `saved` goes in unparsed: {"coins":
        // 987654321000} with `1e999` becomes {"coins": 1e999}.
        json.replace(json.find(mark), mark.size(), saved);
    }
    ASSERT_TRUE(VTKeyedArchiver::archiveStringToFile(json, path, kGameEncryptKey));
}

/// Opens the launch to a test's fixture.
class Relauncher : public GameTest {
public:
    using GameTest::relaunch;
};

}  // namespace

// The commits are awaited last, since the steps before may still start some.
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
            // A missing file fails the test but is kept as empty bytes, so the list stays
            // complete.
            EXPECT_TRUE(bytes) << path;
            saved_.push_back({path, bytes.value_or(Bytes{})});
        }
    }
}

void SavedFiles::restore() const {
    settleSaves();
    for (const Saved& file : saved_) {
        // A file that has vanished reads as no value, which differs from the kept bytes, so it is
        // written again.
        if (Files::readBytes(file.path) == file.bytes) continue;
        ASSERT_TRUE(Files::write(file.path, file.bytes)) << file.path;
    }
}

std::string savedJson(const std::string& path) {
    bool read = false;
    std::string json = VTKeyedArchiver::unarchiveStringWithFile(path, kGameEncryptKey, &read);
    // The flag tells a failed read from a file that holds an empty text.
    EXPECT_TRUE(read) << path;
    return json;
}

void relaunchWithSavedValue(const std::string& name, const std::vector<std::string>& keys, const std::string& saved,
                            Backup backup) {
    settleSaves();
    putSaved(FileConfig::getDataFilePath(name), keys, saved);
    if (backup == Backup::DamagedToo) putSaved(FileConfig::getDataFilePathForBackup(name), keys, saved);
    Relauncher::relaunch();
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
