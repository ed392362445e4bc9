#pragma once

#include "merge/MergeTypes.h"
#include "ui/menus/RadioMenuItem.h"

namespace plumvale {

/// A tab of the album, with a dot while its category has a reward to claim.
class MergeItemCategoryNode : public RadioMenuItem {
public:
    static MergeItemCategoryNode* create(ItemCategoryID category, MenuCallback callback);
    bool initNode(ItemCategoryID category, MenuCallback callback);
    ItemCategoryID getItemCategoryID() const { return category_; }

    void updateReminder();
    void switchMenuItem(bool on) override;

protected:
    Vec2 getReminderPosition() const override;

private:
    ItemCategoryID category_ = ItemCategoryID::None;
};

}  // namespace plumvale
