/*
 * Draws the kinds that consist of an icon, some with a label, a shine or a wobble added. A hit
 * first lowers the element value in the data and then refreshes the icon, at once or after the
 * actioning delay. The returned times include that delay where there is one.
 */
#include "board/views/obstacles/IconKinds.h"

#include "board/views/ViewParts.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "level/elements/CountingElements.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {

bool WatchNode::initWithData(ElementData* data) {
    // The type check here is what lets getMoves use a static cast.
    if (!dynamic_cast<WatchData*>(data) || !IconNode::initWithData(data)) return false;
    place(VTLabelSpriteFrame::create(std::to_string(getMoves()), "Item/Watch/"), iconSprite_, {kMid, kMid - 5});
    return true;
}

int WatchNode::getMoves() const {
    return static_cast<const WatchData*>(getElementData())->getMoves();
}

bool PawNode::initWithData(ElementData* data) {
    if (!IconNode::initWithData(data) || getElementType() != ElementType::Paw) return false;
    ResourceManager::loadTextureForKey("Element/Paw");
    updateElementNode(false);
    return true;
}

void PawNode::updateElementNode(bool animated) {
    // The old shine fades out with the old icon.
    if (animated) shine_ = nullptr;
    const ColorValue color = getElementData()->getColorValue();
    // Comes before the shine, which is placed on the icon sprite. A colour that is not a piece
    // colour gets an empty frame name and no new shine.
    changeIcon(isPieceColor(color) ? util::Format("Paw/Paw_{0}.png", toInt(color)) : "", animated);
    if (!isPieceColor(color)) return;

    // Read before showFrame fills shine_. A shine that is kept goes on with the pulse it has, so a
    // second endless action is not stacked on it.
    const bool isNew = !shine_;
    showFrame(shine_, util::Format("Paw/PawShine_{0}.png", toInt(color)), iconSprite_, kCentered, -1);
    if (isNew) shine_->run(act::forever(act::sequence(act::scaleTo(1, 1.04f), act::scaleTo(1, 1))));
}

float CrateNode::onExplode() {
    getElementData()->setElementValue(strengthAfterHit(getElementData()->getElementValue()));
    updateIconSprite();
    return kElementBaseActionTime;
}

std::string BarrierNode::getIconSpriteFrameName() const {
    using enum ElementType;
    const ElementType type = getElementType();
    // The type number is written in here, while {0} is left in the name for the stage. Other types
    // get an empty name.
    if (type != Crate && type != Coconut && type != GrapeJam && type != Cherry) return {};
    return stageFrameName("Item/Barrier_" + std::to_string(toInt(type)) + "_{0}.png");
}

float BarrierNode::runBreakBarrierAction() {
    stopGestures();
    // The data changes now and the picture only after the delay, so the value can be ahead of what
    // is shown.
    getElementData()->setElementValue(strengthAfterHit(getElementData()->getElementValue()));
    run(act::after(getActioningDeleyTime(), [this] { updateIconSprite(); }));
    return getActioningDeleyTime() + kElementBaseActionTime;
}

bool MysteryBoxNode::initWithData(ElementData* data) {
    // Loaded ahead of the base init, which sets up the icon from this texture.
    ResourceManager::loadTextureForKey("Element/MysteryBox");
    if (!IconNode::initWithData(data)) return false;
    // It wobbles on its foot. The icon itself stays centred, where every gesture puts it back.
    constexpr Vec2 kFoot{0.5f, 0.06f};
    // Anchor and position name the same point, (50, 6) for a box of 100 by 100, so that scaling
    // pivots there.
    contentNode_->setAnchorPoint(kFoot);
    contentNode_->setPosition(width() * kFoot.x, height() * kFoot.y);
    return true;
}

float MysteryBoxNode::runBreakAction() {
    constexpr float kBeat = 0.1f;
    const float delay = getActioningDeleyTime();
    getElementData()->setElementValue(strengthAfterHit(getElementData()->getElementValue()));
    nowOrAfter(*this, delay, [this] { updateIconSprite(); });
    // Five beats of 0.1 make a wobble of 0.5 seconds after the delay, and the last one brings the
    // scale back to 1.
    contentNode_->run(act::sequence(act::delay(delay), act::scaleTo(kBeat, 0.9f, 1.1f), act::scaleTo(kBeat, 1.1f, 1),
                                    act::scaleTo(kBeat, 0.95f, 1.05f), act::scaleTo(kBeat, 1.02f, 1),
                                    act::scaleTo(kBeat, 1)));
    return delay + kElementBaseActionTime + 0.3f;
}

float PlantSculptureNode::onExplode() {
    // Wears down through wornDown, unlike the crate and the mystery box, which use
    // strengthAfterHit.
    getElementData()->setElementValue(wornDown(getElementData()->getElementValue()));
    updateIconSprite();
    return kElementBaseActionTime;
}

}  // namespace plumvale
