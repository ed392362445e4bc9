/*
 * Loads a scalable font and gives its metrics, shaped glyphs and pictures. HarfBuzz and FreeType
 * each open the same file at face 0, so the glyph numbers that `shape` gets from one can be drawn
 * by the other. Shaping and ink boxes work in font units turned into ems, so they hold for every
 * size; only `rasterize` works in pixels. Pictures asked for through `image` are kept in the
 * shared atlas, while `bitmap` draws anew. A font reuses one buffer and one glyph slot, so its
 * calls must not overlap.
 */
#include "engine/text/VectorFont.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "engine/graphics/Image.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

/// Owns a handle of a C library.
template <class Handle, auto destroy>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, std::integral_constant<decltype(destroy), destroy>>;

FT_Library freeType() {
    // Made once, on the first call, and never released, since faces and strokers are made from it.
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

/// The band that a round pen leaves when it follows the contours of a glyph.
Owned<FT_Glyph, FT_Done_Glyph> strokeOf(FT_GlyphSlot slot, float radius) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(freeType(), &stroker);
    // The radius goes in as 64ths of a pixel: 1.5 becomes 96.
    FT_Stroker_Set(stroker, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph glyph = nullptr;
    // This copies the slot's glyph, so the slot keeps its own contours; `true` lets the band
    // replace the copy and free it. If the copy fails, the result is null and `rasterize` paints
    // no outline.
    if (FT_Get_Glyph(slot, &glyph) == 0) FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
    return Owned<FT_Glyph, FT_Done_Glyph>(glyph);
}

/// The whole pixels around the contours, and a clear one more on every side for filtering to fade into.
Rect pixelBoxAround(const FT_Outline& contours, float margin) {
    FT_BBox box;
    FT_Outline_Get_CBox(&contours, &box);
    // With no margin, an edge at -10 is -0.16 pixels and gives -2, and one at 650 is 10.16 and
    // gives 12 from `above`: a box 14 pixels wide.
    const auto below = [&](FT_Pos edge) { return std::floor(static_cast<float>(edge) / kSubpixels - margin) - 1; };
    const auto above = [&](FT_Pos edge) { return std::ceil(static_cast<float>(edge) / kSubpixels + margin) + 1; };
    return Rect::spanning({below(box.xMin), below(box.yMin)}, {above(box.xMax), above(box.yMax)});
}

/// Adds what the contours cover to a picture, in premultiplied white.
void paint(FT_Outline& contours, GlyphBitmap& bitmap) {
    FT_Raster_Params parameters{};
    // Direct mode hands over spans of coverage instead of filling a bitmap of FreeType's own,
    // which lets a second call add to the same picture.
    parameters.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    parameters.clip_box = {std::lround(bitmap.box.left()), std::lround(bitmap.box.bottom()),
                           std::lround(bitmap.box.right()), std::lround(bitmap.box.top())};
    parameters.user = &bitmap;
    parameters.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& [image, box] = *static_cast<GlyphBitmap*>(user);
        for (const FT_Span& span : std::span(spans, count)) {
            // FreeType's y grows upwards and the picture's rows grow downwards: with the box's top
            // at 12, y = 11 lands in row 0.
            Color* first = &image.at(span.x - static_cast<int>(box.left()), static_cast<int>(box.top()) - 1 - y);
            for (Color& pixel : std::span(first, span.len)) {
                // The sum is capped because the fill and its outline overlap along the contour,
                // where a plain sum could wrap around in eight bits.
                const auto coverage = static_cast<std::uint8_t>(std::min(kOpaque, pixel.a + span.coverage));
                pixel = {coverage, coverage, coverage, coverage};
            }
        }
    };
    FT_Outline_Render(freeType(), &contours, &parameters);
}

/// HarfBuzz chooses and places the glyphs, FreeType draws them. Nothing is hinted, so a text scales evenly.
class VectorFont : public Font {
public:
    VectorFont(FT_Face face, const std::string& path) : face_(face), unitsPerEm_(face->units_per_EM) {
        const Owned<hb_blob_t*, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        // HarfBuzz counts references, so the font keeps the file and its tables alive after these
        // two handles go. Its scale is left at the default, units per em, which `toEms` relies on.
        const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        shaper_.reset(hb_font_create(tables.get()));
        ascent_ = toEms(face->ascender);
        lineHeight_ = toEms(face->ascender - face->descender);
    }

