#include "app/save/SaveFile.h"

#include "app/save/FileConfig.h"
#include "core/BuildSettings.h"
#include "core/archive/VTCoding.h"
#include "core/archive/VTKeyedArchiver.h"
#include "engine/base/Log.h"
#include "engine/system/Files.h"

namespace plumvale {
namespace {

template <class Read>
auto* readWithFallback(const SaveFile& file, SaveFile::OnRead onRead, Read read) {
    auto* content = read(file.mainPath);
    if (!content) return read(file.backupPath);
    if (onRead == SaveFile::OnRead::RefreshBackup) file.refreshBackup();
    return content;
}

bool reportWrite(bool written, const std::string& path) {
    if (!written) Log::error("Could not save " + path);
    return written;
}

}  // namespace

SaveFile SaveFile::named(const std::string& name) {
    return {FileConfig::getDataFilePath(name), FileConfig::getDataFilePathForBackup(name)};
}

bool SaveFile::load(VTCoding& record, OnRead onRead) const {
    VTCoder* coder = readWithFallback(*this, onRead, [](const std::string& path) {
        return VTKeyedArchiver::unarchiveObjectWithFile(path, kGameEncryptKey);
    });
    if (coder) record.initWithCoder(coder);
    return coder != nullptr;
}

VTArray* SaveFile::loadArray(OnRead onRead) const {
    return readWithFallback(*this, onRead, [](const std::string& path) {
        return VTKeyedArchiver::unarchiveArrayWithFile(path, kGameEncryptKey);
    });
}

bool SaveFile::write(VTCoding& record) const {
    createFolders();
    return reportWrite(VTKeyedArchiver::archiveObjectToFile(&record, mainPath, kGameEncryptKey), mainPath);
}

bool SaveFile::write(VTArray& array) const {
    createFolders();
    return reportWrite(VTKeyedArchiver::archiveArrayToFile(&array, mainPath, kGameEncryptKey), mainPath);
}

void SaveFile::refreshBackup() const {
    createFolders();
    reportWrite(Files::copy(mainPath, backupPath), backupPath);
}

bool SaveFile::exists() const {
    return Files::fileExists(mainPath) || Files::fileExists(backupPath);
}

void SaveFile::remove() const {
    Files::remove(mainPath);
    Files::remove(backupPath);
}

void SaveFile::createFolders() {
    Files::createFolder(FileConfig::getDataDirectory());
    Files::createFolder(FileConfig::getBackupDirectory());
}

}  // namespace plumvale
