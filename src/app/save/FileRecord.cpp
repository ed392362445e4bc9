#include "app/save/FileRecord.h"

#include <algorithm>

namespace plumvale {

bool TrackedRecord::isCoderNeed() const {
    return changed_ ||
           std::ranges::any_of(trackedParts(), [](const TrackedRecord* part) { return part && part->isCoderNeed(); });
}

void TrackedRecord::didSave() {
    changed_ = false;
    for (TrackedRecord* part : trackedParts()) {
        if (part) part->didSave();
    }
}

bool FileRecord::save() {
    if (!isCoderNeed()) return true;
    if (!file_.write(*this)) return false;
    file_.refreshBackup();
    didSave();
    return true;
}

void saveLoaded(std::initializer_list<FileRecord*> records) {
    for (FileRecord* record : records) {
        if (record) record->save();
    }
}

}  // namespace plumvale
