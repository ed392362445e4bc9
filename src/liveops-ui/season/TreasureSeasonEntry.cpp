/*
 * Puts the season's button on the hub and answers the hub's popup checks for it. createMenuItem
 * decides whether there is a button at all and keeps a pointer to it; the popup checks,
 * refreshOnEntrance and the timer callback then work on that same button. checkPopup is asked
 * about one kind of popup at a time: true means that the check has taken its turn, false lets the
 * hub's chain go on. The state is read afresh from the current user's season data, as a season can
 * end while the hub is open.
 */
#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/text/Format.h"
#include "engine/graphics/SheetCache.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/TreasureSeasonMenuItem.h"
#include "liveops-ui/ButtonArrival.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/season/TreasureSeasonAlerts.h"
#include "liveops/events/TreasureSeasonData.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"

namespace plumvale {
namespace {

constexpr int kTreasureSeasonPreviewLevel = 10;
constexpr int kMostMedalsShown = 6;
constexpr float kAfterMedalsSeconds = 1.5f;

TreasureSeasonData* season() {
    return DataManager::currentUser()->getTreasureSeasonData();
}

int currentLevel() {
    return DataManager::currentUser()->getCurrentLevelID();
}

/// The season pass on a hub: its button, from level 10 as a preview that says when it opens; the announcement of
/// each season; the medals of a win landing on the button; its screen by itself when they pay for a level; and what a
/// season that is over left unclaimed.
class TreasureSeasonEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    MainMenuItem* createMenuItem() override { return createTreasureSeasonItem(); }
    HubButtonSlot getSlot() const override { return HubButtonSlot::TreasureSeason; }

    bool checkPopup(PopupCheck check) override {
        switch (check) {
            case PopupCheck::TreasureSeasonMedal: return checkTreasureSeasonMedal();
            case PopupCheck::TreasureSeasonLevelUp: return checkTreasureSeasonLevelUp();
            case PopupCheck::TreasureSeasonFinished: return checkTreasureSeasonFinished();
            case PopupCheck::TreasureSeasonOpen: return checkTreasureSeasonOpen();
            default: return false;
        }
    }

    /// Back from the season's screen: its cards may have been claimed, or its time run out meanwhile.
    bool refreshOnEntrance() override {
        // True only when this call hid the button. A preview button, at or below the unlock level,
        // is left alone, since its season need not be active.
        bool buttonGone = false;
        if (treasureSeasonItem_ && treasureSeasonItem_->isVisible() && currentLevel() > kTreasureSeasonUnlockLevel) {
            if (season()->isActive()) {
                treasureSeasonItem_->updateMenuItem();
            } else {
                hub_.hideMenuItem(treasureSeasonItem_);
                buttonGone = true;
            }
        }
        if (hub_.isAutoPopupDone()) checkTreasureSeasonFinished();
        return buttonGone;
    }

private:
    TreasureSeasonMenuItem* createTreasureSeasonItem() {
        TreasureSeasonData* record = season();
        if (!record) return nullptr;
        record->checkNew();
        // Both ends count: level 10 gets the preview and level 9 does not, while the unlock level
        // itself still does. Above it the button depends on isActive alone.
        const bool previewed =
            currentLevel() >= kTreasureSeasonPreviewLevel && currentLevel() <= kTreasureSeasonUnlockLevel;
        if (!record->isActive() && !previewed) return nullptr;
        treasureSeasonItem_ = TreasureSeasonMenuItem::create();
        if (!treasureSeasonItem_) return nullptr;
        treasureSeasonItem_->setCallback(withClick([this] { treasureSeasonAction(); }));
        treasureSeasonItem_->timeFinishedCallback = [this] { timeFinished(); };
        // The new medals have yet to land on it.
        if (record->getNewMedalCount() > 0) treasureSeasonItem_->setRepeatRemindAction(false);
        return treasureSeasonItem_;
    }

    void treasureSeasonAction() {
        if (season()->isActive()) {
            // Stopping the zoom part-way can leave the button at an in-between size, so its
            // original scale is put back before the screen is pushed.
            treasureSeasonItem_->stopActionByTag(kMenuItemZoomActionTag);
            treasureSeasonItem_->setScale(treasureSeasonItem_->getOriginalScale());
            showTreasureSeasonMainLayer();
        } else if (currentLevel() <= kTreasureSeasonUnlockLevel) {
            showTreasureSeasonLockedAlert();
        }
    }

