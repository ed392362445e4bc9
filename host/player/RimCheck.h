#pragma once

#include <optional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"

namespace player {

/// How a text lies on a picture under it, as the picture's rim judges it.
struct RimJudgement {
    enum class Kind {
        /// Most of its ink stands off the picture's: the text is laid on what lies below.
        OffIt,
        /// The picture is not mostly of the colour under the text, its face, as a badge's burst or an icon that a
        /// count is set over: no plate.
        NoPlate,
        /// Its ink keeps to the plate's face, or to what the face encloses, as a pattern or a badge's dashed ring.
        Keeps,
        /// Its ink, outline included, stands on the plate's rim, the band of other colours that the plate draws along
        /// its outline inside its box, which its transparent outside or its box's edge reaches through them, or off
        /// the plate; or it comes so near a stroke of its own colour that the eye joins them.
        Crosses,
    };
    Kind kind;
    /// Of a text that crosses, how much of its ink does.
    std::string detail;
};

/// It draws the text to read the colours of its ink.
RimJudgement judgeRim(engine::Label& label, const engine::Sprite& ground);

}  // namespace player
