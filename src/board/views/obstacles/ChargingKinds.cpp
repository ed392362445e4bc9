/*
 * Plays the clips of four kinds that build up to a blast. Three of them keep their progress in the
 * node: a charge index, or a number of broken lids, which picks clips or tells when the kind is
 * ready. The shelf instead reads its progress from its record and shows it as a number.
 */
#include "board/views/obstacles/ChargingKinds.h"

#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {

bool MagicOrbNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, UISpineFileID::EnergyBall)) return false;
    play("Idle_0", true);
    return true;
}

float MagicOrbNode::runChargeAction(bool instant) {
    // The index must change before showCharge(), which builds the idle clip from it. The first
    // charge plays Charge_1 and settles in Idle_1; an explosion resets the index and settles in
    // Idle_0.
    ++chargeIndex_;
    showCharge(util::Format("Charge_{0}", chargeIndex_), instant);
    return 0.5f;
}

float MagicOrbNode::runExplodeAction(bool instant) {
    chargeIndex_ = 0;
    showCharge("Explode", instant);
    return 1.5f;
}

void MagicOrbNode::showCharge(const std::string& clip, bool instant) {
    const std::string idle = util::Format("Idle_{0}", chargeIndex_);
    if (instant) return play(idle, true);
    playThenLoop(clip, idle);
}

bool BoomBoxNode::initWithData(ElementData* data) {
    constexpr int kLidCounts[] = {4, 6, 8};
    if (!initWithSkeleton(data, UISpineFileID::BoomBox)) return false;
    const ElementValue size = data->getElementValue();
    // Size 2 has 6 lids and shows Idle_2. A size outside 1 to 3 gets no idle clip, and its lid
    // count stays 0.
    if (size >= 1 && size <= std::ssize(kLidCounts)) {
        lidCount_ = kLidCounts[size - 1];
        play(util::Format("Idle_{0}", size));
    }
    return true;
}

float BoomBoxNode::runBreakAction() {
    const ElementValue size = getElementData()->getElementValue();
    // Lids count from 1 in the clip names, hence the increment before use. For size 2 the first
    // hit plays Explode_2_1, and the sixth plays Explode_2_6 with Ready_2 queued behind it.
    play(util::Format("Explode_{0}_{1}", size, ++brokenLids_));
    if (checkDidBreakAllLids()) queue(util::Format("Ready_{0}", size), true);
    return kElementBaseActionTime;
}

void BoomBoxNode::runSuperExplode() {
    play(util::Format("SuperExplode_{0}", getElementData()->getElementValue()));
}

bool VacuumNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, SpineAnimationType::Vacuums)) return false;
    if (skeleton_ && getDirectionType() == DirectionType::Left) skeleton_->setScaleX(-1);
    play(facing("Idle"), true);
    return true;
}

void VacuumNode::runChargeAction() {
    playThenLoop(facing("Charge"), facing("Ready"));
    chargeIndex_ = 1;
}

void VacuumNode::runExplodeAction() {
    playThenLoop(facing("Explode"), facing("Idle"));
    chargeIndex_ = 0;
}

std::string VacuumNode::facing(const char* clip) const {
    const DirectionType way = getDirectionType();
    // Left and right share suffix 2, and initWithData() mirrors the skeleton for left. A charge
    // facing left thus plays Charge2, facing down Charge3, and otherwise Charge1.
    return clip + std::to_string(isHorizontal(way) ? 2 : way == DirectionType::Down ? 3 : 1);
}

bool ChemicalShelfNode::initWithData(ElementData* data) {
    if (!initWithSkeleton(data, UISpineFileID::ChemistryReactor)) return false;
    ResourceManager::loadTextureForKey("Element/Item");
    play("Idle", true);
    const std::string count = std::to_string(data->getCapacity());
    countLabel_ = place(VTLabelSpriteFrame::create(count, "Item/ChemicalNumber/"), contentNode_, {260, 50});
    countLabel_->setPerfectWidth(units(100));
    return true;
}

void ChemicalShelfNode::didCollect() {
    // Only the first beaker starts the loop; starting it for each would set the clip back every
    // time.
    if (!std::exchange(isCollecting_, true)) play("Collecting", true);
    ElementData& shelf = *getElementData();
    shelf.didCollect();
    // Read after the record has been updated. A capacity of 3 with an action count of 2 shows 5.
    countLabel_->setString(std::to_string(shelf.getCapacity() + shelf.getActionCount()));
}

void ChemicalShelfNode::runSuperExplode() {
    countLabel_->run(act::sequence(act::delay(0.25f), act::hide()));
    play("Explode");
}

}  // namespace plumvale
