/*
 * Fits the pieces to exactly two, so "3" gives (3, 0) and "1,2,9" gives (1, 2).
 */
#include "core/values/Vec2Text.h"

#include "core/values/VTString.h"

namespace vantor2d {

Vec2 parseVec2(std::string_view text) {
    auto pieces = VTString::componentsSeparatedByStringV(text, ",");
    pieces.resize(2);
    return {VTString::floatValue(pieces[0]), VTString::floatValue(pieces[1])};
}

}  // namespace vantor2d
