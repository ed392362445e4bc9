/*
 * Reduces a label's glyphs to a run of columns that each keep the lowest and highest ink. `of`
 * walks the glyphs, `addGlyph` maps their pixel columns or whole boxes into the parent's space,
 * and `add` merges each span into a vector that can grow at either end, so glyphs may come in any
 * order.
 */
#include "ui/layout/InkColumns.h"

#include <algorithm>
#include <cmath>

#include "ui/layout/InkBox.h"

namespace plumvale {
namespace {

void addGlyph(InkColumns& columns, const engine::Label& label, const engine::Transform& toParent,
              const engine::Label::GlyphInk& glyph) {
    // The label's own scale goes into the resolution: at scale 2, twice as many pixels are read
    // per point.
    const engine::Label::GlyphInkColumns read =
        label.glyphInkColumns(glyph, kInkPixelsPerPoint * toParent.xAxis.length());
    if (read.columns.empty()) {
        // A bitmap font's glyph is all ink.
        const engine::Rect box = toParent.applyToRect(glyph.box);
        for (float x = box.left(); x < box.right(); x += kInkColumnWidth) columns.add(x, box.bottom(), box.top());
        return;
    }
    const engine::Transform pixelsToParent = toParent * read.toLabel;
    for (std::size_t x = 0; x < read.columns.size(); ++x) {
        const engine::InkRows rows = read.columns[x];
        if (rows.isEmpty()) continue;
        // Upright, the column's pixels all stand over one column of the parent's; a turned letter's lands in the one
        // under its middle.
        const engine::Rect pixels = pixelsToParent.applyToRect(engine::Rect(
            static_cast<float>(x), static_cast<float>(rows.first), 1, static_cast<float>(rows.last - rows.first + 1)));
        columns.add(pixels.center().x, pixels.bottom(), pixels.top());
    }
}

}  // namespace

InkColumns InkColumns::of(const engine::Label& label) {
    InkColumns columns;
    const engine::Transform toParent = label.toParentTransform();
    for (const engine::Label::GlyphInk& glyph : label.glyphInks()) addGlyph(columns, label, toParent, glyph);
    return columns;
}

void InkColumns::add(float x, float bottom, float top) {
    // Rounding down keeps ink left of the origin apart: x = -0.2 gives -0.4 and so column -1,
    // where a plain cast would give 0.
    const auto column = static_cast<int>(std::floor(x / kInkColumnWidth));
    if (inks_.empty()) first_ = column;
    // With `first_` at 4, column 1 puts three empty slots in front and becomes index 0.
    if (column < first_) {
        inks_.insert(inks_.begin(), static_cast<std::size_t>(first_ - column), std::nullopt);
        first_ = column;
    }
    const auto index = static_cast<std::size_t>(column - first_);
    if (index >= inks_.size()) inks_.resize(index + 1);
    std::optional<Ink>& ink = inks_[index];
    ink = ink ? Ink{std::min(ink->bottom, bottom), std::max(ink->top, top)} : Ink{bottom, top};
}

std::optional<InkColumns::Ink> InkColumns::at(int column) const {
    // The left bound is tested first, so the index below is never negative.
    if (column < first_ || column - first_ >= static_cast<int>(inks_.size())) return std::nullopt;
    return inks_[static_cast<std::size_t>(column - first_)];
}

}  // namespace plumvale
