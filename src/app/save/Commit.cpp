#include "app/save/Commit.h"

#include <set>
#include <sstream>

#include "app/save/FileConfig.h"
#include "core/Prelude.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

/// The list's lines: a verb, and the file's name within "Data/".
constexpr std::string_view kReplace = "replace ";
constexpr std::string_view kRemove = "remove ";
/// What a thing that stood in the way of the saves is moved aside as: its name, and this.
constexpr std::string_view kAsideSuffix = ".aside";

/// A commit whose list could not be finished, which must be before another begins.
bool listLeft = false;

std::string draftOf(const std::string& path) {
    return path + Files::kDraftSuffix;
}

/// "Backup/userdatabk.bin" for the path of the user file's backup.
std::string nameOf(const std::string& path) {
    return path.substr(FileConfig::getDataDirectory().size());
}

/// The path of a name that the list gives, or nothing when the name is not one of the save files.
std::optional<std::string> pathOf(std::string_view name) {
    if (!FileConfig::isSaveFile(name)) return std::nullopt;
    return FileConfig::getDataDirectory() + std::string(name);
}

std::string listOf(const std::vector<FileChange>& changes) {
    std::string list;
    for (const FileChange& change : changes) {
        const std::string name = nameOf(change.path);
        // A launch would leave out its line, and a crash could leave this commit half made.
        if (!FileConfig::isSaveFile(name)) Log::error(name + " is not among the save files of FileConfig");
        list += change.contents ? kReplace : kRemove;
        list += name + '\n';
    }
    return list;
}

/// The changes that a list names. A line that does not read is left out: a list of ours was synced whole. So is one
/// that names what is not a save file, which no list of ours does.
std::vector<FileChange> changesIn(const std::string& list) {
    std::vector<FileChange> changes;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        const bool replaces = line.starts_with(kReplace);
        if (!replaces && !line.starts_with(kRemove)) continue;
        const std::optional<std::string> path =
            pathOf(std::string_view(line).substr((replaces ? kReplace : kRemove).size()));
        if (path) changes.push_back({*path, replaces ? std::optional<std::string>("") : std::nullopt});
    }
    return changes;
}

/// A draft that is gone has already been renamed.
bool putInPlace(const FileChange& change) {
    if (!change.contents) return Files::remove(change.path);
    const std::string draft = draftOf(change.path);
    return !Files::fileExists(draft) || Files::rename(draft, change.path);
}

bool syncFoldersOf(const std::vector<FileChange>& changes) {
    std::set<std::string> folders;
    for (const FileChange& change : changes) folders.insert(Files::folderOf(change.path));
    bool synced = true;
    for (const std::string& folder : folders) synced = Files::syncFolder(folder) && synced;
    return synced;
}

/// Past the commit point every change is made, even after one has failed.
bool finish(const std::vector<FileChange>& changes) {
    bool finished = true;
    for (const FileChange& change : changes) finished = putInPlace(change) && finished;
    finished = syncFoldersOf(changes) && finished;
    listLeft = !(finished && Files::remove(FileConfig::getCommitListPath()));
    return !listLeft;
}

/// False for a list that is there and was not finished, also one that does not read.
bool finishList() {
    const std::string path = FileConfig::getCommitListPath();
    if (Files::entryAt(path) == Files::Entry::None) return true;
    const std::optional<std::string> list = Files::readText(path, FileConfig::kMaxFileBytes);
    return list && finish(changesIn(*list));
}

/// Whether the game keeps a save file, the list or a draft of either under that name within "Data/".
bool isTheGames(const std::string& name) {
    const std::string list = nameOf(FileConfig::getCommitListPath());
    std::string_view file = name;
    if (file.ends_with(Files::kDraftSuffix)) file.remove_suffix(std::string_view(Files::kDraftSuffix).size());
    return file == list || FileConfig::isSaveFile(file);
}

std::string withoutSlash(std::string path) {
    if (path.ends_with('/')) path.pop_back();
    return path;
}

