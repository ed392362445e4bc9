/*
 * Turns text into positioned glyphs with HarfBuzz and later adds their outlines to a cairo path.
 * Typesetter::set picks a font for each letter, cuts the text into runs of one font and lets
 * shapeRun append each run to the line. Glyphs hold plain pointers to fonts that the Typesetter
 * owns, so a TextLine must not be traced after its Typesetter is gone.
 */
#include "pack/draw/Typesetter.h"

#include <cstdio>

#include "engine/base/Utf8.h"
#include "pack/frame/Phrase.h"

namespace pack {
namespace {

// HarfBuzz positions are integers, so fonts are scaled to this many units for one font size: an
// advance of 1024 is 0.5.
constexpr int kUnitsPerSize = 2048;

// What the drawing callbacks need for one glyph. Points are moved to the glyph's position in the
// line before `place` sees them, so it can bend a whole line and not just single letters.
struct Pen {
    cairo_t* context;
    const std::function<TextLine::Point(TextLine::Point)>& place;
    const TextLine::Glyph& glyph;

    TextLine::Point at(float x, float y) const {
        return place({glyph.x + x / kUnitsPerSize, glyph.y + y / kUnitsPerSize});
    }
};

// The cairo function is a template argument because HarfBuzz accepts only plain function pointers,
// which cannot capture it.
template <void (*Add)(cairo_t*, double, double)>
void addPoint(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    const Pen& pen = *static_cast<Pen*>(data);
    const TextLine::Point point = pen.at(x, y);
    Add(pen.context, point.x, point.y);
}

void addCurve(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x3,
              float y3, void*) {
    const Pen& pen = *static_cast<Pen*>(data);
    const TextLine::Point first = pen.at(x1, y1), second = pen.at(x2, y2), end = pen.at(x3, y3);
    cairo_curve_to(pen.context, first.x, first.y, second.x, second.y, end.x, end.y);
}

// Appends at the current end of the line: positions start from line.width, which grows by each
// advance, so runs must be shaped in reading order.
void shapeRun(const std::u32string& run, hb_font_t* font, TextLine& line) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.c_str()), -1, 0, -1);
    // Left unset, the language would come from this machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE);
    // Fills in only the properties still unset, such as script and direction, so it has to follow
    // the language above.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto sizes = [](hb_position_t units) { return static_cast<double>(units) / kUnitsPerSize; };
    for (unsigned i = 0; i < count; ++i) {
        line.glyphs.push_back(
            {font, glyphs[i].codepoint, line.width + sizes(positions[i].x_offset), sizes(positions[i].y_offset)});
        line.width += sizes(positions[i].x_advance);
    }
}

}  // namespace

void TextLine::trace(cairo_t* context, const std::function<Point(Point)>& place) const {
    const std::unique_ptr<hb_draw_funcs_t, decltype(&hb_draw_funcs_destroy)> strokes(hb_draw_funcs_create(),
                                                                                     hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(strokes.get(), addPoint<cairo_move_to>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(strokes.get(), addPoint<cairo_line_to>, nullptr, nullptr);
    // No callback is set for quadratic curves, which HarfBuzz then passes on as cubic ones.
    hb_draw_funcs_set_cubic_to_func(strokes.get(), addCurve, nullptr, nullptr);
    for (const Glyph& glyph : glyphs) {
        Pen pen{context, place, glyph};
#if HB_VERSION_ATLEAST(7, 0, 0)
        hb_font_draw_glyph(glyph.font, glyph.index, strokes.get(), &pen);
#else
        hb_font_get_glyph_shape(glyph.font, glyph.index, strokes.get(), &pen);
#endif
    }
}

hb_font_t* Typesetter::open(const FontSource& source) const {
    const std::scoped_lock lock(mutex_);
    // A map entry does not move, so the reference stays good. If opening fails, the entry stays
    // null and the next call tries again.
    Font& font = fonts_.try_emplace({source.path, source.face}, nullptr, hb_font_destroy).first->second;
    if (font) return font.get();

    hb_blob_t* file = hb_blob_create_from_file_or_fail(sources_.pathOf(source.path).c_str());
    if (!file) throw SourceError(source.path + ": this font is not installed; run scripts/setup");
    hb_face_t* face = hb_face_create(file, source.face);
    font.reset(hb_font_create(face));
    // The font holds its face and the face its file, so these two calls only give up this
    // function's own references.
    hb_face_destroy(face);
    hb_blob_destroy(file);
    hb_font_set_scale(font.get(), kUnitsPerSize, kUnitsPerSize);
    // The font is shared by all later callers, on whatever thread, so it must not change any more.
    hb_font_make_immutable(font.get());
    return font.get();
}

// The first font in the list that has the letter wins, so the order of `choices` is the order of
// preference.
hb_font_t* Typesetter::fontWith(char32_t letter, const std::vector<FontSource>& choices) const {
    for (const FontSource& choice : choices) {
        hb_codepoint_t glyph = 0;
        if (hb_font_t* font = open(choice); hb_font_get_nominal_glyph(font, letter, &glyph)) return font;
    }
    // A box in place of a letter is worse than no picture: the player would see it in every copy of the game.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(letter));
    throw PhraseError(std::string("no font has the letter ") + code);
}

TextLine Typesetter::set(const std::string& text, const std::string& language) const {
    const std::vector<FontSource> choices = fontsFor(language);
    TextLine line;
    std::u32string run;
    hb_font_t* runFont = nullptr;
    for (const char32_t letter : engine::toUtf32(text)) {
        hb_font_t* font = fontWith(letter, choices);
        // A change of font ends the run. Two letters from the first font, one from a fallback and
        // another from the first make three runs, and no kerning reaches across them. Empty text
        // gives no glyphs and width 0.
        if (font != runFont && !run.empty()) shapeRun(std::exchange(run, {}), runFont, line);
        runFont = font;
        run += letter;
    }
    if (!run.empty()) shapeRun(run, runFont, line);
    return line;
}

}  // namespace pack
