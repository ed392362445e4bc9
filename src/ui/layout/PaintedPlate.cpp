#include "ui/layout/PaintedPlate.h"

#include <algorithm>

#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

/// How far a side of the ink may reach from the text's middle for it to stay within the face's side.
float shrinkToReach(float reach, float room) {
    return reach > room && reach > 0 ? std::max(0.f, room) / reach : 1;
}

}  // namespace

PaintedPlate* PaintedPlate::place(Node* parent, const Rect& face, int zOrder) {
    auto* plate = make<PaintedPlate>();
    plate->setContentSize(units(face.size));
    plate->setCascadeOpacity(true);
    return plumvale::place(plate, parent, {face.origin.x, face.origin.y}, {anchor::kBottomLeft, zOrder});
}

LabelExt* PaintedPlate::hold(LabelExt* label, Spot spot) {
    plumvale::place(label, this, spot);
    // The text shrinks about its position, so each side of its ink keeps its share of the way there.
    const Transform toPlate = label->toParentTransform();
    const Vec2 middle = label->getPosition();
    const Size face = getContentSize();
    float shrink = 1;
    for (const Label::GlyphInk& glyph : label->glyphInks()) {
        const Rect ink = toPlate.applyToRect(glyph.box);
        shrink = std::min({shrink, shrinkToReach(middle.x - ink.left(), middle.x),
                           shrinkToReach(ink.right() - middle.x, face.width - middle.x),
                           shrinkToReach(middle.y - ink.bottom(), middle.y),
                           shrinkToReach(ink.top() - middle.y, face.height - middle.y)});
    }
    if (shrink < 1) label->setOriginalScale(label->getScale() * shrink);
    return label;
}

}  // namespace plumvale
