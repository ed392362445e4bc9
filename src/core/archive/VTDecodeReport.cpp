#include "core/archive/VTDecodeReport.h"

namespace vantor2d {

void VTDecodeReport::noteDamage(std::string what, std::string readsAs) {
    if (isDamaged()) return;
    damage_ = std::move(what);
    readsAs_ = std::move(readsAs);
}

}  // namespace vantor2d
