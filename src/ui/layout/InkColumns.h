#pragma once

#include <optional>
#include <vector>

#include "engine/text/Label.h"

namespace plumvale {

/// A glyph's box holds more than its ink, as a Devanagari letter's whose vowel curls under it, so its pixels are read,
/// in columns of half a point.
inline constexpr float kInkColumnWidth = 0.5f;

/// Of each column of a text's glyphs, outline included, the lowest and the highest ink in its parent's points. Column
/// `n` holds the ink from `n` columns' widths right of the parent's origin.
class InkColumns {
public:
    struct Ink {
        float bottom;
        float top;
    };

    /// Read from the pixels of its glyphs as they are drawn, which each glyph reads once at each size.
    static InkColumns of(const engine::Label& label);

    void add(float x, float bottom, float top);
    std::optional<Ink> at(int column) const;
    /// Each column with ink, left to right.
    template <class Visit>
    void forEach(Visit visit) const {
        for (std::size_t i = 0; i < inks_.size(); ++i) {
            if (inks_[i]) visit(first_ + static_cast<int>(i), *inks_[i]);
        }
    }

private:
    int first_ = 0;
    std::vector<std::optional<Ink>> inks_;
};

}  // namespace plumvale
