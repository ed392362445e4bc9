/*
 * Keeps the first damage noted; a later note changes the reading only, and only for the same path.
 */
#include "core/archive/VTDecodeReport.h"

namespace vantor2d {

void VTDecodeReport::noteDamage(std::string path, std::string what, std::string readsAs) {
    if (isDamaged() && path != path_) return;
    if (!readsAs.empty()) readsAs_ = path + " as " + readsAs;
    if (isDamaged()) return;
    damage_ = path + " " + what;
    path_ = std::move(path);
}

}  // namespace vantor2d
