#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/EndlessTreasuerMenuItem.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/events/EventEntries.h"
#include "liveops/sales/EndlessTreasureData.h"

namespace plumvale {
namespace {

EndlessTreasureData* treasure() {
    return DataManager::currentUser()->getEndlessTreasureData();
}

/// The mysterious treasure: its button while an edition runs, its screen once an edition by itself, and what the
/// player left on the free steps once the time is up.
class EndlessTreasureEntry
    : public ButtonEntry<EndlessTreasuerMenuItem, HubButtonSlot::EndlessTreasure, PopupCheck::EndlessTreasureOpen> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        EndlessTreasureData* record = treasure();
        record->checkNew();
        if (!record->isEnable()) return nullptr;
        EndlessTreasuerMenuItem* button = createButton([this] { showEndlessTreasureLayer(); });
        if (button) button->timeFinishedCallback = [this] { hub_.hideMenuItem(item_); };
        return button;
    }

    /// Back from its screen: an edition taken to its last step has gone.
    bool refreshOnEntrance() override {
        if (!item_ || !item_->isVisible() || treasure()->isEnable()) return false;
        item_->setVisible(false);
        return true;
    }

    bool checkPopup(PopupCheck check) override {
        if (check == PopupCheck::EndlessTreasureFinished) return checkEndlessTreasureFinished();
        return ButtonEntry::checkPopup(check);
    }

private:
    bool checkFeaturePopup() override {
        EndlessTreasureData* record = treasure();
        if (!record->shouldAutoPopReminder() || !record->isEnable()) return false;
        record->didAutoPopReminder();
        return showEndlessTreasureLayer();
    }

    /// False when the screen cannot be made, so that the chain goes on.
    bool showEndlessTreasureLayer() {
        Scene* screen = SceneRouter::scene(route::EndlessTreasure{});
        if (!screen) return false;
        if (item_) {
            item_->stopActionByTag(kMenuItemZoomActionTag);
            item_->setScale(item_->getOriginalScale());
        }
        hub_.dismissBanner();
        hub_.pushScene(screen);
        return true;
    }

    /// What an edition whose time is up left on its free steps, offered once.
    bool checkEndlessTreasureFinished() {
        EndlessTreasureData* record = treasure();
        if (hub_.hasAlert() || !record->checkFinished()) return false;
        const RewardList left = record->getUnclaimedRewards();
        if (left.empty()) {
            record->markFinished();
            return false;
        }
        return hub_.claimLeftoverRewards({.rewards = left,
                                          .source = TACoinBonus::EndlessTreasure,
                                          .subtitle = "MysteriousTreasure.finished",
                                          .finished = [record] { record->markFinished(); },
                                          .closed = [this] { hub_.hideMenuItem(item_); }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeEndlessTreasureEntry(MainLayerBoard& hub) {
    return std::make_unique<EndlessTreasureEntry>(hub);
}

}  // namespace plumvale
