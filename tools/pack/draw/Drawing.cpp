#include "pack/draw/Drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "pack/draw/Layer.h"

namespace pack {
namespace {

/// In pixels.
struct Bounds {
    static constexpr double kFar = std::numeric_limits<double>::max();
    double left = kFar, top = kFar, right = -kFar, bottom = -kFar;

    Bounds joined(const Bounds& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    Bounds within(const Bounds& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    Bounds grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool isEmpty() const { return left >= right || top >= bottom; }
};

cairo_matrix_t transformOf(const Layer& layer, cairo_matrix_t matrix) {
    cairo_matrix_translate(&matrix, layer.x, layer.y);
    cairo_matrix_rotate(&matrix, layer.turn * kDegree);
    cairo_matrix_scale(&matrix, layer.scaleX, layer.scaleY);
    cairo_matrix_translate(&matrix, -layer.size.width / 2, -layer.size.height / 2);
    return matrix;
}

double scaleOf(const cairo_matrix_t& matrix) {
    return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

double reachOf(const Layer& layer, const cairo_matrix_t& matrix) {
    double reach = 0;
    for (const Effect& effect : layer.effects) reach += effect.reach * scaleOf(matrix) + 1;
    return reach;
}

Bounds boundsOf(const Layer& layer, const cairo_matrix_t& matrix) {
    Bounds bounds;
    if (layer.figure) {
        for (const double cornerX : {-layer.overhang, layer.size.width + layer.overhang}) {
            for (const double cornerY : {-layer.overhang, layer.size.height + layer.overhang}) {
                double x = cornerX, y = cornerY;
                cairo_matrix_transform_point(&matrix, &x, &y);
                bounds = bounds.joined({x, y, x, y});
            }
        }
    }
    for (const Layer& child : layer.children) bounds = bounds.joined(boundsOf(child, transformOf(child, matrix)));
    return bounds.grown(reachOf(layer, matrix));
}

/// Whether the layer has to be finished on a bitmap of its own before it meets what lies below.
bool isIsolated(const Layer& layer) {
    const auto blends = [](const Layer& other) { return other.blend != CAIRO_OPERATOR_OVER; };
    return !layer.effects.empty() || layer.alpha < 1 || blends(layer) || std::ranges::any_of(layer.children, blends);
}

void draw(const Layer& layer, const cairo_matrix_t& parent, Bitmap& target);

void drawContent(const Layer& layer, const cairo_matrix_t& matrix, Bitmap& target) {
    if (layer.figure) {
        const Context context = contextOn(target);
        cairo_set_matrix(context.get(), &matrix);
        layer.figure(context.get());
    }
    for (const Layer& child : layer.children) draw(child, matrix, target);
}

/// A layer finished on a bitmap of its own, and where that lies on the target.
struct Isolated {
    Bitmap own;
    double left = 0;
    double top = 0;
};

/// Draws the layer on a bitmap of its own, as large as what it draws within the target's bounds, and applies the
/// first `effects` of its effects. None where it draws nothing there.
std::optional<Isolated> drawAlone(const Layer& layer, cairo_matrix_t matrix, const Bitmap& target,
                                  std::size_t effects) {
    const Bounds visible{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    const Bounds bounds = boundsOf(layer, matrix).within(visible.grown(reachOf(layer, matrix)));
    if (bounds.isEmpty()) return std::nullopt;
    Isolated isolated;
    isolated.left = std::floor(bounds.left);
    isolated.top = std::floor(bounds.top);
    isolated.own = Bitmap(static_cast<int>(std::ceil(bounds.right - isolated.left)),
                          static_cast<int>(std::ceil(bounds.bottom - isolated.top)));
    matrix.x0 -= isolated.left;
    matrix.y0 -= isolated.top;
    drawContent(layer, matrix, isolated.own);
    for (std::size_t i = 0; i < std::min(effects, layer.effects.size()); ++i) {
        layer.effects[i].apply(isolated.own, scaleOf(matrix));
    }
    return isolated;
}

void draw(const Layer& layer, const cairo_matrix_t& parent, Bitmap& target) {
    const cairo_matrix_t matrix = transformOf(layer, parent);
    if (!isIsolated(layer)) return drawContent(layer, matrix, target);
    std::optional<Isolated> isolated = drawAlone(layer, matrix, target, layer.effects.size());
    if (!isolated) return;

    const Context context = contextOn(target);
    cairo_set_operator(context.get(), layer.blend);
    cairo_set_source_surface(context.get(), surfaceOn(isolated->own).get(), isolated->left, isolated->top);
    cairo_paint_with_alpha(context.get(), layer.alpha);
}

/// With each layer and the matrix that takes its box into the drawing's, parents first.
void eachLayer(const Layer& layer, const cairo_matrix_t& matrix,
               const std::function<void(const Layer&, const cairo_matrix_t&)>& visit) {
    visit(layer, matrix);
    for (const Layer& child : layer.children) eachLayer(child, transformOf(child, matrix), visit);
}

void eachLayer(const Layer& root, const std::function<void(const Layer&, const cairo_matrix_t&)>& visit) {
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    eachLayer(root, matrix, visit);
}

/// A turned face is measured by the box around it, within the drawing: a plate that runs past its edge, as a ribbon
/// cut by a dialog's top, is not drawn there, and a text on it would stand on what lies beyond. None where no part of
/// it is drawn.
std::optional<FaceBox> faceOf(const Layer& layer, const cairo_matrix_t& matrix, Extent whole) {
    Bounds box;
    for (const double cornerX : {0.0, layer.size.width}) {
        for (const double cornerY : {0.0, layer.size.height}) {
            double x = cornerX, y = cornerY;
            cairo_matrix_transform_point(&matrix, &x, &y);
            box = box.joined({x, y, x, y});
        }
    }
    box = box.within({0, 0, whole.width, whole.height});
    if (box.isEmpty()) return std::nullopt;
    return FaceBox{box.left / whole.width, 1 - box.bottom / whole.height, (box.right - box.left) / whole.width,
                   (box.bottom - box.top) / whole.height};
}

/// Rounds down, as the game does with its tile size, so that tiles laid edge to edge never overlap.
int toPixels(double units, double pixelsPerUnit) {
    return std::max(1, static_cast<int>(units * pixelsPerUnit + 0.01));
}

bool drawsText(const Layer& layer) {
    return layer.isText || std::ranges::any_of(layer.children, drawsText);
}

Bitmap canvas(Extent size, double pixelsPerUnit) {
    return {toPixels(size.width, pixelsPerUnit), toPixels(size.height, pixelsPerUnit)};
}

/// Takes a drawing of this size into its canvas.
cairo_matrix_t canvasMatrix(Extent size, const Bitmap& canvas) {
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, canvas.width / size.width, canvas.height / size.height);
    return matrix;
}

}  // namespace

std::vector<FaceBox> Drawing::faces() const {
    std::vector<FaceBox> faces;
    eachLayer(*root, [&](const Layer& layer, const cairo_matrix_t& matrix) {
        if (!layer.isFace) return;
        if (const std::optional<FaceBox> face = faceOf(layer, matrix, size)) faces.push_back(*face);
    });
    return faces;
}

std::vector<Lettering> Drawing::letterings() const {
    std::vector<Lettering> letterings;
    eachLayer(*root, [&](const Layer& layer, const cairo_matrix_t& matrix) {
        if (!layer.lettering) return;
        const double toShare = scaleOf(matrix) / size.height;
        letterings.push_back(
            {layer.lettering->text, layer.lettering->em * toShare, layer.lettering->englishEm * toShare});
    });
    return letterings;
}

Bitmap Drawing::render(double pixelsPerUnit) const {
    Bitmap bitmap = canvas(size, pixelsPerUnit);
    drawContent(*root, canvasMatrix(size, bitmap), bitmap);
    return bitmap;
}

std::vector<OutlinedText> Drawing::outlinedTexts(double pixelsPerUnit) const {
    const Bitmap whole = canvas(size, pixelsPerUnit);
    std::vector<OutlinedText> outlined;
    eachLayer(*root, canvasMatrix(size, whole), [&](const Layer& layer, const cairo_matrix_t& matrix) {
        const auto outline = std::ranges::find_if(layer.effects, &Effect::isOutline);
        if (outline == layer.effects.end() || !drawsText(layer)) return;
        const auto before = static_cast<std::size_t>(outline - layer.effects.begin());
        std::optional<Isolated> figure = drawAlone(layer, matrix, whole, before);
        std::optional<Isolated> after = drawAlone(layer, matrix, whole, before + 1);
        if (figure) outlined.push_back({std::move(figure->own), std::move(after->own)});
    });
    return outlined;
}

}  // namespace pack
