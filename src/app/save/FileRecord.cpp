#include "app/save/FileRecord.h"

#include <algorithm>

namespace plumvale {

bool TrackedRecord::isCoderNeed() const {
    return changed_ ||
           std::ranges::any_of(trackedParts(), [](const TrackedRecord* part) { return part && part->isCoderNeed(); });
}

void TrackedRecord::dataChanged() {
    changed_ = true;
    SaveStep::recordChanged();
}

void TrackedRecord::didSave() {
    changed_ = false;
    for (TrackedRecord* part : trackedParts()) {
        if (part) part->didSave();
    }
}

bool FileRecord::save() {
    if (!isCoderNeed()) return true;
    {
        const SaveStep::Group group;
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
