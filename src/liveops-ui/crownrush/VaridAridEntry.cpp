/*
 * Ties the crown rush to the hub: it makes the button, answers two popup checks and opens the
 * board. New crowns start a sequence in which they land on the button, a delay passes, and then
 * either the board opens or the hub's chain of popups goes on. The leftover check pays what was
 * not claimed and then hides the button. The steps share varidAridItem_, which stays null until
 * createMenuItem has made a button.
 */
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/VaridAridMenuItem.h"
#include "liveops-ui/ButtonArrival.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/crownrush/VaridAridAlert.h"
#include "liveops/events/VaridAridData.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

// Time given to the landing crowns before the board may cover the button.
constexpr float kCollectEnoughDelay = 0.8f;

VaridAridData* crownRush() {
    return DataManager::currentUser()->getVaridAridData();
}

/// The crown rush of a new player's first week: its button, the crowns of a win landing on it, the dialog by itself
/// once every step is reached, and what the week left unclaimed once it is over.
class VaridAridEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    MainMenuItem* createMenuItem() override {
        VaridAridData* record = crownRush();
        // The hub gets no button without an enabled record, so the other methods have to allow for
        // a null varidAridItem_.
        if (!record || !record->isEnable()) return nullptr;
        varidAridItem_ = VaridAridMenuItem::create();
        varidAridItem_->setCallback(withClick([this] { showVaridAridAlert(); }));
        // The new crowns have yet to land on it.
        if (record->getNewCrownCount() > 0) varidAridItem_->setRepeatRemindAction(false);
        return varidAridItem_;
    }
    HubButtonSlot getSlot() const override { return HubButtonSlot::VaridArid; }

    bool checkPopup(PopupCheck check) override {
        switch (check) {
            case PopupCheck::NewCrown: return checkNewCrown();
            case PopupCheck::VaridAridFinished: return checkVaridAridFinished();
            default: return false;
        }
    }

private:
    bool checkNewCrown() {
        VaridAridData* record = crownRush();
        if (!record || record->getNewCrownCount() <= 0) return false;
        // Cleared before the button is looked for, so the same crowns are not announced by a later
        // check even when there is no button to land on.
        record->clearNewCrownCount();
        if (!varidAridItem_) return false;

        landOnButton(hub_, varidAridItem_, playArmatureOnce(GameAnimationType::NewCrown, "Effect_NewCrown"));
        hub_.run(act::after(kCollectEnoughDelay, [this] { checkVaridAridCollectEnough(); }));
        // Tells the hub that this check has something to show; the delayed call above is then
        // responsible for moving the chain on.
        return true;
    }

    void checkVaridAridCollectEnough() {
        VaridAridData* record = crownRush();
        // Compares with the crowns of the last step. The chain pauses here only if the board
        // really opened.
        if (record && record->getCrownCount() >= kVaridArid_Levels * kVaridArid_Rewards && showVaridAridAlert()) {
            return;
        }
        // Takes up the chain that checkNewCrown stopped by returning true; without it the
        // remaining popups would wait.
        hub_.checkAutoPopup();
    }

    bool showVaridAridAlert() {
        return hub_.openAlert(VaridAridAlert::create(), {.hideTopAndBottom = true,
                                                         .hideSides = true,
                                                         .restart = HubAlertOptions::Restart::Always,
                                                         .selling = true,
                                                         .closed = [this] { closed(); }});
    }

    void closed() {
        if (!varidAridItem_) return;
        // A finished rush has nothing left to offer, so its button goes; otherwise the button is
        // refreshed to match the claims just made.
        if (crownRush()->isFinished()) {
            hub_.hideMenuItem(varidAridItem_);
        } else {
            varidAridItem_->updateMenuItem();
        }
    }

    /// Pays what a week that is over left unclaimed, once.
    bool checkVaridAridFinished() {
        VaridAridData* record = crownRush();
        // With another alert open nothing is paid or marked, so the leftovers remain for a later
        // check.
        if (hub_.hasAlert() || !record || !record->checkFinished()) return false;
        return hub_.claimLeftoverRewards({.rewards = record->getUnclimedRewards(),
                                          .source = TACoinBonus::VaridArid,
                                          .subtitle = "VaridAridFinished.info",
                                          .finished = [record] { record->setFinished(); },
                                          .closed = [this] { hub_.hideMenuItem(varidAridItem_); }});
    }

    VaridAridMenuItem* varidAridItem_ = nullptr;
};

}  // namespace

std::unique_ptr<HubEntry> makeVaridAridEntry(MainLayerBoard& hub) {
    return std::make_unique<VaridAridEntry>(hub);
}

}  // namespace plumvale
