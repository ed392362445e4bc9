#include "app/save/Commit.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "app/save/CommitList.h"
#include "app/save/FileConfig.h"
#include "app/save/SaveFile.h"
#include "core/Prelude.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/system/OwnFile.h"

namespace plumvale {
namespace {

// A lone change is written as the file layer writes any file, under the first of the drafts' names.
static_assert(kDraftSuffixes[0] == Files::kDraftSuffix);

/// A commit whose list could not be finished, which must be before another begins.
bool listLeft = false;
/// The changes of the last commit, renamed into place since their folders were last synced: a power cut may still undo
/// those renames, so the list in place names them until the next commit's sync of their folders makes them last.
std::vector<ListedChange> unsynced;

/// "Backup/userdatabk.bin" for the path of the user file's backup.
std::string nameOf(const std::string& path) {
    return path.substr(FileConfig::getDataDirectory().size());
}

/// A listed draft that is gone, or that holds other bytes than those listed, must have been renamed already: the file
/// must then hold the listed change. Where it does not, a power cut has torn the listed commit: it took the draft that
/// its folder's sync had not yet made last, or the file's rename, under a later commit's draft of the same name that
/// did not reach its commit point (as the lists of older builds, whose drafts had one name, can leave).
void expectInPlace(const ListedChange& change) {
    const std::optional<std::string> bytes = Files::readText(change.path, FileConfig::kMaxFileBytes);
    if (change.fingerprint && (!bytes || !isListedAs(change, *bytes))) {
        Log::error("A save was torn: " + nameOf(change.path) + " lacks the change that its commit made");
    }
}

/// This commit's own: its draft was written a moment ago.
bool putInPlace(const ListedChange& change) {
    if (!change.replaces) return Files::remove(change.path);
    if (Files::fileExists(change.draft)) return Files::rename(change.draft, change.path);
    expectInPlace(change);
    return true;
}

bool putAllInPlace(const std::vector<ListedChange>& changes) {
    bool inPlace = true;
    for (const ListedChange& change : changes) inPlace = putInPlace(change) && inPlace;
    return inPlace;
}

/// What a list left names, whose drafts may be a later commit's.
bool finishChange(const ListedChange& change) {
    if (!change.replaces) return Files::remove(change.path);
    const std::optional<std::string> bytes = Files::readText(change.draft, FileConfig::kMaxFileBytes);
    if (bytes && isListedAs(change, *bytes)) return Files::rename(change.draft, change.path);
    expectInPlace(change);
    return true;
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

/// Makes the list's removal last: a list that a power cut brought back would make its removals again, over files that
/// later commits wrote.
bool removeList() {
    const std::string list = FileConfig::getCommitListPath();
    return Files::remove(list) && Files::syncFolder(Files::folderOf(list));
}

/// Past the commit point every change is made, even after one has failed; then the folders are synced and the list
/// goes, so that nothing is left to finish.
bool finish(const std::vector<ListedChange>& changes) {
    bool finished = true;
    for (const ListedChange& change : changes) finished = finishChange(change) && finished;
    finished = finished && sync(foldersOf(changes)).empty();
    listLeft = !(finished && removeList());
    if (!listLeft) unsynced.clear();
    return !listLeft;
}

enum class Left {
    Nothing,
    /// A list stands that could not be finished now: its drafts stay, for a later try.
    Unfinished,
    /// A list stands that does not read, as none of ours does.
    Unreadable,
};

Left finishList() {
    const std::string path = FileConfig::getCommitListPath();
    // A list whose removal was not synced may still come back.
    if (Files::entryAt(path) == Files::Entry::None) return !listLeft || removeList() ? Left::Nothing : Left::Unfinished;
    const std::optional<std::string> list = Files::readText(path, FileConfig::kMaxFileBytes);
    if (!list) return Left::Unreadable;
    int unread = 0;
    const std::vector<ListedChange> changes = listedIn(*list, &unread);
    if (unread > 0) Log::error(path + ": " + std::to_string(unread) + " of its lines do not read; left out");
    return finish(changes) ? Left::Nothing : Left::Unfinished;
}

/// The drafts that the list in place names: those of a commit that could not be finished yet.
std::set<std::string> draftsOfTheList() {
    std::set<std::string> drafts;
    const std::optional<std::string> list = Files::readText(FileConfig::getCommitListPath(), FileConfig::kMaxFileBytes);
    for (const ListedChange& change : listedIn(list.value_or(""))) {
        if (change.replaces) drafts.insert(change.draft);
    }
    return drafts;
}

bool isTheListsDraft(const std::string& name) {
    return name == nameOf(FileConfig::getCommitListPath()) + Files::kDraftSuffix;
}

/// Whether the game keeps a save file, the list or a draft of either under that name within "Data/".
bool isTheGames(const std::string& name) {
    return name == nameOf(FileConfig::getCommitListPath()) || isTheListsDraft(name) || FileConfig::isSaveFile(name) ||
           isDraftOfASaveFile(name);
}

std::string withoutSlash(std::string path) {
    if (path.ends_with('/')) path.pop_back();
    return path;
}

/// What stands where a folder of the saves belongs, as the log says it.
std::string whatStandsFor(Files::Entry kind) {
    switch (kind) {
        case Files::Entry::File: return "a file";
        case Files::Entry::Link: return "a link";
        default: return "something that is no folder";
    }
}

/// A folder where a save file, a draft or the list belongs, anything but a plain file of the game's own there (a link,
/// a pipe, a file that another name shares), or anything but a folder where the saves' folder or the backups' belongs,
/// would make every save that writes there fail, or have the game read or write another's file.
void clearTheWay() {
    const std::vector<std::string> folders = {FileConfig::getDataDirectory(), FileConfig::getBackupDirectory()};
    // What the player loses with each folder, so that the line says what becomes of the game.
    const std::vector<std::string> losses = {"the progress begins anew", "the backups begin anew"};
    for (std::size_t each = 0; each < folders.size(); ++each) {
        const std::string path = withoutSlash(folders[each]);
        const Files::Entry kind = Files::entryAt(path);
        if (kind != Files::Entry::None && kind != Files::Entry::Folder) {
            OwnFile::moveAside(path, whatStandsFor(kind) + " stood where the game saves; " + losses[each]);
        }
    }
    for (const std::string& folder : folders) {
        for (const std::string& entry : Files::list(folder)) {
            const std::string path = withoutSlash(entry);
            if (isTheGames(nameOf(path))) OwnFile::clearTheWay(path);
        }
    }
}

/// Drafts of the game's own files alone: what else a folder holds, if a link leads it elsewhere, is not the game's.
/// Those that `kept` names stay.
void removeStrayDrafts(const std::set<std::string>& kept) {
    for (const std::string& folder : {FileConfig::getDataDirectory(), FileConfig::getBackupDirectory()}) {
        for (const std::string& path : Files::list(folder)) {
            const std::string name = nameOf(path);
            const bool isADraft = isTheListsDraft(name) || isDraftOfASaveFile(name);
            if (isADraft && !kept.contains(path)) Files::remove(path);
        }
    }
}

void removeDrafts(const std::vector<ListedChange>& changes) {
    for (const ListedChange& change : changes) {
        if (change.replaces) Files::remove(change.draft);
    }
}

bool commitOne(const FileChange& change) {
    return change.contents ? Files::write(change.path, *change.contents) : Files::remove(change.path);
}

bool writeDrafts(const std::vector<FileChange>& changes, const std::vector<ListedChange>& lines) {
    for (std::size_t each = 0; each < changes.size(); ++each) {
        if (changes[each].contents && !Files::writeDraft(lines[each].draft, *changes[each].contents)) return false;
    }
    return true;
}

/// Each draft under the name that the last commit's draft of its file did not take.
std::vector<ListedChange> listed(const std::vector<FileChange>& changes) {
    std::vector<ListedChange> lines;
    for (const FileChange& change : changes) {
        const auto earlier = std::ranges::find(unsynced, change.path, &ListedChange::path);
        const bool tookTheFirst = earlier != unsynced.end() && earlier->draft == listed(change, 0).draft;
        lines.push_back(listed(change, tookTheFirst ? 1 : 0));
    }
    return lines;
}

enum class Placed {
    No,
    Yes,
    /// The list is renamed into place, but its folder did not sync: it may or may not last.
    Unsure,
};

/// The folders whose new names must last before the list does: those of the drafts, which a list that lasted without
/// them would have the launch take for renamed, and those of the renames of the commit before. The list's own is among
/// them: a folder's sync makes its new names last all at once, but nothing keeps them in order before it, so the
/// list's rename could last where a draft beside it did not.
std::set<std::string> foldersBeforeTheList(const std::vector<ListedChange>& changes) {
    std::set<std::string> folders = foldersOf(unsynced);
    for (const ListedChange& change : changes) {
        if (change.replaces) folders.insert(Files::folderOf(change.draft));
    }
    return folders;
}

/// The commit point: once the list is in place, the changes are made. Its folder's sync makes the list last before any
/// draft takes its file's name. The list names the renames of the commit before too, which the syncs before it made
/// last: a launch that finds one of them undone puts it in place again.
Placed putListInPlace(const std::vector<ListedChange>& changes) {
    const std::string list = FileConfig::getCommitListPath();
    const std::string draft = list + Files::kDraftSuffix;
    if (!sync(foldersBeforeTheList(changes)).empty() ||
        !Files::writeDraft(draft, listText(joined(unsynced, changes))) || !Files::rename(draft, list)) {
        Files::remove(draft);
        return Placed::No;
    }
    if (!Files::syncFolder(Files::folderOf(list))) return Placed::Unsure;
    unsynced.clear();
    return Placed::Yes;
}

/// A list that is there but does not read would stop every later save.
void dropUnreadableList() {
    Log::error("Dropped a save that a crash had left half made: its list does not read");
    Files::remove(FileConfig::getCommitListPath());
    listLeft = false;
}

}  // namespace

bool commitChanges(const std::vector<FileChange>& changes) {
    if (listLeft) {
        const Left left = finishList();
        if (left == Left::Unreadable) dropUnreadableList();
        if (left == Left::Unfinished) return false;
    }
    if (changes.empty()) return true;
    // While a list stands, each commit goes through the next: a change made alone could be undone by its lines.
    if (changes.size() == 1 && unsynced.empty()) return commitOne(changes.front());
    const std::vector<ListedChange> lines = listed(changes);
    const Placed placed = writeDrafts(changes, lines) ? putListInPlace(lines) : Placed::No;
    if (placed == Placed::No) {
        removeDrafts(lines);
        return false;
    }
    // A list that may last is finished before anything else, by the next commit or launch: its drafts stay.
    if (placed == Placed::Yes && putAllInPlace(lines)) {
        unsynced = joined(unsynced, lines);
        return true;
    }
    listLeft = true;
    Log::error("A save was left half made; the next one finishes it");
    return false;
}

void finishCommits() {
    // What a launch finds on disk is all there is to finish.
    listLeft = false;
    unsynced.clear();
    // What stands where the folders belong goes aside before they are made, and the list's drafts are renamed into
    // folders that are there.
    clearTheWay();
    SaveFile::checkDataDirectory();
    switch (finishList()) {
        case Left::Nothing: break;
        case Left::Unreadable: dropUnreadableList(); break;
        case Left::Unfinished:
            Log::error("A save that a crash had left half made cannot be finished yet; it stays for a later try");
            break;
    }
    removeStrayDrafts(draftsOfTheList());
}

}  // namespace plumvale
