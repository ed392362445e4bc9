/*
 * Plays the charging of four spawners, whose hits step through numbered clips. Three of them keep
 * their own charge counter here, while the drink tap keeps its count in its record. The bubble
 * machine wraps round by itself, but the basket and the popper run on past the last charge until
 * `reset` puts them back to 1.
 */
#include "board/views/obstacles/SpawnerKinds.h"

#include "board/views/ViewParts.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "level/elements/TargetingElements.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr int kCharges = 3;

/// The last charge leads back to the first.
int chargeAfter(int charge) {
    // 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
    return charge % kCharges + 1;
}

}  // namespace

bool ItemSpawnNode::initWithData(ElementData* data) {
    if (!ElementNode::initWithData(data)) return false;
    // An element without a piece colour gets the armature of colour 1.
    const int color = isPieceColor(data->getColorValue()) ? toInt(data->getColorValue()) : 1;
    armature_ = placeArmature(nthOf(GameAnimationType::ItemSpawn1, color), contentNode_, {kMid, kMid - 20}, "wait_1",
                              true, std::bind_front(&ItemSpawnNode::didPlay, this));
    return true;
}

bool ItemSpawnNode::runChargeSpawnAction() {
    if (armature_ && chargeStep_ <= kCharges) armature_->play(util::Format("Charge_{0}", chargeStep_));
    // The step is compared before it goes up, so the calls return false, false, true, and then
    // true with nothing played until `reset`.
    return chargeStep_++ >= kCharges;
}

// After a charge clip this starts the wait loop that follows it. The wait loops match no charge
// name and so change nothing here.
void ItemSpawnNode::didPlay(const std::string& movement) {
    for (int charge = 1; charge <= kCharges; ++charge) {
        if (movement != util::Format("Charge_{0}", charge)) continue;
        return armature_->play(util::Format("wait_{0}", chargeAfter(charge)), true);
    }
}

bool BubbleSpawnNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, SpineAnimationType::BubbleSpawn, {0, 10})) return false;
    play("Idel_1", true);
    return true;
}

bool BubbleSpawnNode::runChargeSpawnAction() {
    const int charge = std::exchange(chargeIndex_, chargeAfter(chargeIndex_));
    // `charge` is the old index and `chargeIndex_` the new one: the third hit plays Charge_3,
    // loops Idel_1 and returns true.
    playThenLoop(util::Format("Charge_{0}", charge), util::Format("Idel_{0}", chargeIndex_));
    return charge == kCharges;
}

bool PopperNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, UISpineFileID::Popper)) return false;
    play("Idle_1", true);
    return true;
}

float PopperNode::onExplode() {
    const int charge = chargeIndex_++;
    // The index has already gone up, so hits are counted even without a skeleton.
    if (charge > kCharges || !skeleton_) return kElementBaseActionTime;
    const std::string clip = util::Format("Explode_{0}", charge);
    playThenLoop(clip, util::Format("Idle_{0}", chargeAfter(charge)));
    return skeleton_->getDuration(clip);
}

float PopperNode::onDisappear() {
    play("Explode_4");
    return 0.5f;
}

bool DrinkSpawnNode::initWithData(ElementData* data) {
    if (!dynamic_cast<DrinkSpawnData*>(data) || !initWithSkeleton(data, SpineAnimationType::DrinkSpawn, {0, -86})) {
        return false;
    }
    ResourceManager::loadTextureForKey("Element/DrinkSpawn");
    showFrame(iconSprite_, "DrinkSpawn/DrinkSpawn.png", contentNode_, kCentered, -1);
    for (int i = 0; i < getDrinkSpawnData()->getDrinkCount(); ++i) {
        markers_.emplace_back(place("DrinkSpawn/Point.png", iconSprite_, {30 + 30 * i, 182}));
    }
    if (skeleton_) skeleton_->setVisible(false);
    return true;
}

DrinkSpawnData* DrinkSpawnNode::getDrinkSpawnData() const {
    return static_cast<DrinkSpawnData*>(getElementData());
}

void DrinkSpawnNode::runBreakAction() {
    // The count goes up before it is read, so the clip is that of the new charge.
    getDrinkSpawnData()->addChargeIndex();
    if (skeleton_) skeleton_->setVisible(true);
    play(util::Format("Charge_{0}", getDrinkSpawnData()->getChargeIndex()));
    iconSprite_->setScale(1);
    iconSprite_->run(
        act::sequence(act::scaleTo(0.1f, 1.2f, 0.8f), act::scaleTo(0.13f, 1, 1.15f), act::scaleTo(0.13f, 1)));
}

void DrinkSpawnNode::didSpawnDrink() {
    getDrinkSpawnData()->didSpawnDrink();
    if (skeleton_) skeleton_->setVisible(false);
    if (markers_.empty()) return;
    // Markers were placed at 30, 60, 90 and so on, so the last one in the row goes first.
    discard(markers_.back());
    markers_.pop_back();
}

}  // namespace plumvale
