#include "engine/system/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/system/FileFaults.h"
#include "engine/system/OwnFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Where a name was found, and what stands there, links followed.
struct Found {
    std::string path;
    mode_t mode = 0;
};

struct Folders {
    std::mutex mutex;
    std::string packageRoot;
    std::vector<std::string> searchPaths;
    /// Where the package's names were found. The package does not change while the game runs, and sounds, sheets and
    /// fonts look their files up many times a frame; a name that was not found is looked for again.
    std::unordered_map<std::string, Found> foundInPackage;
    /// Folders made whose holder did not sync: they may not last yet.
    std::set<std::string> unsettled;
};

Folders& folders() {
    // Never destroyed: a worker may still load while the process exits.
    static auto* instance = new Folders;
    return *instance;
}

/// A sync of an open file or folder, counted as the faults count it.
bool syncOpen(int descriptor, FileFaults::Sync kind) {
    if (descriptor < 0) return false;
    FileFaults::willSync(kind);
    return (kind == FileFaults::Sync::DataOnly ? fdatasync(descriptor) : fsync(descriptor)) == 0;
}

/// An open file or folder of the package, or a folder to sync.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

fs::file_status statusOf(const std::string& path) {
    std::error_code ignored;
    return fs::status(path, ignored);
}

std::optional<Found> lookAt(std::string path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Found{std::move(path), status.st_mode};
}

std::optional<Found> searchPackage(std::string_view name) {
    const std::string root = Files::packageRoot();
    for (const std::string& folder : Files::searchPaths()) {
        if (auto found = lookAt((Files::isAbsolute(folder) ? folder : root + folder) + std::string(name))) return found;
    }
    return lookAt(root + std::string(name));
}

std::optional<Found> locate(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (Files::isAbsolute(name)) return lookAt(std::string(name));
    const std::string key(name);
    {
        std::lock_guard lock(folders().mutex);
        const auto known = folders().foundInPackage.find(key);
        if (known != folders().foundInPackage.end()) return known->second;
    }
    std::optional<Found> found = searchPackage(name);
    if (found) {
        std::lock_guard lock(folders().mutex);
        folders().foundInPackage.emplace(key, *found);
    }
    return found;
}

template <class Buffer>
std::optional<Buffer> readFile(std::string_view name, std::size_t maxBytes) {
    if (Files::isInWritableFolder(name)) {
        return readWhole<Buffer>(OwnFile(name, OwnFile::Use::Read).descriptor(), maxBytes);
    }
    // Nor does a FIFO in the package hold the game.
    return readWhole<Buffer>(Descriptor(Files::resolve(name), O_RDONLY | O_NONBLOCK).descriptor(), maxBytes);
}

