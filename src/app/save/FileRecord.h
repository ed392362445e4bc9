#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/save/SaveFile.h"
#include "core/archive/VTCoding.h"
#include "core/values/VTDictionary.h"

namespace plumvale {

/// Runs `change`, and then `changed` if `state` reads differently after it. Gives what `change` gives.
template <class State, class Change, class Changed>
decltype(auto) noticingChange(State state, Change change, Changed changed) {
    struct Notice {
        State state;
        Changed changed;
        decltype(state()) before = state();
        ~Notice() {
            if (!(state() == before)) changed();
        }
    } notice{state, changed};
    return change();
}

/// A record that knows whether it differs from what is on disk. Every change of a saved field marks it: the step under
/// way then commits it as it ends. Its writer clears the flag when it gives the record to a commit, and sets it again
/// if the commit fails; `encodeWithCoder` must never touch it.
class TrackedRecord : public VTCoding {
public:
    /// Being made counts as a change.
    TrackedRecord();

    /// Whether this record or one of its parts has changed.
    bool isCoderNeed() const;
    void dataChanged();
    /// For whoever wrote the file that holds this record. Covers its parts too.
    void didSave();

    /// When it or one of its parts last changed, on the process's count of changes. Unlike the flag, saving leaves it.
    std::uint64_t lastChange() const;
    /// Its fields have been read anew: a change for what it keeps of them (`CachedRecord`), though not one to save.
    void noteRead();

protected:
    /// The records that are coded inside this one and track their own changes. Null entries are skipped.
    virtual std::vector<TrackedRecord*> trackedParts() const { return {}; }

    /// Stores the value, and marks the record changed if it differs.
    template <class T>
    void assign(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        dataChanged();
    }

    /// Runs what may change the field in place, and marks the record changed if it did. Gives what that gives.
    template <class T, class Change>
    decltype(auto) tracking(const T& field, Change change) {
        return noticingChange([&field] { return field; }, change, [this] { dataChanged(); });
    }

private:
    bool changed_ = false;
    std::uint64_t changedAt_;
};

/// A part of a large record of which few change at a time, such as one mission of the week's event: it keeps its saved
/// form between saves, and makes it again only once it or one of its parts has changed. It holds only if every change
/// of a saved field marks the record, as the rule goes: here a change that marked nothing would not be saved at all.
class CachedRecord : public TrackedRecord {
public:
    /// What `VTCoder::getEncodeObjectDictionary` would give for it. Never change it: the next save gives it again.
    VTDictionary* savedForm();

private:
    Retained<VTDictionary> savedForm_;
    std::uint64_t savedAt_ = 0;
};

/// A new record of this kind that holds what the file holds, or its defaults (`SaveFile::load`), marked changed where
/// the files are stale beside it, so that the next save writes it.
template <class Record>
Record& loadFrom(const SaveFile& file) {
    const SaveFile::Loaded loaded = file.load([] { return make<Record>(); });
    auto& record = static_cast<Record&>(loaded.record);
    if (loaded.isStale) record.dataChanged();
    return record;
}

/// A record with a file of its own:
///
///     WinStreakData() : FileRecord(FileConfig::kDataFileName_WinStreak) {}
///     static WinStreakData* create() { return loadRecord<WinStreakData>(); }
class FileRecord : public TrackedRecord {
public:
    /// The pair of files that it is saved in.
    const SaveFile& file() const { return file_; }
    /// Writes the file and its backup, in the commit of the step under way, if anything has changed. False when the
    /// commit was written at once and failed. A commit that fails leaves the record changed, and the next save tries
    /// again.
    bool save();

protected:
    explicit FileRecord(const std::string& name) : FileRecord(SaveFile::named(name)) {}
    /// Its backup is written with it in every commit.
    explicit FileRecord(SaveFile file) : file_(std::move(file)) { file_.copies = VTCoder::Copies::Alike; }

private:
    SaveFile file_;
};

/// A new `FileRecord` that holds what its file holds, or its defaults.
template <class Record>
Record* loadRecord() {
    return &loadFrom<Record>(make<Record>()->file());
}

/// Saves each record that is not null.
void saveLoaded(std::initializer_list<FileRecord*> records);

/// The record in the slot, which is filled with `Record::create()` on first use.
template <class Record>
Record* loadOnce(Retained<Record>& slot) {
    if (!slot) slot = Record::create();
    return slot;
}

}  // namespace plumvale
