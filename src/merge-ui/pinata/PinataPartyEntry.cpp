/*
 * Runs the party's two pop-ups for the hub, one at its start and one when its time is up.
 * checkPopup answers whether a pop-up took the turn, and the callbacks passed to show carry on
 * once a dialog has closed. The end runs in a fixed order: tell the hub, show the dialog, claim
 * the leftover rewards, then mark the party finished.
 */
#include "merge-ui/pinata/PinataPartyEntry.h"

#include "app/DataManager.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "merge-ui/pinata/PinataPartyStateAlert.h"
#include "merge/MergeData.h"
#include "merge/pinata/PinataPartyData.h"
#include "ui/screen/SceneRouter.h"

namespace plumvale {
namespace {

constexpr float kChainRestartSeconds = 0.5f;

PinataPartyData* party() {
    return DataManager::currentMergeData()->getPinataPartyData();
}

/// Announces the party once it has begun, and once its time is up pays what the bats left would still have broken.
class PinataPartyEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    bool checkPopup(PopupCheck check) override {
        if (check == PopupCheck::PinataPartyStart) return checkPinataPartyStart();
        if (check == PopupCheck::PinataPartyTimeout) return checkPinataPartyTimeout();
        return false;
    }

private:
    bool checkPinataPartyStart() {
        party()->checkActive();
        if (!party()->canAutoShowStart()) return false;
        // Marked as shown before anything opens, so the mark stays even if both attempts below
        // return false.
        party()->didAutoShowStart();
        // The hub's own start dialog gets the first try; the one here opens only if that returns
        // false.
        return hub_.showPinataPartyStartAlert() || showPinataPartyStartAlert();
    }

    bool checkPinataPartyTimeout() {
        if (!party()->isActive() || !party()->isExpired()) return false;
        return showPinataPartyTimeoutAlert();
    }

    bool showPinataPartyStartAlert() {
        auto* alert = PinataPartyStateAlert::create(PinataPartyStateAlert::Status::Start);
        // The callback reads the alert through a plain pointer, so it has to run while the alert
        // still exists.
        return show(alert, [this, alert] { startClosed(alert->isDidClickPlay()); });
    }

    void startClosed(bool play) {
        // Time can run out while the start dialog is open. This test comes before the play test,
        // so a late press on play leads to the timeout dialog and not to the board.
        if (party()->isExpired()) {
            showPinataPartyTimeoutAlert();
        } else if (play && SceneRouter::has<route::MergeBoard>()) {
            hub_.goTo(route::MergeBoard{});
        } else {
            // Also reached after a press on play when there is no merge board route to go to.
            hub_.delayCheckAutoPopup(kChainRestartSeconds);
        }
    }

    bool showPinataPartyTimeoutAlert() {
        hub_.onPinataPartyWillFinish();
        return show(PinataPartyStateAlert::create(PinataPartyStateAlert::Status::Timeout), [this] { timeoutClosed(); });
    }

    void timeoutClosed() {
        const auto finish = [this] {
            party()->didFinished();
            hub_.onPinataPartyDidFinish();
        };
        // The rewards are read here, before finish can run didFinished on the party. The claim
        // receives finish as its callback, so a true result leaves the finishing to it.
        const bool paid = hub_.claimLeftoverRewards({.rewards = party()->getUnclimedRewards(),
                                                     .source = TACoinBonus::PinataParty,
                                                     .subtitle = "PinataParty.finished\nCommon.UnclaimedRewards",
                                                     .finished = finish});
        if (paid) return;
        // Nothing was claimed, so the party is finished here and the chain of pop-ups restarted by
        // hand.
        finish();
        hub_.delayCheckAutoPopup(kChainRestartSeconds);
    }

    bool show(PinataPartyStateAlert* alert, std::function<void()> closed) {
        return hub_.openAlert(
            alert, {.hideTopAndBottom = true, .hideSides = true, .selling = true, .closed = std::move(closed)});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makePinataPartyEntry(MainLayerBoard& hub) {
    return std::make_unique<PinataPartyEntry>(hub);
}

}  // namespace plumvale
