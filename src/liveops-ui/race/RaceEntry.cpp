/*
 * Chooses which race dialog the hub shows next, by the race's status and whether the event has
 * expired. Control comes in from a tap on the button, from the hub's popup chain or from the race
 * board in the start dialog; from there a dialog's close callback opens the next one or hands the
 * hub back to its chain through delayCheckAutoPopup. Progress and status live in the race, which
 * is fetched anew with race() instead of being kept here. Where a place has a box, claimReward
 * runs on the claim in the reward layer, not on the tap that opened the box.
 */
#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/dialogs/start/GameStartAlert.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/RaceChallengeMenuItem.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/race/RaceChallengeAlert.h"
#include "liveops-ui/race/RaceEntries.h"
#include "liveops-ui/race/RaceInfoAlert.h"
#include "liveops/race/RaceCfg.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

constexpr float kChainSeconds = 0.5f;
constexpr float kAfterClaimSeconds = 1.0f;

/// The box of a place opens at the size of the box that was tapped, which the art draws smaller than the skeleton.
float boxScaleDivisor(RaceType type, int ranking) {
    constexpr float kFirst = 0.57f;
    constexpr float kBoatOthers = 0.68f;
    // The caller divides by this, so a value below 1 enlarges the skeleton: a first place tapped
    // at scale 0.8 gives 0.8 / 0.57, about 1.4, while a second place among boats gives 0.8 / 0.68,
    // about 1.18.
    if (ranking == 1) return kFirst;
    return type == RaceType::Boat ? kBoatOthers : 1.f;
}

RaceChallenge* race() {
    return DataManager::currentUser()->getRaceChallenge();
}

/// The weekend race on a hub: its button, its dialogs by status, the progress that flies into the button, the box of a
/// won round, and what the start dialog's race board reports.
class RaceEntry : public ButtonEntry<RaceChallengeMenuItem, HubButtonSlot::RaceChallenge, PopupCheck::RaceChallenge> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        RaceChallenge* event = race();
        if (!event) return nullptr;
        // Runs before isActive is asked; without an active event the hub gets no button.
        event->checkActive();
        if (!event->isActive()) return nullptr;
        return createButton([this] { raceChallengeAction(); });
    }

    /// The next weekend's race, once the last one is over.
    bool onDayTurned() override { return renewButtonIfDue(); }

    void prepareStartAlert(GameStartAlert& alert, HubAlertOptions& options) override {
        alert.raceBoardDidClaimCallback = [this](int ranking, Vec2 position, float scale) {
            raceDidClaim(ranking, position, scale);
        };
        alert.raceBoardDidCloseCallback = [this] { raceBoardDidClose(); };
        // The board has already joined the round itself, so only the button is left to refresh.
        alert.raceBoardDidJoinCallback = [this] { updateButton(); };
        // The standings stand where the banner would.
        if (alert.hasRaceBoard()) options.selling = true;
    }

