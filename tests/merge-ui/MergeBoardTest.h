#pragma once

#include <string_view>

#include "merge-ui/board/MergeTilePageLayer.h"
#include "merge/MergeData.h"
#include "support/UiTest.h"

namespace plumvale {

/// The merge board alone on a bare screen, over the player's own page, with touches forwarded as the scene forwards
/// them. Build the page first, then `openBoard`.
class MergeBoardTest : public UiTest {
protected:
    static MergeData* merge() { return DataManager::currentMergeData(); }
    static MergeTilePageData* page() { return merge()->getTilePageData(); }

    /// Takes every item off the page.
    static void clearBoard();
    /// "id|level…" as saves write it, on a tile.
    static MergeItemData* put(std::string_view text, int row, int col);
    /// An item in a bubble, with its whole life ahead of it.
    static MergeItemData* putBubble(ItemID id, ItemLevel level, int row, int col);
    /// A producer with so many items left before it recharges.
    static MergeItemData* putProducer(ItemID id, ItemLevel level, int capacity, int row, int col);

    MergeTilePageLayer* openBoard();
    Vec2 tileCenter(int row, int col) const;
    void tapTile(int row, int col);
    void dragTile(int fromRow, int fromCol, int toRow, int toCol);
    /// Lets every item action on the board end.
    void settle();
    MergeItemNode* node(int row, int col) const { return board_->getMergeItemNode(row, col); }
    /// "id_level" of the tile, "" for an empty one.
    static std::string itemAt(int row, int col);

    Retained<MergeTilePageLayer> board_;
};

class MergeGameLayer;

/// The whole merge screen over the player's own page.
class MergeSceneFixture : public MergeBoardTest {
protected:
    /// Shown, and given `seconds` for its chain of pop-ups.
    MergeGameLayer* showScene(double seconds = 1);

    Retained<MergeGameLayer> scene_;
};

}  // namespace plumvale
