/*
 * Packs glyph pictures into rows on one large texture and remembers where each went. Callers try
 * find first and pass a drawn bitmap to add on a miss. A reference from either is good only until
 * an add starts a new page, which forgets all entries.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
/// Shelves come in multiples of this height, so that glyphs of similar heights share one.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
    // Never destroyed: by then the graphics context would be gone.
    static auto* instance = new GlyphAtlas;
    return *instance;
}

bool GlyphAtlas::canHold(Size pixels) {
    return pixels.width <= kPageSide && pixels.height <= kPageSide;
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t kPrime = 8191;
    // The outline width is left out of the hash; keys differing only there collide, and the
    // comparison tells them apart.
    return (std::hash<const Font*>()(key.font) * kPrime + key.raster.emSize) * kPrime + key.glyph;
}

const GlyphImage* GlyphAtlas::find(const Key& key) const {
    const auto entry = images_.find(key);
    return entry == images_.end() ? nullptr : &entry->second;
}

const GlyphImage& GlyphAtlas::add(const Key& key, GlyphBitmap bitmap) {
    const PixelSize size = bitmap.image.size();
    // A glyph without pixels is stored too, with no texture, so that find succeeds next time.
    if (size.width == 0) return images_[key];

    // Must precede the storing of the entry, since it may start a page and clear the map.
    Shelf& shelf = shelfFor(size);
    const Vec2 corner(shelf.usedWidth, shelf.top);
    page_->write(shelf.usedWidth, shelf.top, std::move(bitmap.image));
    shelf.usedWidth += size.width;

    const auto em = static_cast<float>(key.raster.emSize);
    const Quad quad{Rect(bitmap.box.origin / em, bitmap.box.size / em), corner / kPageSide,
                    (corner + Vec2(size.width, size.height)) / kPageSide};
    return images_[key] = {page_, quad};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(PixelSize size) {
    // Rounds up to the next step: 13 becomes 16, while 16 stays.
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.usedWidth + size.width <= kPageSide) return shelf;
    }
    const auto usedHeight = [this] { return shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height; };
    if (!page_ || usedHeight() + height > kPageSide) startPage();
    // The used height is computed again here, and is zero after a new page.
    return shelves_.emplace_back(Shelf{usedHeight(), height});
}

void GlyphAtlas::startPage() {
    const ScopedPixelFormat withTransparency(PixelFormat::Rgba8888);
    page_ = Texture::createBlank({kPageSide, kPageSide});
    shelves_.clear();
    images_.clear();
}

}  // namespace engine
