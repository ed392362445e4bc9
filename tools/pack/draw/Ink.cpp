/*
 * Turns the written fill and stroke of a layer into Cairo drawing calls. Ink::take pulls the terms
 * it knows out of a Line and builds a Paint for each colour text. At drawing time apply asks each
 * visible Paint for a pattern that spans the ink's box, then fills and strokes the current path
 * with it.
 */
#include "pack/draw/Ink.h"

namespace pack {
namespace {

cairo_pattern_t* radialGradient(Extent box) {
    // The unit circle around (1, 1) touches the sides of a 2 by 2 square. The matrix maps the box
    // onto that square, so the gradient becomes an ellipse that touches the box's sides.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(1, 1, 0, 1, 1, 1);
    cairo_matrix_t toUnitCircle;
    cairo_matrix_init_scale(&toUnitCircle, 2 / box.width, 2 / box.height);
    cairo_pattern_set_matrix(pattern, &toUnitCircle);
    return pattern;
}

cairo_pattern_t* linearGradient(Extent box, double angle) {
    const double dx = std::sin(angle * kDegree), dy = std::cos(angle * kDegree);
    // Half the box's extent along the gradient's direction, so the end colours fall on its edges
    // or corners. A 100 by 50 box gives 25 at angle 0 and 50 at angle 90.
    const double half = (std::abs(dx) * box.width + std::abs(dy) * box.height) / 2;
    const double x = box.width / 2, y = box.height / 2;
    return cairo_pattern_create_linear(x - dx * half, y - dy * half, x + dx * half, y + dy * half);
}

}  // namespace

Paint::Paint(const Line& line, const std::string& text) {
    const auto variable = line.variables().find(text);
    const std::string& written = variable == line.variables().end() ? text : variable->second;
    line.note(written);
    if (written == "none") return;
    const std::vector<std::string> stops = split(written, '>');
    for (const std::string& stop : stops) {
        const std::vector<std::string> parts = split(stop, ':');
        // Stops without an offset are spread by index: "red>gold:30>white" gives 0, 0.3 and 1. The
        // max avoids dividing by zero for a single colour.
        const double even = static_cast<double>(stops_.size()) / std::max<double>(1, std::ssize(stops) - 1);
        stops_.push_back({parts.size() > 1 ? line.number(parts[1]) / 100 : even, line.color(parts[0])});
    }
}

Pattern Paint::pattern(Extent box, double angle, bool radial) const {
    if (stops_.size() == 1) {
        const Rgba color = stops_[0].color;
        return {cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), cairo_pattern_destroy};
    }
    Pattern gradient(radial ? radialGradient(box) : linearGradient(box, angle), cairo_pattern_destroy);
    for (const auto& [offset, color] : stops_) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.r, color.g, color.b, color.a);
    }
    return gradient;
}

Ink Ink::take(Line& line, Extent box) {
    const double side = std::min(box.width, box.height);
    Ink ink{box};
    // Flags must be taken before the fill, since takeWord would accept "radial" as a colour.
    ink.radial = line.takeFlag("radial");
    ink.angle = line.takeNumber("angle", 0);
    if (const auto stroke = line.takeOption("stroke")) {
        const std::vector<std::string> values = split(stroke->value, ',');
        if (values.size() != 2) throw PhraseError("write stroke=colour,width");
        ink.stroke = Paint(line, values[0]);
        ink.strokeWidth = line.number(values[1], side);
    }
    if (const auto dash = line.takeOption("dash")) {
        for (const std::string& length : split(dash->value, ',')) ink.dashes.push_back(line.number(length, side));
    }
    const auto fill = line.takeWord();
    ink.fill = Paint(line, fill ? fill->value : ink.stroke.isNone() ? "#ffffff" : "none");
    return ink;
}

void Ink::setSource(cairo_t* context, const Paint& paint) const {
    // Cairo keeps its own reference to the pattern, so the temporary may go at once.
    cairo_set_source(context, paint.pattern(box, angle, radial).get());
}

void Ink::apply(cairo_t* context) const {
    if (!fill.isNone()) {
        setSource(context, fill);
        cairo_fill_preserve(context);
    }
    if (!stroke.isNone()) {
        setSource(context, stroke);
        cairo_set_line_width(context, strokeWidth);
        cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        // Set even when empty, which turns off a dash left by an earlier stroke.
        cairo_set_dash(context, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_stroke_preserve(context);
    }
    cairo_new_path(context);
}

}  // namespace pack
