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
constexpr std::string_view kBackupFolder = "Backup/";

/// A commit whose list could not be finished, which must be before another begins.
bool listLeft = false;

std::string draftOf(const std::string& path) {
    return path + Files::kDraftSuffix;
}

/// "Backup/userdatabk.bin" for the path of the user file's backup.
std::string nameOf(const std::string& path) {
    return path.substr(FileConfig::getDataDirectory().size());
}

/// The path of a name that the list gives, or nothing when the name leads anywhere but to a file of the two folders.
std::optional<std::string> pathOf(std::string_view name) {
    std::string_view file = name;
    if (file.starts_with(kBackupFolder)) file.remove_prefix(kBackupFolder.size());
    const bool isPlainFile = !file.empty() && file != "." && file != ".." && file.find('/') == std::string_view::npos;
    if (!isPlainFile) return std::nullopt;
    return FileConfig::getDataDirectory() + std::string(name);
}

std::string listOf(const std::vector<FileChange>& changes) {
    std::string list;
    for (const FileChange& change : changes) {
        list += change.contents ? kReplace : kRemove;
        list += nameOf(change.path) + '\n';
    }
    return list;
}

/// The changes that a list names. A line that does not read is left out: the list is ours, and was synced whole.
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
    if (listLeft) Log::error("A save was left half made; the next one finishes it");
    return !listLeft;
}

bool finishList() {
    const std::optional<std::string> list = Files::readText(FileConfig::getCommitListPath());
    return !list || finish(changesIn(*list));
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
    return finish(changes);
}

void finishCommits() {
    // A list that cannot be finished still needs its drafts.
    if (!finishList()) return;
    for (const std::string& folder : {FileConfig::getDataDirectory(), FileConfig::getBackupDirectory()}) {
        for (const std::string& path : Files::list(folder)) {
            if (path.ends_with(Files::kDraftSuffix)) Files::remove(path);
        }
    }
}

}  // namespace plumvale
