#pragma once

#include "ui/layout/Place.h"

namespace plumvale {

/// Items in rows of four, filling each row from the left and the rows from the top: the chains of the item info, the
/// album's cells and the inventory's slots. Lengths are in units.
struct GridOfFour {
    static constexpr int kColumns = 4;

    /// Between the centres of two neighbours.
    float columnStep = 330;
    float rowStep = 330;
    /// The centre of the top row, from the parent's bottom.
    float topRowY = 0;

    static constexpr int rowsFor(int count) { return (count + kColumns - 1) / kColumns; }
    static constexpr int columnOf(int index) { return index % kColumns; }
    static constexpr int rowOf(int index) { return index / kColumns; }
    /// The last of its row.
    static constexpr bool endsRow(int index) { return columnOf(index) == kColumns - 1; }

    /// The centre of entry `index`, with the four columns about the parent's middle.
    constexpr Spot spotOf(int index) const {
        return {kMid + (columnOf(index) - (kColumns - 1) / 2.f) * columnStep, topRowY - rowOf(index) * rowStep};
    }
};

}  // namespace plumvale
