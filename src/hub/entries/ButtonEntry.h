#pragma once

#include <functional>

#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "ui/screen/LayerBoard.h"

namespace plumvale {

/// A feature's entry with one button of type `Item` in one slot, and one check in the chain of pop-ups.
template <class Item, HubButtonSlot kSlot, PopupCheck kCheck>
class ButtonEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    HubButtonSlot getSlot() const override { return kSlot; }
    bool checkPopup(PopupCheck check) override { return check == kCheck && checkFeaturePopup(); }

protected:
    /// True when the feature showed something of its own accord.
    virtual bool checkFeaturePopup() = 0;
    /// A tap clicks and then runs `tapped`. Null when the button cannot be made.
    Item* createButton(std::function<void()> tapped) {
        item_ = Item::create();
        if (item_) {
            item_->setCallback([tapped = std::move(tapped)] {
                LayerBoard::playEffect(SoundEffect::ButtonClick);
                tapped();
            });
        }
        return item_;
    }
    /// Where the hub has made no button for the feature, makes one as a fresh hub would. True when it did.
    bool addButtonIfDue() {
        if (item_) return false;
        hub_.addMenuItem(createMenuItem(), kSlot);
        return item_ != nullptr;
    }
    /// Where the hub shows no button of the feature's, or one that reads "Finished", shows that of the run now due, as
    /// a fresh hub would (`renewMenuItem`). True when the button changed, and the columns must close up.
    bool renewButtonIfDue() {
        Item* const shown = item_;
        // Making a button keeps it in `item_`, whether or not it comes to stand.
        item_ = static_cast<Item*>(renewMenuItem(shown));
        return item_ != shown;
    }
    /// Once what a run left has been settled, its button goes, and that of the next run comes where one is due.
    void settleButton() {
        if (item_) item_->setVisible(false);
        renewButtonIfDue();
        hub_.alignMenuItems();
    }
    /// Hides the button once a purchase of the feature has been credited. True when there was one to hide.
    bool hideButton() {
        if (!item_) return false;
        item_->setVisible(false);
        return true;
    }

    /// Hides the button and closes up its column. True when there was one to hide.
    bool hideMenuItem() {
        if (!item_) return false;
        hub_.hideMenuItem(item_);
        return true;
    }

    Item* item_ = nullptr;
};

}  // namespace plumvale
