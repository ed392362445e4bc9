/*
 * Measures text in a second label that copies the font and spacing, and reads the wrapping limit
 * from the format.
 */
#include "host/player/TextWidth.h"

#include "engine/text/Label.h"

namespace player {

float widthOnOneLine(const engine::Label& label, const std::string& text) {
    engine::Label* alone = engine::Label::create(text, label.getFontName(), label.getFontSize());
    if (!alone) return 0;
    alone->setLetterSpacing(label.format().letterSpacing);
    return alone->textSize().width;
}

float lineLimitOf(const engine::Label& label) {
    const engine::TextFormat& format = label.format();
    // A box's width wins: box 200 with maxLineWidth 300 gives 200.
    return format.box.width > 0 ? format.box.width : format.maxLineWidth;
}

}  // namespace player
