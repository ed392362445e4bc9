#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/system/Files.h"

namespace plumvale {

/// Where a damaged save leaves its backup.
enum class Backup { Whole, DamagedToo };

/// Settles the saves, changes the JSON of a feature's file ("towndata"), in its main copy and perhaps in its backup, by
/// putting `replacement` in the place of what `pattern` finds there, and launches the game again, which reads the file
/// when the record is first asked for. The pattern must find something.
void relaunchWithDamagedSave(const std::string& name, const std::string& pattern, const std::string& replacement,
                             Backup backup);

/// Settles the saves, puts the JSON text `saved` where the keys lead in a save file ("userdata"), through the records
/// on the way and an array's element by its index, in its main copy and perhaps in its backup, and launches the game
/// again. Without keys, the text is the whole file.
void relaunchWithSavedValue(const std::string& name, const std::vector<std::string>& keys, const std::string& saved,
                            Backup backup);

/// A case of a table of damaged saves: the JSON text put where the keys lead in a save file, as
/// `relaunchWithSavedValue` puts it, what the log says of the file, and what the launch reads.
struct SavedValueCase {
    const char* file;
    std::vector<std::string> keys;
    /// As the JSON holds it.
    std::string saved;
    /// What the log says the file holds, after "is damaged (".
    std::string damage;
    std::function<int()> read;
};

/// Saves the game and stops it, with every commit finished, so that its files can be changed as no commit would.
void settleSaves();

/// The bytes of features' files, main copy and backup, as they stood when it was made, for each case of a table to
/// start from.
class SavedFiles {
public:
    /// Settles the saves first.
    explicit SavedFiles(std::vector<std::string> names);
    /// Settles the saves, and puts the files back as they were, writing those that have changed.
    void restore() const;

private:
    struct Saved {
        std::string path;
        engine::Bytes bytes;
    };
    std::vector<Saved> saved_;
};

/// The JSON that a save file holds.
std::string savedJson(const std::string& path);

}  // namespace plumvale
