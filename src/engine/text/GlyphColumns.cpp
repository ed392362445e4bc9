#include "engine/text/GlyphColumns.h"

#include <functional>
#include <unordered_map>

namespace engine {
namespace {

/// Layouts ask at sizes that change with every scale that a text shrinks to: past this many, of about a kilobyte each,
/// all are dropped and read afresh, rather than kept for as long as the game runs.
constexpr std::size_t kMostKept = 4096;

struct Key {
    const Font* font;
    unsigned glyph;
    GlyphRaster raster;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        constexpr std::size_t kPrime = 8191;
        const std::size_t sized = std::hash<const Font*>()(key.font) * kPrime + key.raster.emSize;
        return (sized * kPrime + std::hash<float>()(key.raster.outlineWidth)) * kPrime + key.glyph;
    }
};

GlyphColumns read(GlyphBitmap bitmap) {
    const Image& image = bitmap.image;
    GlyphColumns read{std::vector<InkRows>(static_cast<std::size_t>(image.width())), bitmap.box};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a < kHalfCovered) continue;
            InkRows& rows = read.columns[static_cast<std::size_t>(x)];
            if (rows.isEmpty()) rows.first = y;
            rows.last = y;
        }
    }
    return read;
}

}  // namespace

std::shared_ptr<const GlyphColumns> GlyphColumns::of(Font& font, unsigned glyph, GlyphRaster raster) {
    // Never destroyed, as the fonts that it keys on.
    static auto* kept = new std::unordered_map<Key, std::shared_ptr<const GlyphColumns>, KeyHash>;
    const Key key{&font, glyph, raster};
    if (const auto known = kept->find(key); known != kept->end()) return known->second;
    if (kept->size() >= kMostKept) kept->clear();
    return kept->emplace(key, std::make_shared<const GlyphColumns>(read(font.bitmap(glyph, raster)))).first->second;
}

}  // namespace engine
