#pragma once

#include <vector>

#include "pack/draw/Layer.h"
#include "pack/draw/Line.h"

namespace pack {

/// A colour, or a gradient across a box: "red", "red>gold:30>white", "none".
class Paint {
public:
    Paint() = default;
    Paint(const Line& line, const std::string& text);

    bool isNone() const { return stops_.empty(); }
    /// At angle 0 a gradient runs downwards, at 90 to the right.
    Pattern pattern(Extent box, double angle, bool radial) const;

private:
    struct Stop {
        double offset;
        Rgba color;
    };

    std::vector<Stop> stops_;
};

/// How a figure is filled and stroked.
struct Ink {
    /// Takes the line's next word as the fill, and `radial`, `angle`, `stroke` and `dash`.
    static Ink take(Line& line, Extent box);

    void setSource(cairo_t* context, const Paint& paint) const;
    /// Fills and strokes the context's path.
    void apply(cairo_t* context) const;

    Extent box;
    Paint fill;
    Paint stroke;
    double strokeWidth = 0;
    std::vector<double> dashes;
    double angle = 0;
    bool radial = false;
};

}  // namespace pack
