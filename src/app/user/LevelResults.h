#pragma once

#include <map>
#include <optional>
#include <set>

#include "core/Prelude.h"

namespace plumvale {

class Level;

/// The best stars and score of every main level, in files of a hundred levels that are read when first needed.
class LevelResults {
public:
    static constexpr int kLevelsPerBlock = 100;

    /// Block 1 holds levels 1 to 100.
    static int blockOf(int levelID);

    /// A level without a result is made, unpassed. Null beyond the last level.
    Level* levelWithID(int levelID);
    /// The highest level that the files hold as passed, if it is `lowestID` or above.
    std::optional<int> highestPassedFrom(int lowestID);

    /// Replaces the block's levels with what its file holds.
    void loadBlock(int block);
    /// Writes the block's passed levels up to `lastID`. With none, the file stays as it is, unless the block is
    /// unsaved. A block whose write fails stays unsaved until a later one works.
    void saveBlock(int block, int lastID, bool withBackup);
    /// Writes the unsaved blocks: those whose last write failed, and those whose file was kept damaged or begun anew.
    void saveUnsaved(int lastID);
    /// Forgets every result and deletes the files.
    void erase();

private:
    std::map<int, Retained<Level>> levels_;
    std::set<int> loadedBlocks_;
    /// The blocks whose files hold other than their results, as a failed write or a damaged file leaves them, and
    /// whether they want their backup.
    std::map<int, bool> unsavedBlocks_;
};

}  // namespace plumvale
