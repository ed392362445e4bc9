#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/events/EventEntries.h"
#include "liveops-ui/events/SubmarineItem.h"
#include "liveops-ui/events/SubmarineLayer.h"
#include "liveops/events/SubmarineData.h"

namespace plumvale {
namespace {

SubmarineData* submarine() {
    return DataManager::currentUser()->getSubmarineData();
}

/// The submarine tower of the day: its button while the day's tower runs, and its dialog once a day by itself.
class SubmarineEntry : public ButtonEntry<SubmarineItem, HubButtonSlot::Submarine, PopupCheck::Submarine> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        SubmarineData* record = submarine();
        record->checkActive();
        if (!record->isActive()) return nullptr;
        return createButton([this] { showSubmarineLayer(); });
    }

    /// Each day has a tower of its own: the button counts down the new day's, or goes where it does not open.
    bool onDayTurned() override {
        SubmarineData* record = submarine();
        record->checkActive();
        if (addButtonIfDue()) return true;
        if (!item_) return false;
        const bool wasShown = item_->isVisible();
        item_->setVisible(record->isActive());
        if (item_->isVisible()) item_->updateMenuItem();
        return item_->isVisible() != wasShown;
    }

private:
    bool checkFeaturePopup() override {
        SubmarineData* record = submarine();
        if (!record->canAutoShow()) return false;
        record->didAutoShow();  // Before showing: the next run must not show it again.
        return showSubmarineLayer();
    }

    bool showSubmarineLayer() {
        // A tap in the moment after midnight, before the hub has turned its day, opens the new day's tower and not
        // yesterday's, ended.
        submarine()->checkActive();
        return hub_.openAlert(SubmarineLayer::create(), {.hideSides = true,
                                                         .restart = HubAlertOptions::Restart::Always,
                                                         .selling = true,
                                                         .closed = [this] { closed(); }});
    }

    void closed() {
        if (!item_) return;
        if (submarine()->isActive()) {
            item_->updateMenuItem();
        } else {
            hub_.hideMenuItem(item_);
        }
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeSubmarineEntry(MainLayerBoard& hub) {
    return std::make_unique<SubmarineEntry>(hub);
}

}  // namespace plumvale
