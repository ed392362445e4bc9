#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/time/VTDateOnline.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/MissionItem.h"
#include "hub/entries/ButtonEntry.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/missions/MissionAlert.h"
#include "liveops/missions/MissionData.h"

namespace plumvale {
namespace {

constexpr float kChainRestartSeconds = 0.5f;

MissionData* missions() {
    return DataManager::currentUser()->getMissionData();
}

/// The week of missions from level 71: its button while the week runs, its dialog once a day, and what the week
/// left unclaimed once it is over.
class MissionsEntry : public ButtonEntry<MissionItem, HubButtonSlot::Mission, PopupCheck::Mission> {
public:
    using ButtonEntry::ButtonEntry;

    MainMenuItem* createMenuItem() override {
        MissionData* data = missions();
        data->checkActive();
        if (!data->isActive()) return nullptr;
        data->checkLoginMission();
        data->unlockMissionGroup();
        return createButton([this] { showMissionAlert(); });
    }

    /// A new day of the week brings its login and its missions, as a fresh entry to the hub does.
    bool onDayTurned() override {
        if (addButtonIfDue()) return true;
        MissionData* data = missions();
        if (!item_ || !data->isActive()) return false;
        data->checkLoginMission();
        data->unlockMissionGroup();
        item_->updateMenuItem();
        return false;
    }

private:
    bool checkFeaturePopup() override {
        if (!missions()->canAutoShow()) return false;
        missions()->didAutoShow();
        return showMissionAlert();
    }

    bool showMissionAlert() {
        return hub_.openAlert(MissionAlert::create(),
                              {.hideSides = true, .selling = true, .closed = [this] { closed(); }});
    }

    void closed() {
        if (item_) item_->updateMenuItem();
        MissionData* data = missions();
        if (!data->isActive()) hub_.hideMenuItem(item_);
        if (data->isExpired() && checkMissionFinished()) return;
        hub_.delayCheckAutoPopup(kChainRestartSeconds);
    }

    /// Pays what a week that is over left unclaimed, and hides the button once it has gone. Without the server's time
    /// nobody knows that it is over.
    bool checkMissionFinished() {
        MissionData* data = missions();
        if (!VTDateOnline::isUpdated() || !data->isExpired()) return false;
        const RewardList owed = data->getUnclimedRewards();
        if (owed.empty()) return false;
        return hub_.claimLeftoverRewards({.rewards = owed,
                                          .source = TACoinBonus::Mission,
                                          .subtitle = "Mission.finished\nCommon.UnclaimedRewards",
                                          .finished = [data] { data->claimUnclaimedRewards(); },
                                          .closed = [this] { hub_.hideMenuItem(item_); }});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeMissionsEntry(MainLayerBoard& hub) {
    return std::make_unique<MissionsEntry>(hub);
}

}  // namespace plumvale
