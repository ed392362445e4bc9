/*
 * Reads the codes from dotted text and saves them under one key per position, so the order of the
 * keys must stay as it is for old data to load.
 */
#include "core/values/VTVersion.h"

#include "core/archive/VTCoder.h"

namespace vantor2d {
namespace {

constexpr std::string_view kCoderKeys[] = {"1", "2", "3", "4"};

}  // namespace

void VTVersion::setVersion(std::string_view text) {
    const auto pieces = VTString::componentsSeparatedByStringV(text, ".");
    for (std::size_t i = 0; i < std::min(pieces.size(), codes_.size()); ++i) codes_[i] = VTString::intValue(pieces[i]);
}

VTVersion& VTVersion::operator=(std::string_view text) {
    setVersion(text);
    return *this;
}

VTVersion& VTVersion::operator=(const VTVersion* other) {
    codes_ = Operand(other).codes;
    return *this;
}

void VTVersion::encodeWithCoder(VTCoder* coder) {
    for (std::size_t i = 0; i < codes_.size(); ++i) coder->encodeIntForKey(codes_[i], kCoderKeys[i]);
}

void VTVersion::initWithCoder(VTCoder* coder) {
    for (std::size_t i = 0; i < codes_.size(); ++i) codes_[i] = coder->decodeIntForKey(kCoderKeys[i]);
}

}  // namespace vantor2d
