#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/Listener.h"
#include "engine/input/MenuItem.h"

namespace vantor2d {
class VTScrollLayer;
}

namespace plumvale {

class LabelExt;

/// One choice of a drop-down: what it shows, and a value of the caller's own.
struct DropdownOption {
    std::string title;
    int tag = 0;
};

/// A row of the open list.
class DropdownItem : public MenuItemSprite {
public:
    static DropdownItem* create(const DropdownOption& option, Size size) { return build<DropdownItem>(option, size); }
    bool init(const DropdownOption& option, Size size);

    void selectedItem();
    void unselectedItem();

private:
    LabelExt* title_ = nullptr;
};

/// A drop-down selector for the developer screens. It handles its own touches, and only one list is open at a time.
class DropdownNode : public MenuItem {
public:
    std::function<void(int index, const DropdownOption& option)> selectCallback;

    /// Sizes are in points.
    static DropdownNode* create(Size itemSize, int visibleRows) {
        return create(itemSize, {itemSize.width, itemSize.height * visibleRows});
    }
    static DropdownNode* create(Size itemSize, Size listSize) { return build<DropdownNode>(itemSize, listSize); }
    bool init(Size itemSize, Size listSize);

    /// Appends, then selects the very first option and reports that.
    void addOptions(const std::vector<DropdownOption>& options);
    /// An index without an option is ignored.
    void setSelectedIndex(int index, bool notify);
    int getSelectedIndex() const { return selectedIndex_; }

    void showList();
    void hideList();
    bool isListShown() const;

    void onExit() override;

private:
    void createList();
    void markSelectedRow();
    bool claims(const Touch& touch);
    void release(const Touch& touch);

    Size listSize_;
    LabelExt* title_ = nullptr;
    std::vector<DropdownOption> options_;
    int selectedIndex_ = 0;
    VTScrollLayer* list_ = nullptr;
    std::vector<DropdownItem*> rows_;
    TouchListener* listener_ = nullptr;
};

}  // namespace plumvale
