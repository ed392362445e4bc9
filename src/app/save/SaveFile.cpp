#include "app/save/SaveFile.h"

#include <optional>

#include "app/save/FileConfig.h"
#include "core/BuildSettings.h"
#include "core/archive/VTCoder.h"
#include "core/archive/VTCoding.h"
#include "core/archive/VTDecodeReport.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/values/VTData.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

/// What a file's bytes made, or null where they do not decode; and for a record, the coders that it was read from.
struct Decoded {
    Object* made = nullptr;
    VTCoder* records = nullptr;
    /// For a plain array, how many elements it holds.
    std::optional<int> elements;
};

/// Makes what a file holds from its bytes, noting in the report what is wrong.
using Read = std::function<Decoded(VTData& bytes, VTDecodeReport& report)>;

/// What one of the pair gave.
struct Reading {
    enum class Found { Nothing, Unopened, Unreadable, Damaged, Whole };

    Found found = Found::Nothing;
    Retained<Object> made;
    std::string bytes;
    Retained<VTDecodeReport> report;
    Retained<VTCoder> records;
    std::optional<int> elements;

    static Reading of(const std::string& path, const Read& read) {
        const std::optional<std::string> contents = SaveStep::read(path);
        if (!contents) return {SaveStep::exists(path) ? Found::Unopened : Found::Nothing};
        VTDecodeReport* report = VTDecodeReport::create();
        const Decoded decoded = read(*VTData::create(*contents), *report);
        if (!decoded.made) return {Found::Unreadable};
        return {report->isDamaged() ? Found::Damaged : Found::Whole,
                decoded.made,
                *contents,
                report,
                decoded.records,
                decoded.elements};
    }

    bool isWhole() const { return found == Found::Whole; }

    /// Whether a whole record might have lost, in some place, what the other copy holds there.
    bool mayHaveLost() const { return isWhole() && ((records && records->mayHaveLostWhatItHeld()) || elements == 0); }

    /// A record that has lost what the other copy holds in its place, which would read as begun anew beside a copy
    /// that holds what the player had, is damage (`VTCoder::noteWhatIsLostBeside`).
    void judgeBeside(const Reading& other, VTCoder::Copies copies = VTCoder::Copies::Apart) {
        if (!isWhole()) return;
        if (records && other.records) records->noteWhatIsLostBeside(*other.records, copies);
        // A file of results only gains them: one emptied beside a whole copy that holds some lost them.
        if (elements == 0 && other.isWhole() && other.elements > 0) report->noteDamage("the list", "is empty");
        if (report->isDamaged()) found = Found::Damaged;
    }

    /// What the log adds to "kept what it could read": where the damaged field was taken into its domain.
    std::string readsAs() const { return report && !report->readsAs().empty() ? ", " + report->readsAs() : ""; }

    /// As the log says it.
    std::string problem() const {
        switch (found) {
            case Found::Nothing: return "is missing";
            case Found::Unopened: return "cannot be read, or is larger than any save";
            case Found::Unreadable: return "does not read";
            case Found::Damaged: return "is damaged (" + report->damage() + ")";
            case Found::Whole: break;
        }
        return "is whole";
    }
};

/// What was read, and whether the main file holds less than it.
struct Outcome {
    Object* made = nullptr;
    bool isStale = false;
};

/// Where the main file is not whole: the backup where it is, else what either could give.
Outcome readBackup(const SaveFile& file, const Reading& main, Reading& backup) {
    backup.judgeBeside(main);
    // A new player has neither.
    if (main.found == Reading::Found::Nothing && backup.found == Reading::Found::Nothing) return {};
    const std::string found = file.mainPath + " " + main.problem();
    if (backup.isWhole()) {
        SaveStep::write(file.mainPath, backup.bytes);
        Log::error(found + "; restored from its backup");
        return {backup.made};
    }
    const std::string both = found + ", and its backup " + backup.problem();
    if (main.made) {
        Log::error(both + "; kept what it could read" + main.readsAs());
        return {main.made, true};
    }
    Log::error(both + (backup.made ? "; kept what its backup could read" + backup.readsAs() : "; begun anew"));
    return {backup.made, true};
}

