/*
 * Loads and saves a block of bytes whole: a failed read keeps the bytes held before, and an empty
 * path fails before any file is touched.
 */
#include "core/values/VTData.h"

#include "engine/system/Files.h"

namespace vantor2d {

VTData* VTData::createWithFile(std::string_view path) {
    VTData* data = create();
    return data->readFromFile(path) ? data : nullptr;
}

bool VTData::readFromFile(std::string_view path) {
    if (path.empty()) return false;
    std::optional<std::string> contents = Files::readText(path);
    if (contents) bytes_ = std::move(*contents);
    return contents.has_value();
}

bool VTData::writeToFile(std::string_view path) const {
    return !path.empty() && Files::write(path, bytes_) && !empty();
}

}  // namespace vantor2d
