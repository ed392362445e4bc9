#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Paint.h"

namespace engine {

class Font;

/// One shape of a font, at its place in a text. Lengths are in ems, so a text is shaped once for all sizes.
struct Glyph {
    Font* font = nullptr;
    unsigned id = 0;
    /// The index of the first code point of its cluster: a letter with its marks, or a joined syllable.
    int letter = 0;
    Vec2 offset;
    float advance = 0;
};

/// How finely a glyph is wanted, and how far it is to be fattened all round for an outline. In pixels.
struct GlyphRaster {
    int emSize = 0;
    float outlineWidth = 0;

    bool operator==(const GlyphRaster&) const = default;
};

/// A freshly drawn glyph, and where it lies in pixels from the pen, y up: its image's top row is the one under `box`'s
/// top.
struct GlyphBitmap {
    Image image;
    Rect box;
};

/// A glyph's picture, placed in ems from the pen. Without a texture there is nothing to see.
struct GlyphImage {
    Retained<Texture> texture;
    Quad quad;
};

/// A source of glyphs. Fonts are read once and kept for the life of the process.
class Font {
public:
    /// Takes the names that `Label::create` does. Null, and one log line, when it is missing or malformed.
    static Font* find(const std::string& name);
    /// The first font of the package's "Fonts/" folder that has the letter, those named "Fallback…" first; or null.
    static Font* fallbackFor(char32_t letter);

    virtual ~Font() = default;

    /// From the top of a line down to its baseline, and to its bottom, in ems.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    /// The size in points at which a bitmap font was drawn; zero for any other.
    virtual float bitmapSize() const { return 0; }

    virtual bool has(char32_t letter) const = 0;
    /// Appends the glyphs for the letters from `begin` up to `end`, which are all of one script.
    virtual void shape(std::u32string_view text, int begin, int end, std::vector<Glyph>& glyphs) = 0;
    virtual GlyphImage image(unsigned glyph, GlyphRaster raster) = 0;
    /// The pixels of that picture, in main memory, to tell where the glyph's ink lies; none for a font whose glyphs
    /// come painted in a sheet of its own.
    virtual GlyphBitmap bitmap(unsigned /*glyph*/, GlyphRaster /*raster*/) { return {}; }
    /// Where the glyph has ink, in ems from the pen; empty for one that shows nothing.
    virtual Rect inkBox(unsigned glyph) = 0;

protected:
    float ascent_ = 0;
    float lineHeight_ = 0;
};

}  // namespace engine