/// "Data/Backup" for the path of the backups' folder, as the log names it.
std::string shownName(const std::string& path) {
    return path.substr(Files::writableFolder().size());
}

/// Renames what is in the way to a name that the game ignores. What the game did not write is not its to delete.
void moveAside(const std::string& path) {
    std::string aside = path + std::string(kAsideSuffix);
    for (int number = 2; Files::entryAt(aside) != Files::Entry::None; ++number) {
        aside = path + std::string(kAsideSuffix) + std::to_string(number);
    }
    const std::string name = shownName(path);
    if (Files::rename(path, aside)) {
        Log::error("Moved " + name + " aside to " + shownName(aside) + ": it stood where the game saves");
    } else {
        Log::error(name + " stands where the game saves, and cannot be moved");
    }
}

/// A folder where a save file, a draft or the list belongs, or anything but a folder where the saves' folder or the
/// backups' belongs (a file, a pipe), would make every save that writes there fail.
void clearTheWay() {
    const std::vector<std::string> folders = {FileConfig::getDataDirectory(), FileConfig::getBackupDirectory()};
    for (const std::string& folder : folders) {
        const std::string path = withoutSlash(folder);
        if (Files::entryAt(path) != Files::Entry::None && !Files::folderExists(path)) moveAside(path);
    }
    for (const std::string& folder : folders) {
        for (const std::string& entry : Files::list(folder)) {
            const std::string path = withoutSlash(entry);
            const Files::Entry kind = Files::entryAt(path);
            const bool inTheWay = kind != Files::Entry::File && kind != Files::Entry::Link;
            if (inTheWay && isTheGames(nameOf(path))) moveAside(path);
        }
    }
}

/// Drafts of the game's own files alone: what else a folder holds, if a link leads it elsewhere, is not the game's.
void removeStrayDrafts() {
    for (const std::string& folder : {FileConfig::getDataDirectory(), FileConfig::getBackupDirectory()}) {
        for (const std::string& path : Files::list(folder)) {
            const std::string name = nameOf(path);
            if (name.ends_with(Files::kDraftSuffix) && isTheGames(name)) Files::remove(path);
        }
    }
}

void removeDrafts(const std::vector<FileChange>& changes) {
    for (const FileChange& change : changes) {
        if (change.contents) Files::remove(draftOf(change.path));
    }
}

bool commitOne(const FileChange& change) {
    return change.contents ? Files::write(change.path, *change.contents) : Files::remove(change.path);
}

bool writeDrafts(const std::vector<FileChange>& changes) {
    for (const FileChange& change : changes) {
        if (change.contents && !Files::writeDraft(draftOf(change.path), *change.contents)) return false;
    }
    return true;
}

/// The commit point: once the list is in place, the changes are made.
bool putListInPlace(const std::vector<FileChange>& changes) {
    const std::string list = FileConfig::getCommitListPath();
    if (Files::writeDraft(draftOf(list), listOf(changes)) && Files::rename(draftOf(list), list)) {
        // Before any draft takes its file's place, the list has to last.
        Files::syncFolder(Files::folderOf(list));
        return true;
    }
    Files::remove(draftOf(list));
    return false;
}

}  // namespace

bool commitChanges(const std::vector<FileChange>& changes) {
    if (listLeft && !finishList()) return false;
    if (changes.size() <= 1) return changes.empty() || commitOne(changes.front());
    if (!writeDrafts(changes) || !putListInPlace(changes)) {
        removeDrafts(changes);
        return false;
    }
    if (finish(changes)) return true;
    Log::error("A save was left half made; the next one finishes it");
    return false;
}

void finishCommits() {
    clearTheWay();
    // What cannot be done now would stop every later save.
    if (!finishList()) {
        Log::error("Dropped a save that a crash had left half made, and that cannot be finished");
        Files::remove(FileConfig::getCommitListPath());
        listLeft = false;
    }
    removeStrayDrafts();
}

}  // namespace plumvale
