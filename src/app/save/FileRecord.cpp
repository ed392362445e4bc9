/*
 * Tracks changes in two ways: a flag for what is still to be saved, and a stamp from one rising
 * count for when a record last changed. Both are asked through the tracked parts, so a change deep
 * inside shows in the record that owns the file.
 */
#include "app/save/FileRecord.h"

#include <algorithm>

#include "core/archive/VTCoder.h"

namespace plumvale {
namespace {

/// The changes of every tracked record so far. Engine thread only, as the records are.
std::uint64_t changesMade = 0;

}  // namespace

TrackedRecord::TrackedRecord() : changedAt_(++changesMade) {}

bool TrackedRecord::isCoderNeed() const {
    return changed_ ||
           std::ranges::any_of(trackedParts(), [](const TrackedRecord* part) { return part && part->isCoderNeed(); });
}

void TrackedRecord::dataChanged() {
    changed_ = true;
    changedAt_ = ++changesMade;
    SaveStep::recordChanged();
}

void TrackedRecord::didSave() {
    changed_ = false;
    for (TrackedRecord* part : trackedParts()) {
        if (part) part->didSave();
    }
}

void TrackedRecord::noteRead() {
    changedAt_ = ++changesMade;
}

std::uint64_t TrackedRecord::lastChange() const {
    std::uint64_t latest = changedAt_;
    for (const TrackedRecord* part : trackedParts()) {
        if (part) latest = std::max(latest, part->lastChange());
    }
    return latest;
}

VTDictionary* CachedRecord::savedForm() {
    if (!savedForm_ || lastChange() > savedAt_) {
        savedForm_ = VTCoder::getEncodeObjectDictionary(this);
        // With the count at 7 here, a part that changes later is stamped 8 or more, and the form
        // is made again.
        savedAt_ = changesMade;
    }
    return savedForm_;
}

bool FileRecord::save() {
    if (!isCoderNeed()) return true;
    {
        const SaveStep::Group group;
        // Must come before the write: clearing the flag afterwards could wipe out what the failure
        // callback set.
        didSave();
        file_.write(*this, [record = Retained<FileRecord>(this)] { record->dataChanged(); });
        file_.refreshBackup();
    }
    return !isCoderNeed();
}

void saveLoaded(std::initializer_list<FileRecord*> records) {
    for (FileRecord* record : records) {
        if (record) record->save();
    }
}

}  // namespace plumvale
