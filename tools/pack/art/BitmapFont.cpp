/*
 * Draws every glyph of a font with room to spare, cuts it to its ink, packs the results on one
 * page and describes them in BMFont text. What trim cuts away at the left and top returns in the
 * offsets, so a glyph lands where it was drawn. The frames, the cut letters, their corners and the
 * sheet's places are matched by index and must keep one order.
 */
#include "pack/art/BitmapFont.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace pack {
namespace {

/// In font sizes: the baseline below the top of a line, and the extra room after a letter for its outline.
constexpr double kBaseline = 1.01;
constexpr double kTracking = 0.04;
/// Whole words are numbered from the start of a private-use plane.
constexpr std::size_t kFirstWordId = 0xf0000;

struct Corner {
    int x, y;
};

/// Cuts the bitmap down to its ink and gives where that began.
Corner trim(Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // Without ink, as for a space, left is still the full width while right and bottom are 0. The
    // result is then one transparent pixel, so the glyph keeps a place on the sheet.
    if (left > right) left = top = 0;
    Bitmap ink(right - left + 1, bottom - top + 1);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) ink.at(x, y) = bitmap.at(left + x, top + y);
    }
    bitmap = std::move(ink);
    return {left, top};
}

}  // namespace

Outputs makeBitmapFont(const Artwork& font, const Definition& definition, const Settings& settings) {
    // With a font size of 40 and 2 pixels per unit, the line height of 1.3 gives 104.
    const auto pixels = [&](double fontSizes) {
        return static_cast<int>(std::lround(fontSizes * font.fontSize * definition.pixelsPerUnit));
    };
    std::vector<Bitmap> letters = renderAll(font.frames, definition.pixelsPerUnit);
    std::vector<Corner> corners;
    for (Bitmap& letter : letters) corners.push_back(trim(letter));
    const Sheet sheet = Sheet::pack(font.frames, letters);

    const std::string page = withoutEnding(font.path) + ".png";
    std::string text = engine::formatText(
        "info face=\"%s\" size=%d unicode=1 padding=0,0,0,0 spacing=2,2\n"
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n"
        "page id=0 file=\"%s\"\nchars count=%zu\n",
        fileName(withoutEnding(font.path)).c_str(), pixels(1), pixels(kLineHeight), pixels(kBaseline),
        sheet.bitmap.width, sheet.bitmap.height, fileName(page).c_str(), letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Sheet::Place& place = sheet.places[i];
        // Takes off the margins that addFonts put on: at size 50 a drawing 105 wide gives 105 / 50
        // - 1.6 = 0.5.
        const double width = font.frames[i].drawing.size.width / font.fontSize - 2 * kLetterMargin;
        const std::u32string codes = engine::toUtf32(place.name);
        // The index keeps the ids of words apart: the word at index 100 gets 0xf0064.
        const auto id = static_cast<unsigned>(codes.size() == 1 ? codes.front() : kFirstWordId + i);
        if (codes.size() > 1) text += engine::formatText("word id=%u text=\"%s\"\n", id, place.name.c_str());
        const bool isMark = pixels(width) == 0;
        // A letter stands half the tracking to the right of the pen, which then moves by the width
        // and the whole tracking. A mark does not move the pen and goes half the tracking to the
        // left, which lines it up with the letter before it.
        text += engine::formatText(
            "char id=%u x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n", id, place.x,
            place.y, place.width, place.height,
            corners[i].x - pixels(kLetterMargin + (isMark ? kTracking : -kTracking) / 2),
            corners[i].y - pixels((kLetterHeight - kLineHeight) / 2), isMark ? 0 : pixels(width + kTracking));
    }
    return {{definition.folder + font.path, toBytes(text)},
            encodePicture(definition.folder + page, sheet.bitmap, settings)};
}

}  // namespace pack
