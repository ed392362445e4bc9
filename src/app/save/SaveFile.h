#pragma once

#include <string>

#include "app/save/SaveStep.h"
#include "core/Prelude.h"

namespace vantor2d {
class VTArray;
class VTCoding;
}  // namespace vantor2d

namespace plumvale {

/// An encrypted save file and its backup copy. Writes go into the commit of the step under way (`SaveStep`), and reads
/// see what the step has written, or else what the writer has yet to write (`SaveWriter`).
struct SaveFile {
    std::string mainPath;
    std::string backupPath;

    /// The pair for one of the `FileConfig::kDataFileName_` names.
    static SaveFile named(const std::string& name);

    /// Whether a good main file is copied over the backup when it is read. A damaged one never is.
    enum class OnRead { LeaveBackup, RefreshBackup };

    /// Decodes the main file into the record, or else the backup. False, and the record untouched, when neither reads.
    bool load(VTCoding& record, OnRead onRead = OnRead::LeaveBackup) const;
    /// The same for a plain array. Null when neither file reads.
    VTArray* loadArray(OnRead onRead) const;

    /// Both encode now and write the main file alone. `onFailure` runs if the commit fails, or at once if the record
    /// cannot be encoded: the writer then stays changed.
    void write(VTCoding& record, SaveStep::OnFailure onFailure = {}) const;
    void write(VTArray& array, SaveStep::OnFailure onFailure = {}) const;
    /// Gives the backup what the main file holds, in the same commit.
    void refreshBackup() const;

    bool exists() const;
    bool hasMainFile() const;
    void remove() const;

    /// Makes "Data/" and "Data/Backup/", as a launch does. Each commit makes its own files' folders as it is written.
    static void createFolders();
};

}  // namespace plumvale
