/*
 * Builds a label in one fixed system font and colours it, handing back null if no label was
 * created.
 */
#include "editor/canvas/CanvasText.h"

#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr const char* kCanvasFont = "arial";

}  // namespace

LabelExt* canvasLabel(const std::string& text, float fontSize, Color color) {
    LabelExt* label = LabelExt::createWithSystemFont(text, kCanvasFont, fontSize);
    if (label) label->setTextColor(color);
    return label;
}

}  // namespace plumvale
