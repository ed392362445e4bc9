#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/UpdateRewardAlert.h"

namespace plumvale {
namespace {

/// The gift for updating, on the first screen after the launch that brought the new version. The hub's reminder to
/// update waits under the same check until it has been claimed.
class UpdateRewardEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    bool checkPopup(PopupCheck check) override { return check == PopupCheck::NewVersion && checkNewVersion(); }

private:
    bool checkNewVersion() {
        if (hub_.getFromLayerType() != LayerType::None) return false;
        if (!DataManager::sharedAppInfo()->shouldClaimUpdateReward()) return false;
        return hub_.openAlert(UpdateRewardAlert::create(), {.restart = HubAlertOptions::Restart::Always});
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeUpdateRewardEntry(MainLayerBoard& hub) {
    return std::make_unique<UpdateRewardEntry>(hub);
}

}  // namespace plumvale
