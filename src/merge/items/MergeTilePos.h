#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace plumvale {

/// A tile of the merge board; row 0 is at the top. It is an object so that an event can carry it.
class MergeTilePos : public Object {
public:
    static MergeTilePos* create(int row, int col) { return build<MergeTilePos>(row, col); }
    /// From "row,col"; null for anything shorter.
    static MergeTilePos* createWithString(std::string_view text);
    bool init(int row, int col);
    bool initWithString(std::string_view text);

    static constexpr int getKey(int row, int col) { return col + row * kKeyStride; }
    static constexpr void getPos(int key, int& row, int& col) {
        row = key / kKeyStride;
        col = key % kKeyStride;
    }
    int getTilePosKey() const { return getKey(row_, col_); }

    int getRow() const { return row_; }
    void setRow(int row) { row_ = row; }
    int getCol() const { return col_; }
    void setCol(int col) { col_ = col; }

    bool isEqual(int row, int col) const { return row_ == row && col_ == col; }
    bool isEqual(const MergeTilePos* other) const { return other && isEqual(other->row_, other->col_); }

private:
    // Twice the board's width. Saves hold tile keys, so it has to stay.
    static constexpr int kKeyStride = 14;

    int row_ = 0;
    int col_ = 0;
};

}  // namespace plumvale
