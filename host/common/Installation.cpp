#include "host/common/Installation.h"

#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "app/save/FileConfig.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "host/common/ErrorLog.h"

using namespace engine;
namespace fs = std::filesystem;

namespace host {
namespace {

/// The file whose lock keeps a second game from the folder. It holds nothing.
constexpr char kLockName[] = ".lock";
/// One that meets what stands in the lock's place and moves it aside, and one that makes the lock's file.
constexpr int kLockAttempts = 2;

/// Says why the game cannot start. False.
bool refuse(const std::string& reason, std::string* whyNot) {
    Log::error(reason);
    if (whyNot) *whyNot = reason;
    return false;
}

bool findPackage(std::string* whyNot) {
    std::error_code error;
    const fs::path package = fs::read_symlink("/proc/self/exe", error).parent_path() / "package";
    if (!fs::is_directory(package / "Config", error)) {
        return refuse("The game's package is missing from " + package.string() + "; scripts/play builds it", whyNot);
    }
    Files::setPackageRoot(package.string());
    return true;
}

/// The saves' folders, where they are there already, must take files as the data folder does: a player who may not
/// write them could save nothing, and would play on, crediting orders and wins in memory that no later launch finds.
bool canWriteTheSaves(const std::string& folder, std::string* whyNot) {
    for (const std::string& saves :
         {plumvale::FileConfig::getDataDirectory(), plumvale::FileConfig::getBackupDirectory()}) {
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(saves, error)) || access(saves.c_str(), W_OK | X_OK) == 0) continue;
        const std::string within = saves.substr(Files::writableFolder().size());
        return refuse("Cannot write to " + within + " in the data folder " + folder + ": " + std::strerror(errno),
                      whyNot);
    }
    return true;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::unique_ptr<Installation> Installation::open(std::string dataFolder, std::string* whyNot) {
    if (!findPackage(whyNot)) return nullptr;

    std::unique_ptr<Installation> installation(new Installation);
    std::error_code error;
    if (dataFolder.empty()) {
        dataFolder = fs::temp_directory_path(error) / "plumvale-XXXXXX";
        if (mkdtemp(dataFolder.data())) installation->temporaryFolder_ = dataFolder;
    }
    return installation->holdDataFolder(fs::absolute(dataFolder, error), whyNot) ? std::move(installation) : nullptr;
}

std::string Installation::defaultDataFolder() {
    const std::string dataHome = environment("XDG_DATA_HOME");
    return (dataHome.starts_with('/') ? dataHome : environment("HOME") + "/.local/share") + "/plumvale";
}

bool Installation::holdDataFolder(const std::string& folder, std::string* whyNot) {
    // A new one lasts through a power cut, as the saves in it do.
    Files::createFolder(folder);
    // Named from the folder already, so that what is moved aside from the lock's place is said as the saves' are, and
    // in the folder's log once the lock is held.
    Files::setWritableFolder(folder);
    ErrorLog::gather();
    if (!lockTheFolder(folder) || access(folder.c_str(), W_OK) != 0) {
        return refuse("Cannot write to the data folder " + folder + ": " + std::strerror(errno), whyNot);
    }
    // The system drops the lock however the process ends, so a crash never leaves the folder locked.
    if (flock(lockFile_->descriptor(), LOCK_EX | LOCK_NB) != 0) {
        return refuse("Another Plumvale is running with the data folder " + folder, whyNot);
    }
    if (!canWriteTheSaves(folder, whyNot)) return false;
    ErrorLog::keepIn(folder);
    return true;
}

bool Installation::lockTheFolder(const std::string& folder) {
    // What stood in the lock's place is moved aside by the first open, and the second makes the lock's own file.
    const std::string path = folder + "/" + kLockName;
    for (int attempt = 0; attempt < kLockAttempts && !(lockFile_ && lockFile_->isOpen()); ++attempt) {
        lockFile_.emplace(folder, path, OwnFile::Use::Rewrite);
    }
    return lockFile_->isOpen();
}

Installation::~Installation() {
    // The game has stopped its writers by now, or the process has ended under them: nothing writes into the folder
    // once another game may open it.
    ErrorLog::stop();
    lockFile_.reset();
    if (!temporaryFolder_.empty()) Files::removeFolder(temporaryFolder_);
}

}  // namespace host
