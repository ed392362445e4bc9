#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/MainLayerBoard.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/dreamland/DreamlandMenuItem.h"
#include "liveops-ui/dreamland/DreamlandPosters.h"
#include "liveops/modes/DreamlandData.h"
#include "platform/analytics/TAManager.h"

namespace plumvale {
namespace {

DreamlandData* ladder() {
    return DataManager::currentUser()->getDreamlandData();
}

bool isPreviewed() {
    const int level = DataManager::currentUser()->getCurrentLevelID();
    return level >= kDreamlandLevelsPreviewLevel && level <= kDreamlandLevelsUnlockLevel;
}

/// From level 151 a ladder of three days every week: the button that leads to it, the announcement of each edition,
/// and the pot of an edition that ended unclaimed; before that, from level 120, a preview that says when it unlocks.
class DreamlandEntry : public ButtonEntry<DreamlandMenuItem, HubButtonSlot::Dreamland, PopupCheck::DreamlandOpen> {
public:
    explicit DreamlandEntry(MainLayerBoard& hub) : ButtonEntry(hub) {
        // The ladder's own screen plays the edition it was entered for.
        if (ladder() && hub.getLayerType() != LayerType::Dreamland) ladder()->checkNewDreamland();
    }

    MainMenuItem* createMenuItem() override {
        if (!ladder() || !(ladder()->isActive() || isPreviewed())) return nullptr;
        DreamlandMenuItem* button = createButton([this] { dreamlandAction(); });
        if (button && !button->isPreview()) button->timeFinishedCallback = [this] { hub_.hideMenuItem(item_); };
        return button;
    }

    bool checkPopup(PopupCheck check) override {
        if (check == PopupCheck::DreamlandFinished) return checkDreamlandFinished();
        return ButtonEntry::checkPopup(check);
    }

private:
    bool checkFeaturePopup() override {
        if (!ladder() || !ladder()->isActive() || !ladder()->shouldAutoPopReminder()) return false;
        ladder()->didAutoPopReminder();
        // So that a kill while it shows does not announce the edition again.
        DataManager::saveUserData();
        return showDreamlandOpenAlert();
    }

    void dreamlandAction() {
        if (ladder()->isActive()) return enterDreamland();
        if (DataManager::currentUser()->getCurrentLevelID() <= kDreamlandLevelsUnlockLevel) showDreamlandLockedAlert();
    }

    void enterDreamland() {
        hub_.dismissBanner();
        hub_.goTo(route::Dreamland{});
    }

    void showDreamlandLockedAlert() {
        hub_.openAlert(DreamlandLockedAlert::create(), {.hideTopAndBottom = true, .hideSides = true});
    }

    bool showDreamlandOpenAlert() {
        EventPosterAlert* poster = DreamlandOpenAlert::create();
        if (poster) poster->buttonCallback = [this] { enterDreamland(); };
        const bool shown = hub_.openAlert(
            poster, {.hideTopAndBottom = true, .hideSides = true, .restart = HubAlertOptions::Restart::Always});
        if (shown) TAManager::event("mk_dreamland_open", {{"open_index", std::to_string(ladder()->getOpenIndex())}});
        return shown;
    }

    /// Pays the pot that an edition left when its time ran out, once: the edition is finished in the same save.
    bool checkDreamlandFinished() {
        DreamlandData* record = ladder();
        if (hub_.hasAlert() || !record || !record->checkFinished()) return false;
        return hub_.claimLeftoverRewards({.rewards = record->getRewards(),
                                          .source = TACoinBonus::Dreamland,
                                          .subtitle = "DreamlandFinished.info",
                                          .finished = [record] { finishEdition(*record); },
                                          .closed = [this] { hub_.hideMenuItem(item_); }});
    }

    static void finishEdition(DreamlandData& record) {
        TAManager::event("mk_dreamland_claim", {{"dreamland_id", std::to_string(record.getCurrentLevelID() - 1)},
                                                {"open_index", std::to_string(record.getOpenIndex())}});
        record.markFinished();
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeDreamlandEntry(MainLayerBoard& hub) {
    return std::make_unique<DreamlandEntry>(hub);
}

}  // namespace plumvale