    bool has(char32_t letter) const override {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(shaper_.get(), letter, &glyph);
    }

    void shape(std::u32string_view text, int begin, int end, std::vector<Glyph>& glyphs) override {
        // Without the optional ligatures, the two letters of "fi" can be coloured and moved apart.
        constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        hb_buffer_t* buffer = buffer_.get();
        // This also resets direction, script and language, so they must be set again for each
        // text.
        hb_buffer_clear_contents(buffer);
        // The whole text goes in as context, so letters outside `begin` to `end` can influence the
        // shapes without getting glyphs. Clusters therefore count from the start of the text, not
        // from `begin`.
        hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(text.data()),
                                 static_cast<int>(text.size()), begin, end - begin);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        // Left unset, the language would be guessed from the locale of the process.
        hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
        // Fills in only what is still unset, here the script, so it must follow the two calls
        // above.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper_.get(), buffer, &kNoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* chosen = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            glyphs.push_back({this, chosen[i].codepoint, static_cast<int>(chosen[i].cluster),
                              Vec2(toEms(placed[i].x_offset), toEms(placed[i].y_offset)), toEms(placed[i].x_advance)});
        }
    }

    GlyphImage image(unsigned glyph, GlyphRaster raster) override {
        const GlyphAtlas::Key key{this, glyph, raster};
        const GlyphImage* known = GlyphAtlas::shared().find(key);
        return known ? *known : GlyphAtlas::shared().add(key, rasterize(glyph, raster));
    }

    GlyphBitmap bitmap(unsigned glyph, GlyphRaster raster) override { return rasterize(glyph, raster); }

    Rect inkBox(unsigned glyph) override {
        // A glyph without contours, or one that fails to load, keeps the default box and is not
        // loaded again.
        const auto [known, isNew] = inks_.try_emplace(glyph);
        if (isNew &&
            FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
            face_->glyph->outline.n_points > 0) {
            FT_BBox box;
            FT_Outline_Get_CBox(&face_->glyph->outline, &box);
            known->second = Rect::spanning({toEms(box.xMin), toEms(box.yMin)}, {toEms(box.xMax), toEms(box.yMax)});
        }
        return known->second;
    }

private:
    float toEms(FT_Pos units) const { return static_cast<float>(units) / unitsPerEm_; }

    GlyphBitmap rasterize(unsigned glyph, GlyphRaster raster) const {
        // Changes the face's size and then its slot, even though the method is const. The slot
        // must hold this glyph until the outline below has been stroked.
        FT_Set_Pixel_Sizes(face_.get(), 0, raster.emSize);
        if (FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        FT_Outline& contours = face_->glyph->outline;
        const Rect box = pixelBoxAround(contours, raster.outlineWidth);
        // A space has no contours, but its box would still be 2 by 2 pixels because of the clear
        // border.
        if (contours.n_points == 0 || !GlyphAtlas::canHold(box.size)) return {};

        GlyphBitmap bitmap{Image({static_cast<int>(box.size.width), static_cast<int>(box.size.height)}), box};
        paint(contours, bitmap);
        // The pen is centred on the contour, so the band reaches `outlineWidth` outwards, which is
        // the margin that the box was given.
        if (const auto stroke = raster.outlineWidth > 0 ? strokeOf(face_->glyph, raster.outlineWidth) : nullptr) {
            paint(reinterpret_cast<FT_OutlineGlyph>(stroke.get())->outline, bitmap);
        }
        return bitmap;
    }

    Owned<FT_Face, FT_Done_Face> face_;
    float unitsPerEm_;
    Owned<hb_font_t*, hb_font_destroy> shaper_;
    Owned<hb_buffer_t*, hb_buffer_destroy> buffer_{hb_buffer_create()};
    std::unordered_map<unsigned, Rect> inks_;
};

}  // namespace

std::unique_ptr<Font> loadVectorFont(const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(freeType(), path.c_str(), 0, &face) != 0) return nullptr;
    // The new font takes over the face and will release it. A face with bitmaps only has no
    // contours to draw, so it is released here.
    if (FT_IS_SCALABLE(face)) return std::make_unique<VectorFont>(face, path);
    FT_Done_Face(face);
    return nullptr;
}

}  // namespace engine
