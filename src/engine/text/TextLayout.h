#pragma once

#include <optional>
#include <vector>

#include "engine/text/TextFormat.h"

namespace engine {

struct ShapedText;

/// A shaped text set into lines, in points from the lower left corner of its box. Cheap enough to redo at every change.
struct TextLayout {
    struct Line {
        Vec2 baselineStart;
        float width;
        /// The code point index of its first letter, blanks and controls included: where the line before it broke.
        int firstLetter;
        /// The line before it broke where the text allows no break, inside a word longer than the line: one that the
        /// Unicode rules or the text's word joiners hold whole, such as a number, a clock or a word in Latin letters.
        bool startsInsideWord = false;
    };

    static TextLayout of(const ShapedText& text, const TextFormat& format);

    /// The box, with the text's extent for a side that it leaves open.
    Size size;
    Size textSize;
    /// The x of the pen after the last letter.
    float textEnd = 0;
    std::vector<Line> lines;
    /// Where the pen stands for each glyph of the text.
    std::vector<Vec2> glyphOrigins;
    /// By code point index: as wide as the letter advances and as high as its line. None for blanks and marks.
    std::vector<std::optional<Rect>> letterBoxes;
};

}  // namespace engine
