#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/dialogs/streak/WinStreakAlert.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/entries/HubEntries.h"
#include "liveops/bonuses/WinStreakData.h"

namespace plumvale {
namespace {

constexpr float kChainRestartSeconds = 0.5f;

/// Introduces the win streak once, to a player who has not begun one; its Play leads straight into the next level.
class WinStreakEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    bool checkPopup(PopupCheck check) override { return check == PopupCheck::WinStreak && checkWinStreak(); }

private:
    bool checkWinStreak() {
        WinStreakData* streak = DataManager::currentUser()->getWinStreakData();
        if (!streak || !streak->isActive() || !streak->canAutoShow()) return false;
        // Used up even when a streak has begun, so that it never explains what the player already has.
        streak->didAutoShow();
        if (streak->getWins() >= 1) return false;

        WinStreakAlert* alert = WinStreakAlert::create();
        // The dialog calls it while it still exists.
        const auto closed = [this, alert] {
            if (alert->didClickPlay()) return playNextLevel();
            hub_.delayCheckAutoPopup(kChainRestartSeconds);
        };
        return hub_.openAlert(alert, {.hideTopAndBottom = true, .hideSides = true, .closed = closed});
    }

    /// Play ends the chain: the level's start dialog is what comes next.
    void playNextLevel() {
        hub_.endAutoPopup();
        if (Level* level = DataManager::currentUser()->getCurrentLevel()) hub_.showGameStartAlert(level);
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeWinStreakEntry(MainLayerBoard& hub) {
    return std::make_unique<WinStreakEntry>(hub);
}

}  // namespace plumvale
