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

/// A text of the game that a drawing letters, at the size that it is set at and that English would be set at in the
/// same box: in the units of the layer that letters it, or, as `Drawing::letterings` gives them, as shares of the
/// drawing's height.
struct Lettering {
    /// Its lines, parted by "\n".
    std::string text;
    double em = 0;
    double englishEm = 0;
};

/// A layer that draws a text, with the outline that it lays behind it.
struct OutlinedText {
    Bitmap figure;
    Bitmap outlined;
};

/// A checked picture with its shapes, loops and colours resolved, ready to be rendered at any scale on any thread.
struct Drawing {
    Extent size;
    /// Changes whenever the pixels would: put it into the inputs of the job that renders the drawing.
    std::string fingerprint;
    std::shared_ptr<const Layer> root;

    Bitmap render(double pixelsPerUnit) const;
    /// Each layer that outlines a text, on a bitmap of its own as `render` draws it before laying it on what lies
    /// below: as it stands when its first outline comes, and with that outline laid behind it.
    std::vector<OutlinedText> outlinedTexts(double pixelsPerUnit) const;
    /// Where its plates have the faces that a text may fill, in drawing order.
    std::vector<FaceBox> faces() const;
    /// The texts of the game that it letters, in drawing order.
    std::vector<Lettering> letterings() const;
};

}  // namespace pack
