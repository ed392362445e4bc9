#include <gtest/gtest.h>
#include <hb.h>

#include <string>

#include "engine/base/Utf8.h"
#include "pack/PackTest.h"
#include "pack/frame/Plan.h"
#include "pack/text/Fonts.h"

namespace pack {
namespace {

void countOutline(hb_draw_funcs_t*, void* outlines, hb_draw_state_t*, float, float, void*) {
    ++*static_cast<int*>(outlines);
}

/// How many closed outlines the letter has in the first of the lettering's fonts for the language that has it: a
/// loop or a counter adds one.
int outlinesOf(const Sources& sources, char32_t letter, const std::string& language) {
    for (const FontSource& choice : fontsFor(language)) {
        hb_blob_t* file = hb_blob_create_from_file_or_fail(sources.pathOf(choice.path).c_str());
        if (!file) continue;
        hb_face_t* face = hb_face_create(file, choice.face);
        hb_font_t* font = hb_font_create(face);
        hb_codepoint_t glyph = 0;
        int outlines = -1;
        if (hb_font_get_nominal_glyph(font, letter, &glyph)) {
            hb_draw_funcs_t* pen = hb_draw_funcs_create();
            hb_draw_funcs_set_move_to_func(pen, countOutline, nullptr, nullptr);
            outlines = 0;
#if HB_VERSION_ATLEAST(7, 0, 0)
            hb_font_draw_glyph(font, glyph, pen, &outlines);
#else
            hb_font_get_glyph_shape(font, glyph, pen, &outlines);
#endif
            hb_draw_funcs_destroy(pen);
        }
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(file);
        if (outlines >= 0) return outlines;
    }
    return 0;
}

using LetteringTest = PackTest;

TEST_F(LetteringTest, ThaiLettersKeepTheirLoopsInPictures) {
    const Sources sources(folder_.path("content"));
    // Each opens its stroke with a loop, which a loopless face draws as a plain stem: "น" reads as "u".
    for (const char32_t letter : std::u32string(U"นมชดบร")) {
        EXPECT_GE(outlinesOf(sources, letter, "Th"), 2) << engine::toUtf8(std::u32string(1, letter));
    }
    EXPECT_EQ(outlinesOf(sources, U'u', "Th"), 1) << "a letter without a loop is one outline";
}

}  // namespace
}  // namespace pack
