#include "app/save/SaveFile.h"

#include "app/save/FileConfig.h"
#include "core/BuildSettings.h"
#include "core/archive/VTCoding.h"
#include "core/archive/VTKeyedArchiver.h"
#include "core/values/VTData.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

/// The file's bytes as the step under way leaves them, or null.
VTData* contentsOf(const std::string& path) {
    const std::optional<std::string> contents = SaveStep::read(path);
    return contents ? VTData::create(*contents) : nullptr;
}

template <class Read>
auto* readWithFallback(const SaveFile& file, SaveFile::OnRead onRead, Read read) {
    auto* content = read(contentsOf(file.mainPath));
    if (!content) return read(contentsOf(file.backupPath));
    if (onRead == SaveFile::OnRead::RefreshBackup) file.refreshBackup();
    return content;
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

bool SaveFile::load(VTCoding& record, OnRead onRead) const {
    VTCoder* coder = readWithFallback(*this, onRead, [](VTData* data) {
        return data ? VTKeyedArchiver::unarchiveObjectWithData(data, kGameEncryptKey) : nullptr;
    });
    if (coder) record.initWithCoder(coder);
    return coder != nullptr;
}

VTArray* SaveFile::loadArray(OnRead onRead) const {
    return readWithFallback(*this, onRead, [](VTData* data) {
        return data ? VTKeyedArchiver::unarchiveArrayWithData(data, kGameEncryptKey) : nullptr;
    });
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

void SaveFile::createFolders() {
    Files::createFolder(FileConfig::getDataDirectory());
    Files::createFolder(FileConfig::getBackupDirectory());
}

}  // namespace plumvale