private:
    void raceChallengeAction() {
        RaceChallenge* event = race();
        switch (event->getStatus()) {
            case RaceStatus::Open:
            case RaceStatus::Lost: event->isExpired() ? showRaceFinishedAlert() : showRaceStartAlert(); break;
            case RaceStatus::Racing: event->isExpired() ? showRaceFinishedAlert() : showRaceMainAlert(); break;
            // Expiry is not tested here: a box that was won can still be claimed once the event is
            // over.
            case RaceStatus::Won: showRaceMainAlert(); break;
            default: break;
        }
    }

    bool checkFeaturePopup() override { return checkRaceChallenge(); }

    bool checkRaceChallenge() {
        RaceChallenge* event = race();
        if (!event || !event->isActive()) return false;
        if (event->getStatus() == RaceStatus::Open && event->canAutoShow() && !event->isExpired()) {
            event->didAutoShow();
            return showRaceStartAlert();
        }
        // These may turn a running race into a won or lost one, so the status is read again below
        // and not carried over from the test above.
        event->checkLevelProgress();
        event->checkRaceStatus();
        // Unseen progress plays on the button first and takes this turn. The chain comes back when
        // that has run, and as the progress is then marked as shown, the next pass goes on to the
        // dialogs below.
        if (RacePlayer* you = playerRacer(); you && !you->isSynedItem() && item_) {
            const float seconds = item_->synProgress();
            you->synItem();
            event->save();
            hub_.delayCheckAutoPopup(seconds);
            return true;
        }
        const RaceStatus status = event->getStatus();
        if (status == RaceStatus::Lost && event->canAutoShow() && !event->isExpired()) {
            event->didAutoShow();
            // The final standings come before the offer of a new round: closing them leads to the
            // start dialog through raceMainAlertDidClose.
            return showRaceMainAlert();
        }
        if (status == RaceStatus::Won) {
            // A won race leaves the method in this branch either way, so an unclaimed box is not
            // passed over for the finished dialog.
            if (!event->canAutoShow()) return false;
            event->didAutoShow();
            return showRaceMainAlert();
        }
        return event->isExpired() && showRaceFinishedAlert();
    }

    // Tests the round but not the race, so it may be called only once race() is known to be there.
    static RacePlayer* playerRacer() {
        RaceRound* round = race()->getRaceRound();
        return round ? round->getRacePlayerYou() : nullptr;
    }

    bool showRaceStartAlert() {
        RaceChallenge* event = race();
        RaceRound* round = event->getRaceRound();
        const int ranking = round && round->isWin() ? round->getRacePlayerYou()->getRanking() : 0;
        RaceInfoAlert* alert =
            RaceInfoAlert::create(event->getRaceType(), event->getStatus(), event->displayRoundID(), ranking);
        return hub_.openAlert(alert, {.hideTopAndBottom = true, .hideSides = true, .closed = [this, alert] {
                                          raceStartAlertDidClose(*alert);
                                      }});
    }

    void raceStartAlertDidClose(const RaceInfoAlert& alert) {
        RaceChallenge* event = race();
        // Expiry is tested before the Play tap: an event that ran out while the dialog was open
        // ends here instead of joining another round.
        if (event->isExpired()) {
            finishRace();
        } else if (alert.isDidClickPlay()) {
            event->joinNextRace();
            if (showRaceMainAlert()) return;
        }
        // Whatever opens nothing hands the hub back to its chain.
        hub_.delayCheckAutoPopup(kChainSeconds);
    }

    bool showRaceMainAlert() {
        RaceChallengeAlert* alert = RaceChallengeAlert::create();
        if (!alert) return false;
        alert->closeCallback = [this] { raceMainAlertDidClose(); };
        alert->claimCallback = [this](int ranking, Vec2 position, float scale) {
            raceDidClaim(ranking, position, scale);
        };
        hub_.openAlert(alert, {.selling = true});
        // Building the alert may have joined a round or changed the status, so the button is
        // refreshed after it.
        updateButton();
        return true;
    }

    void raceMainAlertDidClose() {
        RaceChallenge* event = race();
        if (event->getStatus() != RaceStatus::Won) {
            if (event->isExpired() && showRaceFinishedAlert()) return;
            if (!event->isExpired() && event->getStatus() == RaceStatus::Lost && showRaceStartAlert()) return;
        }
        hub_.delayCheckAutoPopup(kChainSeconds);
    }

    bool showRaceFinishedAlert() {
        RaceChallenge* event = race();
        RaceInfoAlert* alert =
            RaceInfoAlert::create(event->getRaceType(), RaceStatus::Over, event->displayRoundID(), 0);
        const bool shown = hub_.openAlert(alert, {.restart = HubAlertOptions::Restart::Always});
        // The race is finished only once the dialog is up; if the hub opens nothing, the race
        // keeps its state and the dialog can be tried again.
        if (shown) finishRace();
        return shown;
    }

    void finishRace() {
        race()->didFinished();
        hideMenuItem();
    }

    void raceDidClaim(int ranking, Vec2 position, float scale) {
        RaceChallenge* event = race();
        RaceRound* round = event->getRaceRound();
        if (!round || !round->isWin()) return hub_.delayCheckAutoPopup(kChainSeconds);
        RaceRoundCfg* cfg = round->getRaceRoundCfg();
        RaceBoxCfg* box = cfg ? cfg->getRewardBox(ranking) : nullptr;
        if (!box) {
            // A place without a box pays nothing, but the race must move on to its next round.
            event->claimReward();
            return raceRewardDidClose();
        }
        UISpineAnimation* spine = UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::BoxReward);
        if (spine) {
            spine->setSkin("Box_" + std::to_string(ranking + 3));
            spine->setPosition(position);
            spine->setScale(scale / boxScaleDivisor(event->getRaceType(), ranking));
        }
        // Without its box the rewards show at once.
        ClaimRewardsLayer* layer = ClaimRewardsLayer::create(box->getRewards(), spine);
        // The claim happens here and not on opening, so a layer that the hub doesn't open leaves
        // the round won and its box unclaimed.
        layer->claimCallback = [](MenuItem*) { race()->claimReward(); };
        // Its texts stand on its shade alone, as those of the other rewards without a panel: the columns make way.
        if (!hub_.openAlert(layer, {.hideSides = true, .closed = [this] { raceRewardDidClose(); }})) {
            hub_.delayCheckAutoPopup(kChainSeconds);
        }
    }

    void raceRewardDidClose() {
        // claimReward has already run by now, so the status tells whether the race is over or has
        // another round to offer.
        if (race()->getStatus() == RaceStatus::Over) {
            hideMenuItem();
        } else {
            updateButton();
        }
        hub_.run(act::after(kAfterClaimSeconds, [this] {
            // Another alert may have opened in the hub during the wait; it is left in place and
            // nothing is put over it.
            if (hub_.isAlertShowedInLayer()) return;
            const bool opened =
                race()->getStatus() == RaceStatus::Over ? showRaceFinishedAlert() : showRaceStartAlert();
            if (!opened) hub_.delayCheckAutoPopup(kChainSeconds);
        }));
    }

    void raceBoardDidClose() {
        RaceChallenge* event = race();
        // A won round is left for its claim even after expiry. A lost one goes back to the chain,
        // without the start dialog that raceMainAlertDidClose would open.
        if (event->getStatus() != RaceStatus::Won && event->isExpired() && showRaceFinishedAlert()) return;
        hub_.delayCheckAutoPopup(kChainSeconds);
    }

    void updateButton() {
        if (item_) item_->updateMenuItem();
    }
};

}  // namespace

// The caller owns the entry, which keeps using the hub by reference, so the hub has to outlive it.
std::unique_ptr<HubEntry> makeRaceEntry(MainLayerBoard& hub) {
    return std::make_unique<RaceEntry>(hub);
}

}  // namespace plumvale
