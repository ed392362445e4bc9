/*
 * Puts an invisible node over a painted face and confines labels to it.
 */
#include "ui/layout/PaintedPlate.h"

#include "ui/text/LabelExt.h"

namespace plumvale {

PaintedPlate* PaintedPlate::place(Node* parent, const Rect& face, int zOrder) {
    auto* plate = make<PaintedPlate>();
    plate->setContentSize(units(face.size));
    plate->setCascadeOpacity(true);
    return plumvale::place(plate, parent, {face.origin.x, face.origin.y}, {anchor::kBottomLeft, zOrder});
}

LabelExt* PaintedPlate::hold(LabelExt* label, Spot spot) {
    plumvale::place(label, this, spot);
    // These bounds are in the plate's own space, from its corner, as the label is now its child.
    label->keepWithin({Vec2{}, getContentSize()});
    return label;
}

}  // namespace plumvale
