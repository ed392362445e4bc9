/*
 * Gathers the drawings of an animation under generated names and turns them into one sheet,
 * cutting some of them into jagged fragments. Adding a drawing compares its fingerprint with those
 * already held, so a repeated look gets its earlier name back. A drawing wanted in pieces is held
 * as a second frame whose name ends in the fragments suffix. Packing lays out the frames first,
 * then cuts up the suffixed ones in place and appends their nine cells to the sheet's places.
 */
#include "pack/animation/FrameSet.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/system/Random.h"
#include "pack/frame/Phrase.h"

namespace pack {
namespace {

using engine::Vec2;

/// Marks a copy of a picture that is cut up once it is on the sheet.
const std::string kFragmentsSuffix = "#";

/// Clears a cell outside an uneven four-sided chip that has a corner on each of the cell's sides.
void chip(Bitmap& bitmap, const Sheet::Place& cell, engine::Random& random) {
    const auto along = [&](int length) { return random.floatBetween(0.08f, 0.4f) * static_cast<float>(length); };
    const Vec2 size(cell.width, cell.height);
    // The braces fix the order of the four random draws, so a given seed yields the same chip.
    const std::array<Vec2, 4> corners = {Vec2(along(cell.width), 1), Vec2(size.x - 1, along(cell.height)),
                                         Vec2(size.x - along(cell.width), size.y - 1),
                                         Vec2(1, size.y - along(cell.height))};
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            float coverage = 1;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const Vec2 side = (corners[(i + 1) % corners.size()] - corners[i]).normalized();
                // The cross product with a unit side is the distance in pixels from that side,
                // positive inside. Taking the least of the four, capped at 1, gives an edge that
                // fades over one pixel.
                coverage = std::min(coverage, side.cross(Vec2(x + 0.5, y + 0.5) - corners[i]));
            }
            for (std::byte& channel : std::as_writable_bytes(std::span(&bitmap.at(cell.x + x, cell.y + y), 1))) {
                channel = static_cast<std::byte>(std::to_integer<int>(channel) * std::max(coverage, 0.f));
            }
        }
    }
}

struct Grid {
    int columns;
    int rows;
};

/// A long thing is cut across only, or its fragments would be slivers.
Grid gridFor(Extent picture) {
    // The comparisons are strict: 300 by 100 is still cut three by three, while 400 by 100 becomes
    // nine columns.
    constexpr int kSide = 3;
    static_assert(kSide * kSide == FrameSet::kFragmentCount);
    if (picture.width > kSide * picture.height) return {FrameSet::kFragmentCount, 1};
    if (picture.height > kSide * picture.width) return {1, FrameSet::kFragmentCount};
    return {kSide, kSide};
}

// The place is taken by value because the loop appends to the vector that holds it, which may move
// its elements.
void cutIntoFragments(Sheet& sheet, const Sheet::Place whole, Grid grid) {
    engine::Random random(1);
    const int width = whole.width / grid.columns;
    const int height = whole.height / grid.rows;
    if (width < 1 || height < 1) throw PhraseError("a part is too small to shatter");
    for (int index = 0; index < FrameSet::kFragmentCount; ++index) {
        // In a grid of three columns, index 5 is column 2 of row 1. The name must match what
        // addFragment returns.
        sheet.places.push_back({whole.name + std::to_string(index), whole.x + index % grid.columns * width,
                                whole.y + index / grid.columns * height, width, height});
        chip(sheet.bitmap, sheet.places.back(), random);
    }
}

}  // namespace

std::string FrameSet::add(const Drawing& drawing) {
    return add(drawing, "");
}

std::string FrameSet::addFragment(const Drawing& drawing, int index) {
    return add(drawing, kFragmentsSuffix) + std::to_string(index);
}

// The suffix is part of the look as well as of the name. Cutting destroys the picture on the
// sheet, so a drawing shown both whole and in fragments needs two frames.
std::string FrameSet::add(const Drawing& drawing, const std::string& suffix) {
    const std::string name = prefix_ + std::to_string(frames_.size()) + suffix;
    const auto [entry, isNew] = namesByLook_.emplace(drawing.fingerprint + suffix, name);
    if (isNew) frames_.push_back({name, drawing});
    return entry->second;
}

Vec2 FrameSet::fragmentPlace(Extent picture, int index) {
    const auto [columns, rows] = gridFor(picture);
    // Here y points up, so fragment 0 of a three by three grid lies at (-1/3, 1/3).
    return {(index % columns + 0.5) / columns - 0.5, 0.5 - (index / columns + 0.5) / rows};
}

Sheet FrameSet::pack(double pixelsPerUnit) const {
    Sheet sheet = Sheet::pack(frames_, pixelsPerUnit);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const auto& [name, drawing] = frames_[i];
        // Fragments go to the end of the places, so index i still belongs to frame i.
        if (name.ends_with(kFragmentsSuffix)) cutIntoFragments(sheet, sheet.places[i], gridFor(drawing.size));
    }
    return sheet;
}

}  // namespace pack
