#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// A pixel at least half covered is inside the shape that it edges.
inline constexpr std::uint8_t kHalfCovered = 128;

/// Of one column of a glyph's picture, the first and the last row inside its shape, counted down from the top row;
/// `last` is under `first` in a column with none.
struct InkRows {
    int first = 0;
    int last = -1;

    bool isEmpty() const { return last < first; }
};

/// Where a glyph's picture at a raster has ink, column by column from its left, and where the picture lies in pixels
/// from the pen, as `GlyphBitmap::box`. No columns where the font gives no pixels.
struct GlyphColumns {
    std::vector<InkRows> columns;
    Rect box;

    /// Each glyph is drawn and read once at each raster and kept, as the atlas keeps what drawing draws, so that a
    /// layout that reads the same text again, or one that shares its letters, reads no pixel. What is given stays whole
    /// while it is held, though the cache drops it meanwhile.
    static std::shared_ptr<const GlyphColumns> of(Font& font, unsigned glyph, GlyphRaster raster);
};

}  // namespace engine