bool writeAll(const OwnFile& draft, const std::string& path, std::string_view data, bool madeTheFile) {
    switch (FileFaults::takeWrite(path, madeTheFile)) {
        case FileFaults::Verdict::Proceed: return draft.write(data);
        case FileFaults::Verdict::Fail: return false;
        case FileFaults::Verdict::Die:
            std::ignore = draft.write(data.substr(0, data.size() / 2)) &&
                          syncOpen(draft.descriptor(), FileFaults::Sync::DataOnly);
            FileFaults::die();
    }
    return false;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code renameFile(const std::string& fromPath, const std::string& toPath) {
    // A rename would drop what stands at the target unread, or fail on a folder there.
    if (Files::isInWritableFolder(toPath)) OwnFile::clearTheWay(toPath);
    if (!FileFaults::allows(FileFaults::Change::Rename, toPath, fromPath) ||
        ::rename(fromPath.c_str(), toPath.c_str()) != 0) {
        return lastError();
    }
    return {};
}

std::error_code syncFolderAt(const std::string& folder) {
    // The new names in it last only once it is on disk too. Not every file system can promise that.
    if (FileFaults::allows(FileFaults::Change::Sync, folder) &&
        syncOpen(Descriptor(folder, O_RDONLY | O_DIRECTORY).descriptor(), FileFaults::Sync::Whole)) {
        return {};
    }
    return lastError();
}

/// Each path's draft has one name, so that crashes do not litter the folder: one writer at a time may use it. Writers
/// of other files go on meanwhile.
class DraftName {
public:
    explicit DraftName(std::string path) : path_(std::move(path)) {
        std::unique_lock lock(names().mutex);
        names().freed.wait(lock, [&] { return !names().inUse.contains(path_); });
        names().inUse.insert(path_);
    }
    DraftName(const DraftName&) = delete;
    DraftName& operator=(const DraftName&) = delete;
    ~DraftName() {
        {
            std::lock_guard lock(names().mutex);
            names().inUse.erase(path_);
        }
        names().freed.notify_all();
    }

private:
    struct Names {
        std::mutex mutex;
        std::condition_variable freed;
        std::set<std::string> inUse;
    };
    static Names& names() {
        // Never destroyed: a worker may still write while the process exits.
        static auto* instance = new Names;
        return *instance;
    }

    std::string path_;
};

std::error_code writeSynced(const std::string& path, std::string_view data) {
    // Whatever else stands in a draft's place goes aside: a link would have the write land wherever it leads, a FIFO
    // would hold it, and a hard link's other name would be emptied with it.
    errno = 0;
    const OwnFile file(path, OwnFile::Use::Rewrite);
    // A draft needs its bytes and its size to last before its rename, not its times; the name that it takes lasts by
    // its folder's sync.
    if (!file.isOpen() || !writeAll(file, path, data, file.made()) ||
        !syncOpen(file.descriptor(), FileFaults::Sync::DataOnly)) {
        return errno != 0 ? lastError() : std::make_error_code(std::errc::io_error);
    }
    return {};
}

std::error_code replaceFile(const std::string& path, std::string_view data) {
    const std::string draftPath = path + Files::kDraftSuffix;
    const DraftName draft(draftPath);
    std::error_code error = writeSynced(draftPath, data);
    if (!error) error = renameFile(draftPath, path);
    if (error) {
        unlink(draftPath.c_str());
        return error;
    }
    // Until then a power cut may take the rename back: the file is not yet written.
    return syncFolderAt(Files::folderOf(path));
}

void logFailure(std::string_view what, std::string_view path, const std::error_code& error) {
    if (error) Log::error("cannot " + std::string(what) + " " + std::string(path) + ": " + error.message());
}

/// The folder that holds the path's last name, as a sync takes it.
std::string holderOf(const std::string& path) {
    const std::string holder = Files::folderOf(path);
    return holder.empty() ? "./" : holder;
}

/// The folders of the path that are missing, the outermost first.
std::vector<std::string> missingFolders(std::string path) {
    std::vector<std::string> missing;
    while (!path.empty() && path != "/" && Files::entryAt(path) == Files::Entry::None) {
        missing.insert(missing.begin(), path);
        path = Files::withoutSlash(Files::folderOf(path));
    }
    return missing;
}

/// Folders made and not yet settled: one is until the folder that holds it is synced.
void markUnsettled(const std::string& folder, bool unsettled) {
    std::lock_guard lock(folders().mutex);
    if (unsettled) {
        folders().unsettled.insert(folder);
    } else {
        folders().unsettled.erase(folder);
    }
}

/// The path and the folders on the way to it that are not yet settled, the outermost first.
std::vector<std::string> unsettledOn(const std::string& path) {
    std::lock_guard lock(folders().mutex);
    std::vector<std::string> found;
    for (const std::string& folder : folders().unsettled) {
        if (path == folder || path.starts_with(folder + '/')) found.push_back(folder);
    }
    return found;
}

/// A new folder is there for good only once the folder that holds it is synced. One whose holder did not sync is
/// synced again by the next call that needs it.
std::error_code makeFolders(const std::string& path) {
    if (Files::isInWritableFolder(path)) OwnFile::clearTheWayToFolder(path);
    for (const std::string& folder : missingFolders(path)) {
        if (!FileFaults::allows(FileFaults::Change::MakeFolder, Files::withSlash(folder))) return lastError();
        if (::mkdir(folder.c_str(), 0777) == 0) {
            markUnsettled(folder, true);
        } else if (errno != EEXIST) {
            return lastError();
        }
    }
    if (!Files::folderExists(path)) return std::make_error_code(std::errc::not_a_directory);
    std::error_code error;
    for (const std::string& folder : unsettledOn(path)) {
        const std::error_code failed = syncFolderAt(holderOf(folder));
        logFailure("sync", holderOf(folder), failed);
        markUnsettled(folder, static_cast<bool>(failed));
        if (failed) error = failed;
    }
    return error;
}

}  // namespace

