/*
 * Makes a label in one call, with its style set before its text so that the text is fitted within
 * the style's limits.
 */
#include "ui/text/LabelStyle.h"

#include "ui/text/LabelExt.h"

namespace plumvale {

LabelExt* makeText(const std::string& text, const LabelStyle& style) {
    auto* label = make<LabelExt>();
    label->setStyle(style);
    label->setString(text);
    return label;
}

}  // namespace plumvale
