#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/challenge/ChallengeMenuItem.h"
#include "liveops-ui/challenge/FantasyForestAlert.h"
#include "liveops/modes/ChallengeLevelsData.h"

namespace plumvale {
namespace {

ChallengeLevelsData* mode() {
    return DataManager::currentUser()->getChallengeLevelsData();
}

bool isPreviewed() {
    const int level = DataManager::currentUser()->getCurrentLevelID();
    return level >= kChallengeLevelsPreviewLevel && level <= kChallengeLevelsUnlockLevel;
}

/// From level 101 a challenge of four days every week: the button that leads to its screen, and the announcement of
/// each edition; before that, from level 70, a preview that says when it unlocks.
class ChallengeLevelsEntry
    : public ButtonEntry<ChallengeMenuItem, HubButtonSlot::Challenge, PopupCheck::ChellengeLevels> {
public:
    explicit ChallengeLevelsEntry(MainLayerBoard& hub) : ButtonEntry(hub) {
        // The challenge's own screen plays the edition it was entered for.
        if (mode() && hub.getLayerType() != LayerType::ChallengeLevels) mode()->checkNewChallengeLevels();
    }

    MainMenuItem* createMenuItem() override {
        if (!mode() || !(mode()->isActive() || isPreviewed())) return nullptr;
        ChallengeMenuItem* button = createButton([this] { challengeAction(); });
        if (button && !button->isPreview()) button->timeFinishedCallback = [this] { hub_.hideMenuItem(item_); };
        return button;
    }

private:
    bool checkFeaturePopup() override {
        if (!mode() || !mode()->isActive() || !mode()->shouldAutoPopReminder()) return false;
        mode()->didAutoPopReminder();
        // So that a kill while it shows does not announce the edition again.
        DataManager::saveUserData();
        return showChallengeStartAlert();
    }

    void challengeAction() {
        if (mode()->isActive()) return enterChallengeLevels();
        if (DataManager::currentUser()->getCurrentLevelID() <= kChallengeLevelsUnlockLevel) showChallengeLockedAlert();
    }

    void enterChallengeLevels() {
        hub_.dismissBanner();
        hub_.goTo(route::ChallengeLevels{});
    }

    void showChallengeLockedAlert() {
        hub_.openAlert(FantasyForestAlert::create(FantasyForestAlert::AlertType::Locked),
                       {.hideTopAndBottom = true, .hideSides = true});
    }

    bool showChallengeStartAlert() {
        EventPosterAlert* poster = FantasyForestAlert::create(FantasyForestAlert::AlertType::Start);
        if (poster) poster->buttonCallback = [this] { enterChallengeLevels(); };
        return hub_.openAlert(
            poster, {.hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::Always});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeChallengeLevelsEntry(MainLayerBoard& hub) {
    return std::make_unique<ChallengeLevelsEntry>(hub);
}

}  // namespace plumvale
