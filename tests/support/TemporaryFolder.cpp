/*
 * Creates a uniquely named folder under the system's temporary one, and removes it with all that
 * was written there.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/system/Files.h"

namespace engine {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "plumvale-test-XXXXXX") {
    // `mkdtemp` replaces the six X's in place and needs them at the end of the name, so the slash
    // comes after.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    Files::removeFolder(path_);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view contents) const {
    const std::string file = path(name);
    Files::createFolder(Files::folderOf(file));
    if (!(std::ofstream(file, std::ios::binary) << contents)) throw std::runtime_error("cannot write " + file);
    return file;
}

DataFolder::DataFolder() {
    Files::setWritableFolder(path());
}

}  // namespace engine
