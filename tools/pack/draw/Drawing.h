#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pack/draw/Bitmap.h"

namespace pack {

struct Layer;

/// A size in the units of a screen 1620 wide.
struct Extent {
    double width = 0;
    double height = 0;
};

/// A rectangle of a drawing as shares of its sides, from its lower left corner as the game measures.
struct FaceBox {
    double left = 0;
    double bottom = 0;
    double width = 0;
    double height = 0;
};

/// A checked picture with its shapes, loops and colours resolved, ready to be rendered at any scale on any thread.
struct Drawing {
    Extent size;
    /// Changes whenever the pixels would: put it into the inputs of the job that renders the drawing.
    std::string fingerprint;
    std::shared_ptr<const Layer> root;

    Bitmap render(double pixelsPerUnit) const;
    /// Where its plates have the faces that a text may fill, in drawing order.
    std::vector<FaceBox> faces() const;
};

}  // namespace pack
