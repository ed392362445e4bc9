#pragma once

#include <functional>
#include <string>

#include "app/save/SaveStep.h"
#include "core/Prelude.h"
#include "core/archive/VTCoder.h"

namespace vantor2d {
class VTArray;
class VTCoding;
class VTDecodeReport;
}  // namespace vantor2d

namespace plumvale {

/// An encrypted save file and its backup copy. Writes go into the commit of the step under way (`SaveStep`), and reads
/// see what the step has written, or else what the writer has yet to write (`SaveWriter`).
struct SaveFile {
    std::string mainPath;
    std::string backupPath;
    /// Whether the backup is written with the file in every commit, or is an older copy of it: the user and app files
    /// and the level files refresh theirs at a launch.
    VTCoder::Copies copies = VTCoder::Copies::Apart;

    /// The pair for one of the `FileConfig::kDataFileName_` names.
    static SaveFile named(const std::string& name);

    /// A new record at its defaults, for a file to be read into.
    using MakeBlank = std::function<VTCoding*()>;
    /// Makes what a plain array holds, noting in the report what its readers find wrong there.
    using ReadArray = std::function<Object*(const VTArray& array, VTDecodeReport& report)>;

    /// Decodes the main file into a record that `makeBlank` makes. Where it is missing, does not decode or is damaged,
    /// so that a field holds a value of a kind that it cannot take (`VTDecodeReport`), or a record or a list inside it
    /// has lost what the other copy holds in its place (`VTCoder::noteWhatIsLostBeside`), the backup is read instead,
    /// into a record of its own, and where that is whole its bytes take the main file's place. Where neither is whole,
    /// the main file is kept as far as it reads, else the backup; where neither reads, a record at its defaults. A
    /// record is no one's while it decodes: its decoders read only what it holds and the configuration. Gives the
    /// record that holds what was read, and whether the files are stale beside it: then its next save must write it, or
    /// every launch would find them as they are. Each mend is one line of the log. A whole main file is copied over a
    /// backup that differs from it, as one that the disk damaged.
    struct Loaded {
        VTCoding& record;
        bool isStale;
    };
    Loaded load(const MakeBlank& makeBlank) const;
    /// The same for a plain array: what `read` made of it, or null when neither file reads, and whether the files are
    /// stale beside it.
    struct LoadedArray {
        Object* made;
        bool isStale;
    };
    LoadedArray loadArray(const ReadArray& read) const;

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
    static void checkDataDirectory();
};

}  // namespace plumvale
