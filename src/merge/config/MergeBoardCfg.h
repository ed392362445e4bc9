#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"
#include "merge/ItemIds.h"

namespace vantor2d {
class VTArray;
class VTDictionary;
}  // namespace vantor2d

namespace plumvale {

/// The board that a new player starts with.
class MergeTilePageCfg : public Object {
public:
    explicit MergeTilePageCfg(const VTArray* rows);

    /// "id_level" or "id_level_lock", by tile key.
    const std::map<int, std::string>& getItemCfgs() const { return cells_; }

private:
    std::map<int, std::string> cells_;
};

/// One place of the producer inventory, kept for one main producer.
class MergeInventoryCfg : public Object {
public:
    explicit MergeInventoryCfg(const VTDictionary* cfg);

    int getID() const { return id_; }
    /// A town level.
    int getUnlockLevel() const { return unlockLevel_; }
    ItemID getProductItemID() const { return productItemID_; }

private:
    int id_;
    int unlockLevel_;
    ItemID productItemID_;
};

}  // namespace plumvale
