#pragma once

#include "ui/layout/Place.h"

namespace plumvale {

class LabelExt;

/// A plate that a background picture paints, such as the ribbon under a title. It draws nothing, but it stands where
/// the plate's face is, so that what is put on it is laid out and fitted within the face's edges, and is seen to be.
class PaintedPlate : public Node {
public:
    /// On its face in the parent, a rectangle in units.
    static PaintedPlate* place(Node* parent, const Rect& face, int zOrder = 0);

    /// Puts a text on the face at that spot, shrunk as far as it must be for its glyphs, outline and bends included,
    /// to keep within the face.
    LabelExt* hold(LabelExt* label, Spot spot);
};

}  // namespace plumvale
