#pragma once

#include <string>
#include <vector>

#include "pack/frame/Json.h"

namespace pack {

/// A level as its designer draws it; see docs/content.md.
class LevelDraft {
public:
    struct Cell {
        char sign;
        /// As a level file writes them, except that a tile's type may still be open.
        std::string tile;
        std::string element;

        bool isHole() const { return tile == "0"; }
        bool isEntrance() const { return tile.starts_with('1'); }
        /// One of a tile's parts, by its place between the bars; 0 for one that is left out.
        int tilePart(int place) const;
        int elementType() const;
        bool isInBubble() const;
        int capacity() const;
    };
    using Grid = std::vector<std::vector<Cell>>;

    /// `names` holds the legend and the goals' names that all levels share.
    LevelDraft(Json source, const Json& names);

    const Json& source() const { return source_; }
    const Grid& cells() const { return cells_; }
    int colorCount() const;
    /// By the goal's number.
    const Json::Members& goals() const { return goals_; }

    /// The dictionary that the game reads.
    Json levelFile() const;

private:
    Cell readCell(const Json& row, char sign, const Json& names) const;
    void openEntrances();
    Json rowsOf(std::string Cell::*part) const;

    Json source_;
    Grid cells_;
    Json::Members goals_;
};

/// Whether a file under levels/ draws levels, rather than holding a table that all levels share.
bool drawsLevels(const std::string& path);

}  // namespace pack
