#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Where a line that is too long may break: where the Unicode rules allow; only between words (at spaces and Thai
/// word ends), as Korean is set; or between any two letters. A word that is longer than a whole line breaks where its
/// letters allow in every case.
enum class Wrap { Words, KeepAll, Anywhere };

/// How a text is set into lines. Lengths are in points.
struct TextFormat {
    /// Code points that a reader takes as one term, such as a tutorial's highlight.
    struct Term {
        int first = 0;
        int count = 0;
        /// It is a word whose syllables spaces part, as a Vietnamese term is ("cổng dịch chuyển"): a line parts it
        /// only where it is wider than a line, though keeping it whole takes a line more.
        bool isWord = false;

        bool operator==(const Term&) const = default;
    };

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
    /// A line parts it only where no way that keeps it whole takes as few lines; none where it is empty.
    Term heldTerm;
};

}  // namespace engine
