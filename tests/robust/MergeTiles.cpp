/*
 * Reads the printed board into tiles, a line for each row and a comma between columns, and answers
 * what a player could do next on it. The constructor does all the reading; the queries then only
 * search the stored tiles, row by row from the top. A locked tile is kept in both lists, but never
 * as a free one. The scene's item nodes serve only to turn a row and column into a point on the
 * screen.
 */
#include "robust/MergeTiles.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace plumvale {
namespace {

constexpr char kItemNode[] = "MergeItemNode";
/// The sections of an item that the save writes after its id and level.
constexpr char kProduceSection[] = "3_";
constexpr char kBoxSection[] = "4_";
constexpr char kBubbleSection[] = "5_";
constexpr char kLockedSection[] = "6_";
/// The produce section's count of items left before the producer recharges.
constexpr char kCapacityLeft[] = "1=";

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, by);) parts.push_back(part);
    // `getline` gives no part after a closing separator, so "a,b," would lose its empty last tile
    // without this.
    if (!text.empty() && text.back() == by) parts.emplace_back();
    return parts;
}

// For example, "12|3|3_1=0" gives the item "12|3" and a producer that is not ready; with "1=4", or
// no "1=" at all, it is ready. An empty text gives a tile that is not free, so it is never
// dragged.
Tile readTile(int row, int col, const std::string& text) {
    Tile tile{row, col};
    if (text.empty()) return tile;
    const std::vector<std::string> parts = split(text, '|');
    tile.item = parts[0] + "|" + (parts.size() > 1 ? parts[1] : "");
    bool special = false;
    for (std::size_t index = 2; index < parts.size(); ++index) {
        const std::string& section = parts[index];
        if (section.starts_with(kProduceSection)) {
            tile.producer = true;
            const std::size_t left = section.find(kCapacityLeft);
            tile.ready = left == std::string::npos || std::atoi(section.c_str() + left + 2) > 0;
        }
        special = special || section.starts_with(kProduceSection) || section.starts_with(kBoxSection) ||
                  section.starts_with(kBubbleSection) || section.starts_with(kLockedSection);
    }
    tile.free = !special;
    return tile;
}

// Narrower than the test for a free tile: a locked section that does not start with 1 still keeps
// the tile from being free, but does not make it a partner for `pair`.
bool isLocked(const std::string& text) {
    return text.find(std::string("|") + kLockedSection + "1") != std::string::npos;
}

}  // namespace

MergeTiles::MergeTiles(const std::string& printout, const std::vector<TreeNode>& tree) {
    std::istringstream rows(printout);
    int row = 0;
    for (std::string line; std::getline(rows, line); ++row) {
        int col = 0;
        for (const std::string& text : split(line, ',')) {
            Tile tile = readTile(row, col++, text);
            if (isLocked(text)) locked_.push_back(tile);
            tiles_.push_back(std::move(tile));
        }
    }
    // The lowest x and highest y are taken as the corner of column 0 and row 0, so some item node
    // must stand in that column and some in that row. The nodes are taken to be of one size.
    bool first = true;
    for (const TreeNode& node : tree) {
        if (node.className != kItemNode) continue;
        left_ = first ? node.x : std::min(left_, node.x);
        top_ = first ? node.y : std::max(top_, node.y);
        width_ = node.width;
        height_ = node.height;
        first = false;
    }
}

std::string MergeTiles::pointOf(const Tile& tile) const {
    const double x = left_ + width_ * (tile.col + 0.5);
    // A node's y is its lower edge and y grows upwards, hence the minus: with a top of 500 and a
    // height of 80, row 2 starts at 340 and its middle is 380.
    const double y = top_ - height_ * (tile.row - 0.5);
    return std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
}

// The first tile of the pair is always free, so it is the one to drag. A free partner is sought
// only further on, as earlier tiles have already been tried against this one, and is preferred to
// a locked one.
std::optional<std::pair<Tile, Tile>> MergeTiles::pair(const std::set<std::string>& skipped) const {
    for (auto from = tiles_.begin(); from != tiles_.end(); ++from) {
        if (!from->free || from->item.empty() || skipped.contains(from->item)) continue;
        for (auto onto = from + 1; onto != tiles_.end(); ++onto)
            if (onto->free && onto->item == from->item) return std::pair{*from, *onto};
        for (const Tile& onto : locked_)
            if (onto.item == from->item) return std::pair{*from, onto};
    }
    return std::nullopt;
}

std::vector<Tile> MergeTiles::readyProducers() const {
    std::vector<Tile> producers;
    std::ranges::copy_if(tiles_, std::back_inserter(producers), [](const Tile& tile) { return tile.ready; });
    return producers;
}

std::optional<Tile> MergeTiles::lowestFree() const {
    const auto levelOf = [](const Tile& tile) { return std::atoi(tile.item.c_str() + tile.item.find('|') + 1); };
    std::optional<Tile> lowest;
    for (const Tile& tile : tiles_) {
        // The strict comparison keeps the first of several tiles at the same level.
        if (tile.free && !tile.item.empty() && (!lowest || levelOf(tile) < levelOf(*lowest))) lowest = tile;
    }
    return lowest;
}

bool MergeTiles::hasEmptyTile() const {
    return std::ranges::any_of(tiles_, [](const Tile& tile) { return tile.item.empty(); });
}

}  // namespace plumvale
