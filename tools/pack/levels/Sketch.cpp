/*
 * Draws the board of a derived level: a shape cut out of a grid of spots, things marked on it, and
 * finally the text of a level file. The constructor settles holes and entrances. After that,
 * callers look for free cells, take them and write into the spots, while set keeps the left and
 * right halves alike. draw belongs at the end, since it puts the spots into words as they stand at
 * that moment. Rows count from 0 at the top.
 */
#include "pack/levels/Sketch.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "level/goals/BoardCounts.h"

namespace pack {
namespace {

// Boards may be taller than this; firstPlacedRow then keeps fillBottom, fillBlock's callers and
// the belt to the lowest rows.
constexpr int kWindowRows = 9;
/// A column keeps at least this many cells, unless it is a gap all the way down.
constexpr int kShortestColumn = 4;
// This agrees with checkGravity in the playability rules, where step 3 leads to the next column.
constexpr char kGravityRight[] = "3";

// How many cells a column loses at its top and at its bottom; a gap removes the column altogether.
struct Cut {
    int top = 0;
    int bottom = 0;
    bool gap = false;
};

/// The kind of an element as a level file writes it: the last two digits before any capacity or priority. A piece of
/// a drawn colour has none.
plumvale::ElementType elementTypeOf(const Sketch::Spot& spot) {
    // "0034" gives 34, "54|10" gives 54 and "190000" gives 0. The min keeps the subtraction from
    // wrapping on texts shorter than two digits, and from_chars leaves 0 when there are no digits.
    const std::string_view digits = std::string_view(spot.element).substr(0, spot.element.find('|'));
    const std::string_view type = digits.substr(digits.size() - std::min<std::size_t>(digits.size(), 2));
    int number = 0;
    std::from_chars(type.data(), type.data() + type.size(), number);
    return static_cast<plumvale::ElementType>(number);
}

/// By the distance of a column from the nearer edge, and that of the middle column.
using ShapeRule = Cut (*)(int distance, int middle);

// The constructor picks a shape by its index modulo the length of this table, so adding, removing
// or reordering entries changes the boards that existing indices give.
constexpr ShapeRule kShapes[] = {
    [](int, int) { return Cut{}; },  // a plain rectangle
    [](int d, int) {
        return d == 0 ? Cut{1, 1} : Cut{};
    },  // corners cut off
    [](int d, int) {
        // The edge column loses 2 cells at each end and the next one loses 1, so on nine rows they
        // keep 5 and 7.
        return Cut{std::max(0, 2 - d), std::max(0, 2 - d)};
    },  // rounded
    [](int d, int) {
        return Cut{std::max(0, 3 - d), 0};
    },  // a gable
    [](int d, int) {
        return Cut{0, std::max(0, 3 - d)};
    },  // a bowl
    [](int d, int) {
        return Cut{d % 2 == 0 ? 1 : 0, 0};
    },                                                         // battlements
    [](int d, int m) { return Cut{.gap = d == m && m > 2}; },  // two towers
    [](int d, int m) {
        // On nine columns the middle is 4, so columns 3, 4 and 5 lose their two lowest cells.
        return Cut{0, d >= m - 1 ? 2 : 0};
    },  // an arch
    [](int d, int m) {
        return Cut{d >= m - 1 ? 2 : 0, 0};
    },  // a dip in the middle
    [](int d, int) {
        return Cut{d == 1 ? 1 : 0, d == 0 ? 2 : 0};
    },  // a lantern
};

}  // namespace

int Sketch::shapeCount() {
    return static_cast<int>(std::size(kShapes));
}

// The index must not be negative; past the end it wraps round, so with ten shapes 12 gives the
// rounded one. As the cut depends only on the distance from the nearer edge, each board is the
// same on both sides.
Sketch::Sketch(int rows, int cols, int shapeIndex) : rows_(rows), cols_(cols), spots_(rows * cols) {
    const ShapeRule shape = kShapes[shapeIndex % shapeCount()];
    const int middle = (cols - 1) / 2;
    const bool hasMiddle = cols % 2 == 1;
    for (int col = 0; col < cols; ++col) {
        const int distance = std::min(col, cols - 1 - col);
        Cut cut = shape(distance, middle);
        // On an even width two columns share the middle distance: with eight, columns 3 and 4 are
        // both at 3. Rather than open a gap two wide, the board stays whole.
        if (cut.gap && !hasMiddle) cut = {};
        if (rows - cut.top - cut.bottom < kShortestColumn) cut = {};
        for (int row = 0; row < rows; ++row) {
            at({row, col}).hole = cut.gap || row < cut.top || row >= rows - cut.bottom;
        }
        // Pieces enter at the highest cell that the cut has left. A gap has no such cell and gets
        // no entrance.
        if (!cut.gap) at({cut.top, col}).entrance = true;
    }
}

int Sketch::firstPlacedRow() const {
    // A board of 12 rows starts placing at row 3, and one of nine or fewer at row 0.
    return std::max(0, rows_ - kWindowRows);
}

int Sketch::playableCount() const {
    return static_cast<int>(std::ranges::count(spots_, false, &Spot::hole));
}

int Sketch::carpetableCount() const {
    return static_cast<int>(std::ranges::count_if(spots_, [](const Spot& spot) {
        // This looks at the elements placed so far, so the result can change as more things are
        // laid.
        return !spot.hole && !spot.belt && std::ranges::count(plumvale::kUncarpetedKinds, elementTypeOf(spot)) == 0;
    }));
}

bool Sketch::isFreeBlock(Cell topLeft, int rows, int cols) const {
    for (int row = topLeft.row; row < topLeft.row + rows; ++row) {
        for (int col = topLeft.col; col < topLeft.col + cols; ++col) {
            // The bounds are tested before the spot is read, so a block that sticks out over the
            // edge is simply not free.
            if (!isInside({row, col}) || !at({row, col}).isFree()) return false;
        }
    }
    return true;
}

// Nothing is tested here: the block must lie on the board, which callers make sure of with
// isFreeBlock.
void Sketch::take(Cell topLeft, int rows, int cols) {
    for (int row = topLeft.row; row < topLeft.row + rows; ++row) {
        for (int col = topLeft.col; col < topLeft.col + cols; ++col) at({row, col}).taken = true;
    }
}

int Sketch::markedCount() const {
    return static_cast<int>(std::ranges::count_if(spots_, [](const Spot& spot) { return !spot.isFree(); }));
}

int Sketch::set(Cell cell, std::string Spot::*part, const std::string& text) {
    at(cell).*part = text;
    const Cell other = mirror(cell);
    // A cell in the middle column is its own mirror image and counts once. The result lets callers
    // add up how many were really placed.
    if (other.col == cell.col) return 1;
    at(other).*part = text;
    return 2;
}

int Sketch::fillBottom(const std::vector<std::string>& texts, std::string Spot::*part) {
    int placed = 0;
    for (int col = 0; col < cols_; ++col) {
        int row = rows_ - 1;
        while (row >= 0 && (at({row, col}).hole || at({row, col}).exit)) --row;
        // Texts go from the bottom up, and the column stops at the first cell that is not free
        // instead of skipping it. If the two lowest of nine rows are holes, the first text lands
        // in row 6 and the second in row 5.
        for (auto text = texts.begin(); text != texts.end() && row >= firstPlacedRow() && at({row, col}).isFree();
             ++text, --row) {
            at({row, col}).*part = *text;
            ++placed;
        }
    }
    return placed;
}

int Sketch::fillBlock(int firstRow, int lastRow, int reach, std::string Spot::*part, const std::string& text) {
    const int middle = (cols_ - 1) / 2;
    int placed = 0;
    // reach counts columns from the middle: on nine columns a reach of 1 picks columns 3 and 4,
    // and set adds column 5, so each free row gains 3.
    for (const Cell cell : leftCells([&](Cell cell) {
             return cell.row >= firstRow && cell.row <= lastRow && middle - cell.col <= reach && at(cell).isFree();
         })) {
        placed += set(cell, part, text);
    }
    return placed;
}

void Sketch::openExits() {
    for (int col = 0; col < cols_; ++col) {
        for (int row = rows_ - 1; row >= 0; --row) {
            if (at({row, col}).hole) continue;
            // The lowest cell of each column becomes an exit, and a gap gets none. fillBottom
            // leaves exits empty, so they have to be opened before it runs.
            at({row, col}).exit = true;
            break;
        }
    }
}

bool Sketch::layBelt(Json::Array& corners, const std::string& where) {
    const int top = firstPlacedRow() + 2;
    const int bottom = rows_ - 3;
    const int left = 1;
    const int right = cols_ - 2;
    // A ring needs at least three rows. On nine by nine it runs along rows 2 and 6 and columns 1
    // and 7.
    if (bottom - top < 2) return false;
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            const bool onRing = row == top || row == bottom || col == left || col == right;
            // The whole ring is tested before any cell is marked, so a refusal leaves both the
            // sketch and the corners untouched.
            if (onRing && at({row, col}).hole) return false;
        }
    }
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            if (row == top || row == bottom || col == left || col == right) at({row, col}).belt = true;
        }
    }
    // The first corner comes again at the end, which closes the ring.
    for (const auto [row, col] : {Cell{top, left}, {top, right}, {bottom, right}, {bottom, left}, {top, left}}) {
        corners.emplace_back(std::to_string(row) + "," + std::to_string(col), where);
    }
    return true;
}