/// The main file's record where it is whole; else the backup's, whose bytes then take its place; else what could be
/// read of either, which the files are then stale beside. Says in the log what it mended.
Outcome readWithFallback(const SaveFile& file, const Read& read) {
    Reading main = Reading::of(file.mainPath, read);
    // The backup is read only where it is needed, which a whole main file's records seldom make it. Where both are
    // written in every commit, it is needed where the two differ at all, which only a disk, a hand or a cut makes.
    std::optional<Reading> backup;
    const bool areAlike = file.copies == VTCoder::Copies::Alike;
    if (main.mayHaveLost() || (areAlike && main.isWhole() && SaveStep::read(file.backupPath) != main.bytes)) {
        backup = Reading::of(file.backupPath, read);
        main.judgeBeside(*backup, file.copies);
    }
    if (main.isWhole()) {
        // Writes nothing where the backup already holds the same.
        SaveStep::write(file.backupPath, main.bytes);
        return {main.made};
    }
    if (!backup) backup = Reading::of(file.backupPath, read);
    return readBackup(file, main, *backup);
}

void writeArchive(const VTData* archive, const std::string& path, SaveStep::OnFailure onFailure) {
    if (archive && !archive->empty()) return SaveStep::write(path, archive->asString(), std::move(onFailure));
    Log::error("Could not encode " + path);
    if (onFailure) onFailure();
}

}  // namespace

SaveFile SaveFile::named(const std::string& name) {
    return {FileConfig::getDataFilePath(name), FileConfig::getDataFilePathForBackup(name)};
}

SaveFile::Loaded SaveFile::load(const MakeBlank& makeBlank) const {
    const Outcome outcome = readWithFallback(*this, [&](VTData& bytes, VTDecodeReport& report) -> Decoded {
        VTCoder* coder = VTKeyedArchiver::unarchiveObjectWithData(&bytes, kGameEncryptKey, nullptr, &report);
        if (!coder) return {};
        VTCoding* into = makeBlank();
        into->initWithCoder(coder);
        return {into, coder};
    });
    return {outcome.made ? static_cast<VTCoding&>(*outcome.made) : *makeBlank(), outcome.isStale};
}

SaveFile::LoadedArray SaveFile::loadArray(const ReadArray& read) const {
    const Outcome outcome = readWithFallback(*this, [&](VTData& bytes, VTDecodeReport& report) -> Decoded {
        const VTArray* array = VTKeyedArchiver::unarchiveArrayWithData(&bytes, kGameEncryptKey, nullptr, &report);
        if (!array) return {};
        return {read(*array, report), nullptr, array->count()};
    });
    return {outcome.made, outcome.isStale};
}

void SaveFile::write(VTCoding& record, SaveStep::OnFailure onFailure) const {
    writeArchive(VTKeyedArchiver::archiveObjectToData(&record, kGameEncryptKey), mainPath, std::move(onFailure));
}

void SaveFile::write(VTArray& array, SaveStep::OnFailure onFailure) const {
    writeArchive(VTKeyedArchiver::archiveArrayToData(&array, kGameEncryptKey), mainPath, std::move(onFailure));
}

void SaveFile::refreshBackup() const {
    if (const std::optional<std::string> contents = SaveStep::read(mainPath)) SaveStep::write(backupPath, *contents);
}

bool SaveFile::exists() const {
    return hasMainFile() || SaveStep::exists(backupPath);
}

bool SaveFile::hasMainFile() const {
    return SaveStep::exists(mainPath);
}

void SaveFile::remove() const {
    const SaveStep::Group group;
    SaveStep::remove(mainPath);
    SaveStep::remove(backupPath);
}

void SaveFile::checkDataDirectory() {
    Files::createFolder(FileConfig::getDataDirectory());
    Files::createFolder(FileConfig::getBackupDirectory());
}

}  // namespace plumvale
