/*
 * Draws a labelled contact sheet of icons or artwork frames. The selection decides which of the
 * two is searched, and a word filter keeps the matches; both ways end in the same kind of list of
 * named drawings. These are rendered in parallel, laid out in rows from left to right, pasted onto
 * one page with Cairo and written as a picture.
 */
#include "pack/run/Preview.h"

#include <algorithm>
#include <cmath>

#include "pack/art/Catalogue.h"
#include "pack/draw/Cairo.h"
#include "pack/frame/Disk.h"
#include "pack/text/Texts.h"

namespace pack {
namespace {

constexpr int kPageWidth = 1800;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 20;
constexpr int kNarrowestCell = 120;
constexpr Extent kIconSize{170, 170};

using Filter = std::function<bool(const std::string&)>;

// The words are split once and kept inside the returned function, so it does not depend on the
// argument's lifetime. Matching is by plain substring, and case counts.
Filter containsAnyOf(const std::string& words) {
    return [words = split(words, ',')](const std::string& name) {
        return std::ranges::any_of(words,
                                   [&](const std::string& word) { return name.find(word) != std::string::npos; });
    };
}

std::vector<Frame> selectIcons(const Studio& studio, const Filter& matches) {
    std::vector<Frame> frames;
    for (const std::string& name : studio.iconNames()) {
        if (matches(name) && !name.ends_with("-tone"))
            frames.push_back({name, studio.compose(Json("icon " + name, name), kIconSize)});
    }
    return frames;
}

std::vector<Frame> selectFrames(const std::vector<Artwork>& artworks, const Filter& matches) {
    std::vector<Frame> frames;
    for (const Artwork& artwork : artworks) {
        for (std::size_t i = 0; i < artwork.frames.size(); ++i) {
            // `rows[i]` describes `frames[i]`, so the two lists must keep the same order. One
            // condition with three ways to match adds a frame once at most.
            if (matches(artwork.path) || matches(artwork.frames[i].name) ||
                matches(std::string(artwork.rows[i].file()))) {
                frames.push_back(artwork.frames[i]);
            }
        }
    }
    return frames;
}

/// Few frames are shown large. Among many, the big ones shrink so that the page stays readable.
Bitmap renderForPage(const Drawing& drawing, std::size_t count) {
    const double longest = std::max(drawing.size.width, drawing.size.height);
    // Room for the longer side shrinks with the root of the count: 4 frames get 800 each, and from
    // 33 frames on the floor of 280 holds. The scale never exceeds 1, so nothing is enlarged.
    const double room = std::max(280.0, (kPageWidth - 200) / std::sqrt(static_cast<double>(count)));
    return drawing.render(std::min(count > 60 ? 2.0 / 3 : 1.0, room / longest));
}

// Cairo's source keeps a reference to the surface, whose pixels belong to `bitmap` and die with it
// on return. Setting a plain colour at the end makes the context let go of that surface in time.
void paste(cairo_t* context, Bitmap bitmap, int x, int y) {
    cairo_set_source_surface(context, surfaceOn(bitmap).get(), x, y);
    cairo_paint(context);
    cairo_set_source_rgb(context, 0, 0, 0);
}

Bitmap layOut(const Studio& studio, const std::vector<Frame>& frames) {
    std::vector<Bitmap> bitmaps(frames.size());
    // Each task writes only its own element of a vector sized beforehand, so the tasks need no
    // lock.
    parallelFor(frames.size(), [&](std::size_t i) { bitmaps[i] = renderForPage(frames[i].drawing, frames.size()); });

    std::vector<Sheet::Place> cells;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int width = std::max(bitmaps[i].width, kNarrowestCell);
        // `bottom` already includes the caption and gap of the row above, so the next row starts
        // there.
        if (x + width + kGap > kPageWidth) std::tie(x, y) = std::pair(kGap, bottom);
        cells.push_back({frames[i].name, x, y, width, bitmaps[i].height});
        x += width + kGap;
        right = std::max(right, x);
        // Both edges take in the gap after the last cell, so the page gets its margin without
        // further sums.
        bottom = std::max(bottom, y + bitmaps[i].height + kCaptionHeight + kGap);
    }

    Bitmap page(right, bottom);
    const Context context = contextOn(page);
    cairo_set_source_rgb(context.get(), 0.2, 0.24, 0.32);
    cairo_paint(context.get());
    const Json caption(std::string("text '{name}' left font=14"), "caption");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Sheet::Place& cell = cells[i];
        // The lighter ground shows the frame's extent.
        cairo_set_source_rgb(context.get(), 0.38, 0.46, 0.58);
        // Takes the bitmap's width because the cell may have been widened to 120 for its caption.
        // It must come before the bitmap is moved away.
        cairo_rectangle(context.get(), cell.x, cell.y, bitmaps[i].width, cell.height);
        cairo_fill(context.get());
        paste(context.get(), std::move(bitmaps[i]), cell.x, cell.y);
        const Extent captionSize{static_cast<double>(cell.width), kCaptionHeight};
        paste(context.get(), studio.compose(caption, captionSize, {{"name", cell.name}}).render(1), cell.x,
              cell.y + cell.height);
    }
    return page;
}

}  // namespace

std::size_t writePreview(const std::string& contentFolder, const std::string& selection,
                         const std::string& outputFile) {
    constexpr std::string_view kIconPrefix = "icon:";
    const Sources sources(contentFolder);
    const Texts texts(sources);
    const Studio studio(sources, texts);
    const std::vector<Frame> frames = selection.starts_with(kIconPrefix)
                                          ? selectIcons(studio, containsAnyOf(selection.substr(kIconPrefix.size())))
                                          : selectFrames(readArt(sources, studio, texts), containsAnyOf(selection));
    // Also keeps an empty list from layOut, which would make a page of 0 by 0.
    if (frames.empty()) throw SourceError("nothing in " + contentFolder + "/art matches \"" + selection + "\"");
    writeFile(outputFile, encodePicture(outputFile, layOut(studio, frames), {}).bytes);
    return frames.size();
}

}  // namespace pack
