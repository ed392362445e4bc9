#pragma once

#include <string>

#include "core/Prelude.h"

namespace vantor2d {
class VTArray;
class VTCoder;
class VTCoding;
}  // namespace vantor2d

namespace plumvale {

/// An encrypted save file and its backup copy. Failed writes are logged and leave the old file as it was.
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

    /// Both write the main file alone.
    [[nodiscard]] bool write(VTCoding& record) const;
    [[nodiscard]] bool write(VTArray& array) const;
    void refreshBackup() const;

    bool exists() const;
    void remove() const;

    static void createFolders();
};

}  // namespace plumvale
