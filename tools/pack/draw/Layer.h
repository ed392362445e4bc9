#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "pack/draw/Cairo.h"
#include "pack/draw/Drawing.h"

namespace pack {

/// Draws into a box that runs from (0, 0) at the top left to the layer's size.
using Figure = std::function<void(cairo_t*)>;

/// Reworks the finished pixels of a layer.
struct Effect {
    std::function<void(Bitmap&, double pixelsPerUnit)> apply;
    /// How far beyond the layer it may draw or look, in units.
    double reach = 0;
    /// A border laid behind the figure, within which the fill of a text's marks has to keep its share.
    bool isOutline = false;
};

/// A resolved layer. Unlike in the sources, y counts down.
struct Layer {
    Extent size;
    /// The centre, in the parent's box.
    double x = 0;
    double y = 0;
    double turn = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;

    Figure figure;
    /// How far the figure may leave its box.
    double overhang = 0;
    std::vector<Layer> children;
    std::vector<Effect> effects;
    /// The face of a plate that the game sets a text on: it draws nothing, but the package tells the game where it is.
    bool isFace = false;
    /// Whether its figure is a text.
    bool isText = false;
    /// What a text of the game lettered here says and how large, which the package also tells the game.
    std::optional<Lettering> lettering;
};

}  // namespace pack
