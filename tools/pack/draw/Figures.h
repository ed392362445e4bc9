#pragma once

#include "pack/draw/Layer.h"
#include "pack/draw/Line.h"

namespace pack {

/// Takes a figure's words and options from the line and gives the layer, whose size is known, its figure.
using FigureReader = void (*)(Line& line, Layer& layer);

/// Null when the name is not that of a built-in figure.
FigureReader findFigure(std::string_view name);

}  // namespace pack
