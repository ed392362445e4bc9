#include "ui/text/AlertInfoLabel.h"

#include "ui/Kit.h"

namespace plumvale {

bool AlertInfoLabel::init(const std::string& text, float maxLineWidth) {
    using namespace lang;
    setStyle({.size = {80, {{Cjk | Vi | Ru, 75}, {Th, 100}}},
              .color = kInfoLabelColor4B,
              .wrapWidth = inUnits(maxLineWidth),
              .letterSpacing = {0, {{Ja | Vi, inUnits(-1)}}},
              .lineSpacing = {-8, {{Vi | Ru, -10}, {Th, -15}}}});
    setAlignment(VAlign::Center);
    setString(text);
    return true;
}

}  // namespace plumvale
