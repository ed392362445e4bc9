#pragma once

#include <vector>

#include "merge/storage/MergeTilePageData.h"

namespace plumvale {

enum class MergeHintType {
    None = 0,
    /// Merge the base into its locked twin, the target, which frees it.
    Unlock = 1,
    Merge = 2,
    /// The board is full: the base could be put away.
    Inventory = 3,
};

/// One move that the board may point out.
class MergeHint : public Object {
public:
    static MergeHint* create() { return make<MergeHint>(); }
    static MergeHint* create(MergeHintType type, MergeItemData* base, MergeItemData* target = nullptr);

    MergeHintType getHintType() const { return hintType_; }
    void setHintType(MergeHintType type) { hintType_ = type; }
    MergeItemData* getBaseItemData() const { return baseItemData_; }
    void setBaseItemData(MergeItemData* item) { baseItemData_ = item; }
    MergeItemData* getTargetItemData() const { return targetItemData_; }
    void setTargetItemData(MergeItemData* item) { targetItemData_ = item; }

private:
    MergeHintType hintType_ = MergeHintType::None;
    Retained<MergeItemData> baseItemData_;
    Retained<MergeItemData> targetItemData_;
};

/// Finds every move of the best kind that the board offers: unlocks first, then merges, then, on a full board, what
/// could be put away. It reads the records only.
class MergeMatrixHint : public Object {
public:
    static MergeMatrixHint* create(MergeTilePageData* page) { return make<MergeMatrixHint>(page); }
    explicit MergeMatrixHint(MergeTilePageData* page) : page_(page) {}

    void checkMergeHints();
    int getMergeHintsCount() const { return static_cast<int>(hints_.size()); }
    const std::vector<Retained<MergeHint>>& getMergeHints() const { return hints_; }
    /// One at random, or null.
    MergeHint* getMergeHint() const;

    void checkLockedItemHint();
    void checkMergeItemHint();
    void checkInventoryItemHint();

private:
    Retained<MergeTilePageData> page_;
    std::vector<Retained<MergeHint>> hints_;
};

}  // namespace plumvale