void Files::setPackageRoot(std::string_view folder) {
    std::lock_guard lock(folders().mutex);
    folders().packageRoot = absoluteFolder(folder);
    folders().foundInPackage.clear();
}

std::string Files::packageRoot() {
    std::lock_guard lock(folders().mutex);
    return folders().packageRoot;
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    for (std::string& path : paths) path = Files::withSlash(path);
    std::lock_guard lock(folders().mutex);
    folders().searchPaths = std::move(paths);
    folders().foundInPackage.clear();
}

std::vector<std::string> Files::searchPaths() {
    std::lock_guard lock(folders().mutex);
    return folders().searchPaths;
}

std::string Files::resolve(std::string_view name) {
    std::optional<Found> found = locate(name);
    return found ? std::move(found->path) : std::string();
}

bool Files::fileExists(std::string_view name) {
    const std::optional<Found> found = locate(name);
    return found && S_ISREG(found->mode);
}

bool Files::folderExists(std::string_view name) {
    const std::optional<Found> found = locate(name);
    return found && S_ISDIR(found->mode);
}

std::optional<std::string> Files::readText(std::string_view name, std::size_t maxBytes) {
    return readFile<std::string>(name, maxBytes);
}

std::optional<Bytes> Files::readBytes(std::string_view name) {
    return readFile<Bytes>(name, std::numeric_limits<std::size_t>::max());
}

std::vector<std::string> Files::list(std::string_view folderName) {
    std::vector<std::string> paths;
    const std::string folder = resolve(folderName);
    // A link in the way would list another's folder, whose files the game would then take for its own.
    if (isInWritableFolder(folder)) OwnFile::clearTheWayToFolder(folder);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        paths.push_back(fs::is_directory(statusOf(entry->path())) ? withSlash(entry->path()) : entry->path().string());
    }
    std::ranges::sort(paths);
    return paths;
}

bool Files::write(std::string_view path, std::string_view text) {
    const std::error_code error = replaceFile(std::string(path), text);
    logFailure("write", path, error);
    return !error;
}

bool Files::write(std::string_view path, std::span<const std::uint8_t> bytes) {
    return write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::copy(std::string_view sourceName, std::string_view targetPath) {
    const auto contents = readText(sourceName);
    return contents && write(targetPath, *contents);
}

bool Files::writeDraft(std::string_view path, std::string_view data) {
    const std::error_code error = writeSynced(std::string(path), data);
    logFailure("write", path, error);
    return !error;
}

bool Files::syncFolder(std::string_view path) {
    const std::error_code error = syncFolderAt(std::string(path.empty() ? "." : path));
    logFailure("sync", path, error);
    return !error;
}

bool Files::rename(std::string_view fromPath, std::string_view toPath) {
    const std::error_code error = renameFile(std::string(fromPath), std::string(toPath));
    logFailure("rename " + std::string(fromPath) + " to", toPath, error);
    return !error;
}

bool Files::remove(std::string_view path) {
    const std::string target(path);
    // The removal lands in the game's own folder, never in one that a link in the way leads to, and takes only a file
    // of the game's own: what else stands there is not the game's to delete.
    if (isInWritableFolder(target)) OwnFile::clearTheWay(target);
    if (entryAt(target) == Entry::None) return true;
    if ((FileFaults::allows(FileFaults::Change::Remove, target) && unlink(target.c_str()) == 0) || errno == ENOENT) {
        return true;
    }
    logFailure("remove", path, lastError());
    return false;
}

bool Files::createFolder(std::string_view path) {
    return !makeFolders(withoutSlash(std::string(path)));
}

bool Files::removeFolder(std::string_view path) {
    // Without its closing slash a link at the path is itself removed, and never what it leads to: a link in the
    // writable folder goes aside, as it does on the way to a file.
    const std::string folder = withoutSlash(std::string(path));
    if (isInWritableFolder(folder)) OwnFile::clearTheWayToFolder(folder);
    std::error_code error;
    fs::remove_all(folder, error);
    return !error;
}

std::string Files::extension(std::string_view path) {
    const std::size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.') return {};
    std::string extension(path.substr(dot));
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

}  // namespace engine
