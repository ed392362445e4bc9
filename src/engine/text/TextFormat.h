#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Where a line that is too long may break. A word that is longer than a whole line breaks anywhere in either case.
enum class Wrap { Words, Anywhere };

/// How a text is set into lines. Lengths are in points.
struct TextFormat {
    float fontSize = 0;
    /// A side of zero follows the text. Lines wrap at the width; a text that is too tall runs over.
    Size box;
    /// Where lines wrap when the box has no width; zero or less is never.
    float maxLineWidth = 0;
    Wrap wrap = Wrap::Words;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    float letterSpacing = 0;
    float lineSpacing = 0;
};

}  // namespace engine
