#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plumvale {

/// A change of one save file in "Data/" or "Data/Backup/": its new contents, or its removal.
struct FileChange {
    std::string path;
    /// Nothing removes the file.
    std::optional<std::string> contents;
};

/// Makes the changes all or nothing: after a failure, a crash or a power cut the files are all as they were, or all
/// as the changes leave them. Each new file is written beside its old one as a draft, and synced, with the folders of
/// the drafts; a list of the changes, written and synced the same way, is renamed into place, which is the commit
/// point, and its folder synced; then each draft is renamed over its file. The list stays: the next commit syncs the
/// folders of those renames with its own, and its list names them again. A change alone, while no list stands, needs
/// none. False when the changes are not all on disk. Before the commit point the files stay as they were; after it,
/// what a failure leaves is finished by the next commit or launch before anything else. One thread at a time: the save
/// writer's (`SaveWriter`).
bool commitChanges(const std::vector<FileChange>& changes);

/// Moves aside what stands where the saves belong, makes their folders, finishes the commit whose list stands, and
/// removes every draft that no list names. At launch, before any save is read or written.
void finishCommits();

}  // namespace plumvale
