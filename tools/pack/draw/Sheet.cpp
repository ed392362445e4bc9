/*
 * Renders frames, packs them onto one texture and writes the lists that go with it. Sheet::pack
 * measures the bitmaps, lets arrange find their positions, and copies each one in with a border.
 * The places it records leave out that border, and frameList writes them out as a property list.
 * The other functions work from the frames' drawings alone and need no sheet.
 */
#include "pack/draw/Sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/system/PropertyList.h"
#include "pack/frame/Phrase.h"

namespace pack {
namespace {

// Limits both width and height. The error text in arrange spells the number out, so change them
// together.
constexpr int kLargestTexture = 4096;
/// Around each frame, filled with its edge pixels, so that smooth sampling neither fades an edge nor shows a neighbour.
constexpr int kBorder = 1;

/// Widens a square of the frames' area until they all fit.
void arrange(std::vector<stbrp_rect>& boxes) {
    double area = 0;
    int width = 1;
    for (const stbrp_rect& box : boxes) {
        area += box.w * box.h;
        width = std::max<int>(width, box.w);
    }
    // Starts with five percent more than the side of a perfect square, as packing leaves gaps, but
    // never narrower than the widest box.
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.05));
    // One node for each pixel of the greatest width, since with fewer nodes than pixels the packer
    // may round widths up. The packer uses this memory in place, so it has to outlive the context.
    std::vector<stbrp_node> nodes(kLargestTexture);
    for (;; width += width / 4 + 1) {
        stbrp_context context;
        stbrp_init_target(&context, std::min(width, kLargestTexture), kLargestTexture, nodes.data(), kLargestTexture);
        stbrp_setup_heuristic(&context, STBRP_HEURISTIC_Skyline_BL_sortHeight);
        if (stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()))) return;
        // Checked only after a failed attempt, so the full width does get its try: 3500 grows to
        // 4376, is clamped to 4096, and only then gives up.
        if (width >= kLargestTexture) throw PhraseError("the frames do not fit on one texture of 4096 pixels square");
    }
}

void copyWithBorder(const Bitmap& frame, const Sheet::Place& place, Bitmap& sheet) {
    for (int y = -kBorder; y < frame.height + kBorder; ++y) {
        for (int x = -kBorder; x < frame.width + kBorder; ++x) {
            // The place is that of the frame without its border, so -1 lands in the border and
            // repeats pixel 0. The clamp needs a frame of at least one pixel each way.
            sheet.at(place.x + x, place.y + y) =
                frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
        }
    }
}

}  // namespace

std::vector<Bitmap> renderAll(const std::vector<Frame>& frames, double pixelsPerUnit) {
    std::vector<Bitmap> bitmaps(frames.size());
    // Each job writes only its own element of a vector that is already full size, so the jobs need
    // no lock and the order stays that of the frames.
    parallelFor(frames.size(), [&](std::size_t i) { bitmaps[i] = frames[i].drawing.render(pixelsPerUnit); });
    return bitmaps;
}

Sheet Sheet::pack(const std::vector<Frame>& frames, double pixelsPerUnit) {
    return pack(frames, renderAll(frames, pixelsPerUnit));
}

Sheet Sheet::pack(const std::vector<Frame>& frames, const std::vector<Bitmap>& bitmaps) {
    std::vector<stbrp_rect> boxes;
    for (const Bitmap& bitmap : bitmaps)
        boxes.push_back({.w = bitmap.width + 2 * kBorder, .h = bitmap.height + 2 * kBorder});
    if (!boxes.empty()) arrange(boxes);

    // The sheet is cut to the space used, not to the width that was tried. Starting at 1 gives an
    // empty list a bitmap of one pixel.
    int width = 1, height = 1;
    for (const stbrp_rect& box : boxes) {
        width = std::max(width, box.x + box.w);
        height = std::max(height, box.y + box.h);
    }
    Sheet sheet{Bitmap(width, height)};
    // Frames, bitmaps and boxes are matched by index, which works because the packer returns the
    // boxes in their original order. A 10 by 8 frame has a 12 by 10 box; with that box at (0, 0),
    // its place is (1, 1).
    for (std::size_t i = 0; i < frames.size(); ++i) {
        sheet.places.push_back(
            {frames[i].name, boxes[i].x + kBorder, boxes[i].y + kBorder, bitmaps[i].width, bitmaps[i].height});
        copyWithBorder(bitmaps[i], sheet.places.back(), sheet.bitmap);
    }
    return sheet;
}

Bytes Sheet::frameList(const std::string& textureFile) const {
    using Map = engine::Value::Map;
    Map frames;
    for (const auto& [name, x, y, width, height] : places) {
        // Written as "x y width height", such as "1 1 10 8". A later frame of the same name would
        // replace the earlier entry.
        frames[name] =
            std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height);
    }
    return toBytes(
        engine::PropertyList::toXml(Map{{"frames", frames}, {"metadata", Map{{"textureFileName", textureFile}}}}));
}

std::string faceList(const std::vector<Frame>& frames) {
    std::string list;
    for (const Frame& frame : frames) {
        const std::vector<FaceBox> faces = frame.drawing.faces();
        // Frames without faces get no line, so a reader cannot expect one for each frame.
        if (faces.empty()) continue;
        list += frame.name;
        for (const FaceBox& face : faces) {
            char written[96];
            std::snprintf(written, sizeof written, "\t%.4f %.4f %.4f %.4f", face.left, face.bottom, face.width,
                          face.height);
            list += written;
        }
        list += '\n';
    }
    return list;
}

std::string letteringList(const std::vector<Frame>& frames) {
    std::string list;
    for (const Frame& frame : frames) {
        for (const Lettering& lettering : frame.drawing.letterings()) {
            char sizes[64];
            std::snprintf(sizes, sizeof sizes, "\t%.4f %.4f", lettering.em, lettering.englishEm);
            list += frame.name + sizes;
            // Line breaks in the text become tabs, so each lettering stays on one line. A frame
            // with several letterings repeats its name.
            for (const std::string& line : split(lettering.text, '\n')) list += "\t" + line;
            list += '\n';
        }
    }
    return list;
}

std::string fingerprint(const std::vector<Frame>& frames, const Settings& settings) {
    std::string inputs;
    for (const std::uint32_t word : settings.textureKey) inputs += std::to_string(word) + " ";
    // The result is the joined text itself, not a hash. Renaming, adding or reordering frames
    // changes it, as does a change in a drawing's own fingerprint.
    for (const Frame& frame : frames) inputs += frame.name + "\n" + frame.drawing.fingerprint;
    return inputs;
}

}  // namespace pack
