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
/// as the changes leave them. Each new file is written beside its old one as a draft, and synced; a list of the
/// changes, written and synced the same way, is renamed into place, which is the commit point; then each draft is
/// renamed over its file, the folders are synced and the list removed. A change alone needs no list.
/// False when the changes are not all on disk. Before the commit point the files stay as they were; after it, the
/// list stays, and the next commit or launch finishes it before anything else. One thread at a time: the save
/// writer's (`SaveWriter`).
bool commitChanges(const std::vector<FileChange>& changes);

/// Finishes a commit whose list a crash left, and removes every draft that no list names. At launch, before any save
/// is read or written.
void finishCommits();

}  // namespace plumvale
