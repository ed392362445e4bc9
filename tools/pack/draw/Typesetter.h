#pragma once

#include <hb.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "pack/draw/Cairo.h"
#include "pack/frame/Plan.h"
#include "pack/text/Fonts.h"

namespace pack {

/// A shaped line of text. Lengths are in font sizes, from the start of the baseline, with y up.
struct TextLine {
    struct Glyph {
        hb_font_t* font;
        unsigned index;
        double x, y;
    };
    struct Point {
        double x, y;
    };

    std::vector<Glyph> glyphs;
    double width = 0;

    /// Adds the outlines to the context's path, with every point passed through `place`.
    void trace(cairo_t* context, const std::function<Point(Point)>& place) const;
};

/// Shapes text in the title font, and in a fallback font where that lacks a letter.
class Typesetter {
public:
    explicit Typesetter(const Sources& sources) : sources_(sources) {}

    TextLine set(const std::string& text, const std::string& language) const;

private:
    using Font = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;

    hb_font_t* open(const FontSource& source) const;
    hb_font_t* fontWith(char32_t letter, const std::vector<FontSource>& choices) const;

    const Sources& sources_;
    mutable std::mutex mutex_;
    mutable std::map<std::pair<std::string, unsigned>, Font> fonts_;
};

}  // namespace pack