void Sketch::turnSideways() {
    // Turning swaps rows and columns, so a board that is not square is left as it is, still
    // upright.
    if (rows_ != cols_) return;
    std::vector<Spot> turned(spots_.size());
    // What was at the bottom of a column is at the right end of a row.
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) turned[row * cols_ + col] = at({col, cols_ - 1 - row});
    }
    // Only the spots turn. Positions already written out as text, such as layBelt's corners, keep
    // their old rows and columns.
    spots_ = std::move(turned);
    sideways_ = true;
}

std::string Sketch::tileText(const Spot& spot) const {
    if (spot.hole) return "0";
    // The type is never empty, so dropping empty parts from the end stops there at the latest.
    // Empty parts in between stay, to keep the places: an entrance on a sideways board is "1|||3".
    std::vector<std::string> parts = {spot.entrance ? "1"
                                      : spot.exit   ? "2"
                                                    : "3",
                                      spot.cover, spot.topCover, sideways_ ? kGravityRight : "", spot.generator};
    while (parts.back().empty()) parts.pop_back();
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "|") + part;
    return text;
}

void Sketch::draw(Json::Array& board, Json::Members& legend, const std::string& where) const {
    static constexpr std::string_view kSigns = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::map<std::string, char> signs;
    for (int row = 0; row < rows_; ++row) {
        std::string line;
        for (int col = 0; col < cols_; ++col) {
            const Spot& spot = at({row, col});
            const std::string meaning = spot.element + "@" + tileText(spot);
            // Spots with the same element and tile share a sign, and the legend gains an entry
            // only when a meaning first turns up.
            auto [found, isNew] = signs.try_emplace(meaning, kSigns[signs.size() % kSigns.size()]);
            if (isNew) legend.emplace_back(std::string(1, found->second), Json(meaning, where));
            line += (col == 0 ? "" : " ") + std::string(1, found->second);
        }
        board.emplace_back(line, where);
    }
}

}  // namespace pack
