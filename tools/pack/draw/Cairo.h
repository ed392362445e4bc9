#pragma once

#include <cairo.h>

#include <memory>
#include <numbers>

#include "pack/draw/Bitmap.h"

namespace pack {

constexpr double kDegree = std::numbers::pi / 180;

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

/// Both work on the bitmap's own pixels, so it must outlive them.
inline Surface surfaceOn(Bitmap& bitmap) {
    auto* data = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
    return {
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy};
}

inline Context contextOn(Bitmap& bitmap) {
    return {cairo_create(surfaceOn(bitmap).get()), cairo_destroy};
}

/// Puts a context's transform, source and operator back at the end of the scope.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : context_(context) { cairo_save(context); }
    ~SavedState() { cairo_restore(context_); }

    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* context_;
};

}  // namespace pack
