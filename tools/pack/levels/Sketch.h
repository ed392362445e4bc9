#pragma once

#include <string>
#include <vector>

#include "engine/system/Random.h"
#include "pack/frame/Json.h"

namespace pack {

/// A derived board while it is being laid out, with pieces falling down. Everything placed on it is mirrored about
/// the middle column, so that a board looks designed rather than scattered.
class Sketch {
public:
    struct Spot {
        bool hole = false;
        bool entrance = false;
        bool exit = false;
        /// Reserved for a belt: nothing that stays put may stand there.
        bool belt = false;
        /// Held by a large element, a path or a block that covers it: it stays a piece of a drawn colour.
        bool taken = false;
        /// As level files write them; empty for a piece of a drawn colour and a tile without cover.
        std::string element;
        std::string cover;
        std::string topCover;
        /// The id of the generator that feeds an entrance.
        std::string generator;

        bool isFree() const {
            return !hole && !entrance && !exit && !belt && !taken && element.empty() && cover.empty() &&
                   topCover.empty();
        }
    };
    struct Cell {
        int row;
        int col;
    };

    /// The shape is one of `shapeCount()` families; 0 is a plain rectangle.
    Sketch(int rows, int cols, int shape);
    static int shapeCount();

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    Spot& at(Cell cell) { return spots_[cell.row * cols_ + cell.col]; }
    const Spot& at(Cell cell) const { return spots_[cell.row * cols_ + cell.col]; }
    /// The rows that stay on screen at the end; obstacles stand only there, so that a scroll leaves none behind.
    int firstPlacedRow() const;
    int playableCount() const;
    /// The playable cells that carpet can reach, as the editor counts them for a goal of carpet: none on a belt or
    /// under a kind that carpet never covers.
    int carpetableCount() const;
    /// The cells that hold anything but a plain piece, or are no plain tile.
    int markedCount() const;

    /// The cells of the left half and the middle, each standing for itself and its mirror image.
    std::vector<Cell> leftCells(auto&& test) const {
        std::vector<Cell> cells;
        for (int row = firstPlacedRow(); row < rows_; ++row) {
            for (int col = 0; col < (cols_ + 1) / 2; ++col) {
                if (test(Cell{row, col})) cells.push_back({row, col});
            }
        }
        return cells;
    }
    Cell mirror(Cell cell) const { return {cell.row, cols_ - 1 - cell.col}; }
    /// Sets a cell and its mirror image; returns how many cells that was.
    int set(Cell cell, std::string Spot::*part, const std::string& text);
    /// On up to `pairs` free cells that pass the test, chosen at random.
    int scatter(int pairs, std::string Spot::*part, const std::string& text, engine::Random& random, auto&& test) {
        return static_cast<int>(scatterCells(pairs, part, text, random, test).size());
    }
    /// The same, giving the cells that it set, mirror images included.
    std::vector<Cell> scatterCells(int pairs, std::string Spot::*part, const std::string& text, engine::Random& random,
                                   auto&& test);
    bool isInside(Cell cell) const { return cell.row >= 0 && cell.row < rows_ && cell.col >= 0 && cell.col < cols_; }
    /// Whether every cell of the block is inside and free.
    bool isFreeBlock(Cell topLeft, int rows, int cols) const;
    /// Marks the cells of a block as taken.
    void take(Cell topLeft, int rows, int cols);
    /// The lowest cells of each column above any exit, one row for each text, the lowest first; it stops at a cell
    /// that is not free.
    int fillBottom(const std::vector<std::string>& texts, std::string Spot::*part);
    /// All free cells of a block of rows, up to `reach` columns either side of the middle.
    int fillBlock(int firstRow, int lastRow, int reach, std::string Spot::*part, const std::string& text);
    /// The exit tiles under every column, through which drinks leave.
    void openExits();
    /// A belt round the inner rectangle, as the corner cells of key "i"; false when the board has no room for one.
    bool layBelt(Json::Array& corners, const std::string& where);
    /// Turns the board a quarter to the left, so that pieces fall to the right; only a square board turns.
    void turnSideways();

    /// The rows of signs and their legend, as a designer writes them.
    void draw(Json::Array& board, Json::Members& legend, const std::string& where) const;

private:
    std::string tileText(const Spot& spot) const;

    int rows_;
    int cols_;
    std::vector<Spot> spots_;
    bool sideways_ = false;
};

std::vector<Sketch::Cell> Sketch::scatterCells(int pairs, std::string Spot::*part, const std::string& text,
                                               engine::Random& random, auto&& test) {
    std::vector<Cell> cells = leftCells([&](Cell cell) { return at(cell).isFree() && test(cell); });
    random.shuffle(cells);
    std::vector<Cell> placed;
    for (int i = 0, picked = 0; i < std::ssize(cells) && picked < pairs; ++i) {
        // A cell that an earlier one took, as its mirror image or its block, is passed over.
        if (!at(cells[i]).isFree() || !test(cells[i])) continue;
        ++picked;
        placed.push_back(cells[i]);
        if (set(cells[i], part, text) == 2) placed.push_back(mirror(cells[i]));
    }
    return placed;
}

}  // namespace pack
