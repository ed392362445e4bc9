/*
 * Reads the starting board and the producer inventory's places from configuration rows, leaving
 * empty cells out of the board.
 */
#include "merge/config/MergeBoardCfg.h"

#include "merge/MergeConstants.h"
#include "merge/config/ConfigRows.h"
#include "merge/items/MergeTilePos.h"

namespace plumvale {

MergeTilePageCfg::MergeTilePageCfg(const VTArray* rows) {
    // The configuration counts rows and columns from 1.
    for (const VTDictionary* cfg : dictionariesIn(rows)) {
        const int row = intAt(cfg, "Row");
        // A missing Row reads as 0 and is skipped. Row 1 with column "3" is filed under the key of
        // (0, 2).
        if (row < 1 || row > kMergeMaxTileHeight) continue;
        for (int col = 1; col <= kMergeMaxTileWidth; ++col) {
            const std::string cell = textAt(cfg, std::to_string(col));
            if (!cell.empty()) cells_[MergeTilePos::getKey(row - 1, col - 1)] = cell;
        }
    }
}

MergeInventoryCfg::MergeInventoryCfg(const VTDictionary* cfg)
    : id_(intAt(cfg, "ID")), unlockLevel_(intAt(cfg, "UnlockLevel")), productItemID_(intAt(cfg, "ItemID")) {}

}  // namespace plumvale
