#include "ui/text/AlertInfoLabel.h"

#include "ui/Kit.h"

namespace plumvale {

bool AlertInfoLabel::init(const std::string& text, float maxLineWidth) {
    using namespace lang;
    setStyle({.size = {80, {{Cjk | Vi | Ru, 75}, {Th, 100}}},
              .color = kInfoLabelColor4B,
              .wrapWidth = inUnits(maxLineWidth),
              .letterSpacing = {0, {{Ja | Vi, inUnits(-1)}}},
              // Portuguese sets accents on capitals (Arco-Íris) under another line's descenders, which the tighter
              // spacing runs into each other.
              .lineSpacing = {-8, {{Vi | Ru, -10}, {Th, -15}, {Pt, 0}}}});
    setAlignment(VAlign::Center);
    setString(text);
    return true;
}

}  // namespace plumvale
