#include "app/save/Commit.h"

#include <algorithm>
#include <set>

#include "app/save/CommitList.h"
#include "app/save/FileConfig.h"
#include "core/Prelude.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

/// What a thing that stood in the way of the saves is moved aside as: its name, and this.
constexpr std::string_view kAsideSuffix = ".aside";

/// A commit whose list could not be finished, which must be before another begins.
bool listLeft = false;
/// The changes of the last commit, renamed into place since their folders were last synced: a power cut may still undo
/// those renames, so the list in place names them until the next commit's sync of their folders makes them last.
std::vector<ListedChange> unsynced;

std::string draftOf(const std::string& path) {
    return path + Files::kDraftSuffix;
}

/// "Backup/userdatabk.bin" for the path of the user file's backup.
std::string nameOf(const std::string& path) {
    return path.substr(FileConfig::getDataDirectory().size());
}

/// A draft that is gone has already been renamed.
bool putInPlace(const FileChange& change) {
    if (!change.contents) return Files::remove(change.path);
    const std::string draft = draftOf(change.path);
    return !Files::fileExists(draft) || Files::rename(draft, change.path);
}

bool putAllInPlace(const std::vector<FileChange>& changes) {
    bool inPlace = true;
    for (const FileChange& change : changes) inPlace = putInPlace(change) && inPlace;
    return inPlace;
}

/// What a list left names: a draft that is gone has already been renamed, and one that holds other bytes is the next
/// commit's, which did not reach its commit point.
bool finishChange(const ListedChange& change) {
    if (!change.replaces) return Files::remove(change.path);
    const std::string draft = draftOf(change.path);
    if (!Files::fileExists(draft)) return true;
    const std::optional<std::string> bytes = Files::readText(draft, FileConfig::kMaxFileBytes);
    if (!bytes || !isListedAs(change, *bytes)) return true;
    return Files::rename(draft, change.path);
}

std::set<std::string> foldersOf(const std::vector<ListedChange>& changes) {
    std::set<std::string> folders;
    for (const ListedChange& change : changes) folders.insert(Files::folderOf(change.path));
    return folders;
}

/// The folders that could not be synced.
std::set<std::string> sync(const std::set<std::string>& folders) {
    std::set<std::string> failed;
    for (const std::string& folder : folders) {
        if (!Files::syncFolder(folder)) failed.insert(folder);
    }
    return failed;
}

/// Past the commit point every change is made, even after one has failed; then the folders are synced and the list
/// goes, so that nothing is left to finish.
bool finish(const std::vector<ListedChange>& changes) {
    bool finished = true;
    for (const ListedChange& change : changes) finished = finishChange(change) && finished;
    finished = finished && sync(foldersOf(changes)).empty();
    listLeft = !(finished && Files::remove(FileConfig::getCommitListPath()));
    if (!listLeft) unsynced.clear();
    return !listLeft;
}

/// False for a list that is there and was not finished, also one that does not read.
bool finishList() {
    const std::string path = FileConfig::getCommitListPath();
    if (Files::entryAt(path) == Files::Entry::None) return true;
    const std::optional<std::string> list = Files::readText(path, FileConfig::kMaxFileBytes);
    return list && finish(listedIn(*list));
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

std::vector<ListedChange> listed(const std::vector<FileChange>& changes) {
    std::vector<ListedChange> lines;
    for (const FileChange& change : changes) lines.push_back(listed(change));
    return lines;
}

/// The commit point: once the list is in place, the changes are made. Its folder's sync makes the list last before any
/// draft takes its file's name, and with it the renames of the commit before in that folder; the other folders of
/// those renames are synced beside it. The list names them too, in case a power cut takes a rename and leaves the list.
bool putListInPlace(const std::vector<ListedChange>& changes) {
    const std::string list = FileConfig::getCommitListPath();
    if (!Files::writeDraft(draftOf(list), listText(joined(unsynced, changes))) || !Files::rename(draftOf(list), list)) {
        Files::remove(draftOf(list));
        return false;
    }
    std::set<std::string> folders = foldersOf(unsynced);
    folders.insert(Files::folderOf(list));
    const std::set<std::string> failed = sync(folders);
    // What a folder that failed to sync holds is named again by the next list.
    std::erase_if(unsynced, [&](const ListedChange& change) { return !failed.contains(Files::folderOf(change.path)); });
    return true;
}

}  // namespace

bool commitChanges(const std::vector<FileChange>& changes) {
    if (listLeft && !finishList()) return false;
    if (changes.empty()) return true;
    // While a list stands, each commit goes through the next: a change made alone could be undone by its lines.
    if (changes.size() == 1 && unsynced.empty()) return commitOne(changes.front());
    const std::vector<ListedChange> lines = listed(changes);
    if (!writeDrafts(changes) || !putListInPlace(lines)) {
        removeDrafts(changes);
        return false;
    }
    if (putAllInPlace(changes)) {
        unsynced = joined(unsynced, lines);
        return true;
    }
    listLeft = true;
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
