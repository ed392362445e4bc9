#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/entries/HubEntries.h"
#include "liveops/modes/UnlimitedLevelsData.h"

namespace plumvale {
namespace {

/// Past the last main level the play button leads to the unlimited levels, while an edition is open.
class UnlimitedLevelsEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    bool onPlay() override {
        if (hub_.getLayerType() != LayerType::LevelMap || !DataManager::currentUser()->isPassedAllLevels()) {
            return false;
        }
        UnlimitedLevelsData* mode = DataManager::sharedUnlimitedLevelsData();
        mode->checkNewLevels();
        if (!mode->isLevelsEnable()) return false;
        hub_.goTo(route::UnlimitedLevels{});
        return true;
    }
};

}  // namespace

std::unique_ptr<HubEntry> makeUnlimitedLevelsEntry(MainLayerBoard& hub) {
    return std::make_unique<UnlimitedLevelsEntry>(hub);
}

}  // namespace plumvale
