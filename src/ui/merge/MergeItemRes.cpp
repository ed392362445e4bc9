/*
 * Maps a merge item to the numbered sheet that holds its pictures, loads sheets on demand, and
 * builds frame names and display names. Asking for a frame name first passes through
 * `loadItemRes`. `loadedFileIDs` remembers which sheets were requested, so repeats cost only a set
 * lookup until `unloadItemResCache` releases them and empties the set.
 */
#include "ui/merge/MergeItemRes.h"

#include <algorithm>
#include <set>

#include "app/TextTables.h"
#include "merge/MergeConstants.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

constexpr int kCommonFileID = 0;

/// The products of the main producers are numbered on from here, one producer after the other.
constexpr ItemID kFirstProduct = 1001;
// Must stay ascending, because `getItemFileID` searches it by halves. An entry's index is also its
// producer's offset from `kFirstMainProducer`, so the order of producers matters too.
constexpr ItemID kLastProductOfProducer[] = {1002, 1004, 1006, 1007, 1011, 1014, 1016, 1020, 1022,
                                             1024, 1026, 1029, 1032, 1036, 1039, 1043, 1045, 1050};

std::set<int> loadedFileIDs;

std::string sheetKey(int fileID) {
    return "MergeLayer/MergeItem/MergeItem" + (fileID == kCommonFileID ? "" : std::to_string(fileID));
}

void loadFile(int fileID) {
    if (loadedFileIDs.insert(fileID).second) ResourceManager::loadTextureForKey(sheetKey(fileID));
}

std::string nameOrKey(const std::string& key) {
    const std::string name = mergeText(key);
    return name.empty() ? key : name;
}

}  // namespace

int MergeItemRes::getItemFileID(ItemID id) {
    const auto& products = kLastProductOfProducer;
    const bool isProducer =
        id >= item_id::kFirstMainProducer && id < item_id::kFirstMainProducer + std::ssize(products);
    if (isProducer || id == item_id::kPinataStick) return id;

    // The first entry not below the ID marks the owner: 1005 finds 1006 at index 2, giving
    // `kFirstMainProducer + 2`, while 1051 runs off the end and gets the common sheet. IDs below
    // 1001 would match index 0, hence the extra test.
    const auto* owner = std::ranges::lower_bound(products, id);
    if (id < kFirstProduct || owner == std::end(products)) return kCommonFileID;
    return item_id::kFirstMainProducer + static_cast<int>(owner - products);
}

void MergeItemRes::loadItemRes(ItemID id) {
    loadFile(getItemFileID(id));
}

void MergeItemRes::loadCommonItemRes() {
    loadFile(kCommonFileID);
}

void MergeItemRes::unloadItemResCache() {
    for (const int fileID : loadedFileIDs) ResourceManager::unloadWebpTextureForKey(sheetKey(fileID));
    loadedFileIDs.clear();
}

std::string MergeItemRes::getItemSpriteFrameName(ItemID id, ItemLevel level, int stage) {
    loadItemRes(id);
    return util::Format(stage >= 1 ? "MergeItem/{0}/{1}_{2}.png" : "MergeItem/{0}/{1}.png", id, level, stage);
}

std::string MergeItemRes::getBoxItemSpriteFrameName(ItemID id, ItemLevel level, bool isClosed) {
    return getItemSpriteFrameName(id, level, isClosed ? 1 : 2);
}

std::string MergeItemRes::getItemName(ItemID id, ItemLevel level) {
    return nameOrKey(util::Format("Item_{0}_{1}", id, level));
}

std::string MergeItemRes::getItemName(ItemID id) {
    return nameOrKey(util::Format("Item_{0}", id));
}

}  // namespace plumvale
