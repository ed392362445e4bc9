/*
 * Builds the buttons that lead out of a hub. The town and merge buttons pick an open or a locked
 * picture at setup, from whether the merge game is active, and a locked one carries a level label
 * that is remade when the language changes. Their badges differ in timing: the town's is decided
 * once at setup, the energy plate follows the energy event, and the album's is recounted by each
 * checkReminder.
 */
#include "hub/buttons/NavigationButtons.h"

#include "app/DataManager.h"
#include "hub/buttons/MainMenuItem.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "merge/MergeItemCollection.h"
#include "town/TownData.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"

namespace plumvale {
namespace {

constexpr LabelStyle kLockedStyle{
    .size = {65, {{lang::Cjk | lang::Hi, 60}, {lang::Th, 70}}}, .color = kHubBrick, .fitWidth = 170};

}  // namespace

// The town

bool TownMapMenuItem::init() {
    const bool isOpen = DataManager::currentMergeData()->isActive();
    if (!initWithImage(isOpen ? "MergeCommon/button_town.png" : "MergeCommon/button_town_locked.png", nullptr)) {
        return false;
    }
    if (isOpen) {
        if (DataManager::currentTownData()->canUpgradeBuilding()) showReminder();
        return true;
    }
    createLockedLabel();
    listen(kCustomEvent_UpdatedLanguage, [this] { createLockedLabel(); });
    return true;
}

// Makes a new label instead of editing the old one, so that text, size and lift all suit the new
// language. The exchange empties the member first, so it never points at a removed label. In
// English the label stands 1 point above the 65 units, in Hindi 2 points below.
void TownMapMenuItem::createLockedLabel() {
    removeChild(std::exchange(lockedLabel_, nullptr));
    // In points, as the label's own raise is.
    const float lift = perLanguage(1, {{lang::Chinese | lang::Ja | lang::Vi | lang::Th, 0}, {lang::Hi, -2}});
    lockedLabel_ = place(makeLabel("Common.Level", kLockedStyle, kMergeUnlockLevel + 1), this,
                         Vec2(width() / 2, units(65) + lift));
}

Vec2 TownMapMenuItem::getReminderPosition() const {
    return units(250, 270);
}

// The merge game

bool MergeMenuItem::initMenuItem() {
    const bool isOpen = DataManager::currentMergeData()->isActive();
    if (!initWithImage(isOpen ? "MergeCommon/button_merge.png" : "MergeCommon/button_merge_locked.png", nullptr)) {
        return false;
    }
    if (!isOpen) {
        createLockedLabel();
        listen(kCustomEvent_UpdatedLanguage, [this] {
            // Asked again at each language change, because the game may have opened since the
            // button was built; a level label is then no longer made.
            if (!DataManager::currentMergeData()->isActive()) createLockedLabel();
        });
    }
    updateEnergyReminder();
    listen(kCustomEvent_UpdateMergeEnergy, [this] { updateEnergyReminder(); });
    return true;
}

void MergeMenuItem::createLockedLabel() {
    removeChild(std::exchange(lockedLabel_, nullptr));
    // In points, as the label's own raise is.
    const float lift = perLanguage(1, {{lang::Chinese | lang::Ja | lang::Vi | lang::Th, 0}, {lang::Hi, -2}});
    lockedLabel_ = place(makeLabel("Common.Level", kLockedStyle, kMergeUnlockLevel + 1), this,
                         Vec2(width() / 2, units(50) + lift));
}

void MergeMenuItem::updateEnergyReminder() {
    MergeData* merge = DataManager::currentMergeData();
    // A locked game shows no plate, even with full energy.
    if (merge->isActive() && merge->getEnergyData()->isFullReal()) {
        showEnergyReminder();
    } else {
        hiddenEnergyReminder();
    }
}

// The plate is made on first need and afterwards only shown or hidden, so repeated energy events
// do not stack a second one.
void MergeMenuItem::showEnergyReminder() {
    if (energyReminder_) {
        energyReminder_->setVisible(true);
        return;
    }
    energyReminder_ = place("Common/Reminder/bg.png", this, {220, 230});
    energyReminder_->setCascadeOpacity(true);
    place("Common/Reminder/Number/energy.png", energyReminder_);
}

void MergeMenuItem::hiddenEnergyReminder() {
    if (energyReminder_) energyReminder_->setVisible(false);
}

bool MergeMenuItem::isEnergyReminderShown() const {
    return energyReminder_ && energyReminder_->isVisible();
}

// The balloon

bool BalloonVideoAdMenuItem::init() {
    if (!initWithImage(Node::create(unitSize(290, 450)), nullptr)) return false;
    // Without its animation it is still there to be tapped.
    place(loopSpine(UISpineFileID::BalloonVideoAd, "Fly"), this);
    return true;
}

// The album

bool MergeCollectionMenuItem::init() {
    if (!initWithImage("MergeCommon/button_collection.png", nullptr)) return false;
    checkReminder();
    return true;
}

// A single waiting reward is enough for the badge; at zero it is hidden, so calling this after the
// last claim clears it.
void MergeCollectionMenuItem::checkReminder() {
    const int waiting = MergeItemCollection::sharedInstance()->getUnclaimedRewardCount();
    if (waiting >= 1) {
        showReminder(waiting);
    } else {
        hiddenReminder();
    }
}

Vec2 MergeCollectionMenuItem::getReminderPosition() const {
    return units(250, 270);
}

}  // namespace plumvale
