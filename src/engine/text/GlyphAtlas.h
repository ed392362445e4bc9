#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

/// The glyphs of every font, size and outline share one texture, so that all text batches. When that page is full the
/// atlas starts an empty one; the old page lives on for as long as a label shows something from it.
class GlyphAtlas {
public:
    struct Key {
        const Font* font;
        unsigned glyph;
        GlyphRaster raster;

        bool operator==(const Key&) const = default;
    };

    static GlyphAtlas& shared();
    /// Only a damaged font has glyphs that are too large.
    static bool canHold(Size pixels);

    const GlyphImage* find(const Key& key) const;
    const GlyphImage& add(const Key& key, GlyphBitmap bitmap);

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of the page, filled from the left with glyphs of about its height.
    struct Shelf {
        int top;
        int height;
        int usedWidth = 0;
    };

    Shelf& shelfFor(PixelSize size);
    void startPage();

    Retained<Texture> page_;
    std::vector<Shelf> shelves_;
    std::unordered_map<Key, GlyphImage, KeyHash> images_;
};

}  // namespace engine
