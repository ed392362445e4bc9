/*
 * Copies only when a destination is named and the source exists; otherwise it returns false.
 */
#include "core/services/VTFileHelper.h"

#include "engine/system/Files.h"

namespace vantor2d {

bool VTFileHelper::copyFile(std::string_view source, std::string_view destination) {
    return !destination.empty() && Files::fileExists(source) && Files::copy(source, destination);
}

}  // namespace vantor2d
