#include "core/archive/VTDecodeReport.h"

namespace vantor2d {

void VTDecodeReport::noteDamage(std::string what) {
    if (damage_.empty()) damage_ = std::move(what);
}

void VTDecodeReport::noteCut(std::string_view key, long long to) {
    if (cutKey_.empty()) cutKey_ = key;
    if (cutKey_ == key) cutTo_ = to;
}

std::string VTDecodeReport::cut() const {
    if (cutKey_.empty()) return {};
    return "\"" + cutKey_ + "\" is beyond its range; cut to " + std::to_string(cutTo_);
}

}  // namespace vantor2d
