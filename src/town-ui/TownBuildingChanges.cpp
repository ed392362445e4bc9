// What the map plays when a building reaches its next level, and when the town's level opens buildings.

#include <array>

#include "town-ui/TownBuildingBuildItem.h"
#include "town-ui/TownBuildingLayer.h"
#include "town-ui/TownBuildingNode.h"
#include "town-ui/TownBuildingRes.h"
#include "town/TownBuildingData.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/animation/UISpineLoader.h"

namespace plumvale {
namespace {

// A level change, in seconds from its start: the old picture fades into the new one while the cloud hides the work.
constexpr float kSwapDelay = 1.7f, kSwapSeconds = 0.4f;
constexpr float kUpgradeSoundDelay = 2.5f, kUpgradeSeconds = 4.5f;
constexpr float kSkeletonLinger = 0.1f;

// Around the building's own z-order.
constexpr int kBehindFenceZ = 19999, kBuildingZ = 20000, kFrontFenceZ = 20001;

/// The footprint of the fences that ring a building during its change, by the type that its level names.
struct FenceType {
    int type;
    const char* behind;
    const char* front;
    float cloudScale;
};

constexpr std::array kFences{
    FenceType{11, "Behind_3x3", "Front_3x3", 0.8f}, FenceType{12, "Behind_3x4", "Front_3x4", 0.8f},
    FenceType{21, "Behind_4x4", "Front_4x4", 1},    FenceType{22, "Behind_4x3", "Front_4x3", 1},
    FenceType{31, "Behind_5x5", "Front_5x5", 1},    FenceType{41, "Behind_6x6", "Front_6x6", 1},
    FenceType{42, "Behind_6x7", "Front_6x7", 1},    FenceType{43, "Behind_6x8", "Front_6x8", 1},
    FenceType{44, "Behind_6x9", "Front_6x9", 1},    FenceType{45, "Behind_6x3", "Front_6x3", 1},
    FenceType{46, "Behind_6x4", "Front_6x4", 1},    FenceType{51, "Behind_7x6", "Front_7x6", 1},
    FenceType{81, "Behind_9x3", "Front_9x3", 1},    FenceType{82, "Behind_9x4", "Front_9x4", 1},
};

const FenceType* fenceOf(int type) {
    const auto found = std::ranges::find(kFences, type, &FenceType::type);
    return found == kFences.end() ? nullptr : &*found;
}

/// Plays the clip once and leaves a moment after it ends.
UISpineAnimation* playOnce(UISpineFileID id, const char* clip) {
    UISpineAnimation* skeleton = UISpineLoader::sharedInstance()->getAnimation(id);
    if (!skeleton) return nullptr;
    skeleton->setAnimation(clip, false);
    skeleton->setCompletionListener([weak = Weak<Node>(skeleton)](const std::string&) {
        if (Node* node = weak.get()) node->run(act::sequence(act::delay(kSkeletonLinger), act::removeSelf()));
    });
    return skeleton;
}

}  // namespace

void TownBuildingLayer::didUpgradeBuilding(TownBuildingData* building, bool majorUpgrade) {
    if (!building) return;
    updateBuildingBuildItems();
    if (!majorUpgrade) return;

    if (upgradeStartedCallback) upgradeStartedCallback();
    replaceBuildingNode(building);
    moveBuildItem(building);
    playBuildAnimation(*building);
    run(act::after(kUpgradeSoundDelay, [] { SoundManager::playEffect(SoundEffect::BuildingUpgrade); }));
    run(act::after(kUpgradeSeconds, [this] {
        showBuildingBuildItems();
        if (upgradeFinishedCallback) upgradeFinishedCallback();
    }));
}

void TownBuildingLayer::replaceBuildingNode(TownBuildingData* building) {
    const int id = building->getBuildingID();
    if (const auto old = buildingNodes_.find(id); old != buildingNodes_.end()) {
        // At once, so that no tap reaches the old level while the new one fades in.
        removeMenuItem(old->second);
        old->second->run(act::sequence(act::delay(kSwapDelay), act::fadeOut(kSwapSeconds), act::removeSelf()));
        buildingNodes_.erase(old);
    }
    if (TownBuildingNode* node = createBuildingNode(building)) {
        node->setOpacity(0);
        node->run(act::sequence(act::delay(kSwapDelay), act::fadeIn(kSwapSeconds)));
    }
}

void TownBuildingLayer::moveBuildItem(TownBuildingData* building) {
    const auto found = buildItems_.find(building->getBuildingID());
    if (found == buildItems_.end()) return;
    TownBuildingBuildItem* button = found->second;
    if (building->isMaxLevel()) {
        removeMenuItem(button);
        button->removeFromParent();
        buildItems_.erase(found);
        return;
    }
    button->setPosition(TownBuildingRes::getBuildingBuildPosition(building));
}

void TownBuildingLayer::playBuildAnimation(const TownBuildingData& building) {
    const int id = building.getBuildingID(), level = building.getBuildingLevel();
    const int type = TownBuildingRes::getBuildAnimationType(id, level - 1);
    if (type == 0) return;
    const Vec2 at = TownBuildingRes::getBuildAnimationPosition(id, level - 1);
    const int z = TownBuildingRes::getBuildingZOrder(id, level);
    const FenceType* fence = fenceOf(type);
    // A type that the table lacks has no fences to take away again: the cloud alone covers the work.
    if (fence) {
        place(playOnce(UISpineFileID::UpgradeBuildingFence, fence->behind), this, at,
              {anchor::kBottom, z + kBehindFenceZ});
        place(playOnce(UISpineFileID::UpgradeBuildingFence, fence->front), this, at,
              {anchor::kBottom, z + kFrontFenceZ});
    }
    if (UISpineAnimation* cloud = playOnce(UISpineFileID::UpgradeBuildingCloud, "Build")) {
        place(cloud, this, at, {anchor::kBottom, z + kBuildingZ});
        if (fence) cloud->setScale(fence->cloudScale);
    }
}

bool TownBuildingLayer::checkUnlockBuilding() {
    std::vector<int> opened;
    for (const auto& [id, clouds] : lockedNodes_) {
        if (!clouds->getBuildingData()->isLocked()) opened.push_back(id);
    }
    if (opened.empty()) return false;
    constexpr float kUnlockDelay = 0.55f, kTappableAfter = 1.0f, kScrollSeconds = 0.5f;
    for (int id : opened) {
        lockedNodes_[id]->unlockAction(kUnlockDelay);
        if (TownBuildingBuildItem* button = getBuildingBuildItem(id)) button->unlockAction(kUnlockDelay);
        if (TownBuildingNode* node = getBuildingNode(id)) {
            run(act::after(kTappableAfter, [node = Retained<TownBuildingNode>(node)] { node->setEnabled(true); }));
        }
        // The sound manager drops the repeats, so that several buildings sound as one.
        run(act::after(kUnlockDelay, [] { SoundManager::playEffect(SoundEffect::BuildingUnlock); }));
        lockedNodes_.erase(id);
    }
    const TownBuildingNode* last = getBuildingNode(opened.back());
    if (last) scrollAndZoomContainerPositionToCenter(last->getPosition(), getZoomScale(), kScrollSeconds);
    return true;
}

}  // namespace plumvale
