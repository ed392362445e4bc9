#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "hub/HubEntry.h"
#include "hub/MainLayerBoard.h"
#include "hub/buttons/StarChestMenuItem.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/StarChestAlert.h"
#include "liveops-ui/StarChestClaimAlert.h"
#include "liveops/bonuses/StarChestData.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// The chest that the stars fill, always on top of the right column: a tap shows how far it is, or opens it once full.
class StarChestEntry : public HubEntry {
public:
    using HubEntry::HubEntry;

    MainMenuItem* createMenuItem() override {
        starChestItem_ = StarChestMenuItem::create();
        starChestItem_->setCallback([this] { starChestAction(); });
        return starChestItem_;
    }
    HubButtonSlot getSlot() const override { return HubButtonSlot::StarChest; }

    /// Whatever was held back for a flight that never came shows now at the latest.
    void onPopupsDone() override {
        if (starChestItem_) starChestItem_->settleNewStars();
    }

private:
    void starChestAction() {
        LayerBoard::playEffect(SoundEffect::ButtonClick);
        StarChestData* chest = DataManager::currentUser()->getStarChestData();
        if (!chest) return;
        if (chest->getStars() < chest->getChestNeedStars()) {
            hub_.openAlert(StarChestAlert::create(), {});
            return;
        }
        // The banner makes way for the cards; the next chest shows on the button once it has paid.
        hub_.openAlert(StarChestClaimAlert::create(),
                       {.selling = true, .closed = [this] { starChestItem_->updateMenuItem(); }});
    }

    StarChestMenuItem* starChestItem_ = nullptr;
};

}  // namespace

std::unique_ptr<HubEntry> makeStarChestEntry(MainLayerBoard& hub) {
    return std::make_unique<StarChestEntry>(hub);
}

}  // namespace plumvale
