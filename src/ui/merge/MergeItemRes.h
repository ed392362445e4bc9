#pragma once

#include <string>

#include "merge/ItemIds.h"

namespace plumvale {

/// The pictures and names of merge items. A main producer shares a sheet with the chains that come from it; asking
/// for a frame name loads the sheet, which stays until `unloadItemResCache`.
class MergeItemRes {
public:
    /// The number of the item's sheet; 0 is the common one.
    static int getItemFileID(ItemID id);
    static void loadItemRes(ItemID id);
    /// The sheet of the items that belong to no producer, and of their decorations.
    static void loadCommonItemRes();
    static void unloadItemResCache();

    /// A stage from 1 on shows how far a multi-tap producer has been tapped.
    static std::string getItemSpriteFrameName(ItemID id, ItemLevel level, int stage = 0);
    static std::string getBoxItemSpriteFrameName(ItemID id, ItemLevel level, bool isClosed);
    /// Every item is drawn to fit a tile.
    static float getItemResScale(ItemID) { return 1; }

    /// In the player's language. A name that is missing reads as its key.
    static std::string getItemName(ItemID id, ItemLevel level);
    /// Of the whole chain.
    static std::string getItemName(ItemID id);
};

}  // namespace plumvale