    void timeFinished() {
        // The season is asked again, so a timer that ends while it is still active hides nothing.
        if (season()->isActive()) return;
        hub_.hideMenuItem(treasureSeasonItem_);
        if (hub_.isAutoPopupDone()) checkTreasureSeasonFinished();
    }

    /// False when there was no screen to push.
    bool showTreasureSeasonMainLayer() {
        Scene* scene = SceneRouter::scene(route::TreasureSeason{});
        if (!scene) return false;
        hub_.pushScene(scene);
        return true;
    }

    void showTreasureSeasonLockedAlert() {
        hub_.openAlert(TreasureSeasonLockedAlert::create(), {.hideTopAndBottom = true, .hideSides = true});
    }

    bool checkTreasureSeasonOpen() {
        TreasureSeasonData* record = season();
        if (!record->isActive() || !record->shouldAutoPopReminder()) return false;
        record->didAutoPopReminder();
        // So that a kill while it shows does not announce the season again.
        DataManager::saveUserData();
        return showTreasureSeasonOpenAlert();
    }

    /// False when the notice could not be made, so that the chain goes on.
    bool showTreasureSeasonOpenAlert() {
        EventPosterAlert* notice = TreasureSeasonOpenAlert::create();
        if (!notice) return false;
        // The notice's button only dismisses it; the choice is acted on in the closed callback.
        // When the player did not ask for the screen, or it could not be pushed, the popup chain
        // is taken up again after half a second.
        notice->buttonCallback = [notice] { notice->dismissAlert(); };
        return hub_.openAlert(notice, {.hideTopAndBottom = true, .hideSides = true, .closed = [this, notice] {
                                           if (notice->isDidClickOpenMenuItem() && openFromNotice()) return;
                                           hub_.delayCheckAutoPopup(0.5f);
                                       }});
    }

    bool openFromNotice() {
        hub_.dismissBanner();
        return showTreasureSeasonMainLayer();
    }

    bool checkTreasureSeasonLevelUp() {
        // The order matters: the push is the last operand, so it happens only when both tests
        // before it hold, and a screen that could not be made gives false.
        return season()->isActive() && season()->shouldAutoPopLevelUp() && showTreasureSeasonMainLayer();
    }

    bool checkTreasureSeasonMedal() {
        TreasureSeasonData* record = season();
        if (!record->isActive() || record->getNewMedalCount() <= 0) return false;
        // The count is copied before it is cleared. It is cleared even when there is no button to
        // land on, so the same medals do not come up at a later check.
        const int medals = record->getNewMedalCount();
        record->clearNewMedalCount();
        if (!treasureSeasonItem_) return false;

        Armature* effect = playArmatureOnce(GameAnimationType::NewMedal, "Effect_NewMedal");
        if (effect) {
            // Nine new medals give min(9, 6) = 6 and so the picture +6.png; two give +2.png.
            const std::string number =
                util::Format("MainMenuLayer/NewNumber/+{0}.png", std::max(std::min(medals, kMostMedalsShown), 1));
            effect->setBoneFrame("+1", SheetCache::find(number));
        }
        landOnButton(hub_, treasureSeasonItem_, effect);
        hub_.delayCheckAutoPopup(kAfterMedalsSeconds);
        return true;
    }

    /// Pays what a season that is over left unclaimed, once.
    bool checkTreasureSeasonFinished() {
        TreasureSeasonData* record = season();
        // hasAlert is tested first, so with an alert up checkFinished is not even called.
        if (hub_.hasAlert() || !record->checkFinished()) return false;
        // setFinished is left to the finished callback and the button to the closed one, so this
        // method itself changes neither.
        return hub_.claimLeftoverRewards({.rewards = record->getUnclimedRewards(),
                                          .source = TACoinBonus::TreasureSeason,
                                          .subtitle = "TreasureSeason.finished",
                                          .finished = [record] { record->setFinished(); },
                                          .closed = [this] { hideButton(); }});
    }

    void hideButton() {
        if (treasureSeasonItem_ && !season()->isActive()) hub_.hideMenuItem(treasureSeasonItem_);
    }

    // Null until createTreasureSeasonItem has made a button, and so for a player who gets none.
    // Hiding the button does not reset it, hence the isVisible test in refreshOnEntrance.
    TreasureSeasonMenuItem* treasureSeasonItem_ = nullptr;
};

}  // namespace

std::unique_ptr<HubEntry> makeTreasureSeasonEntry(MainLayerBoard& hub) {
    return std::make_unique<TreasureSeasonEntry>(hub);
}

}  // namespace plumvale
