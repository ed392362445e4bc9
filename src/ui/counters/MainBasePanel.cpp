/*
 * Builds the common body of a top-bar counter: a plate, an icon with a plus sign, and a number
 * fitted to the space left. A subclass calls `init` from its own, supplies the icon through a
 * virtual method, and then fills in the number. Panels that want a video badge have it checked
 * each time they enter the scene.
 */
#include "ui/counters/MainBasePanel.h"

#include "ui/Kit.h"
#include "ui/counters/CounterParts.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/text/AnimateLabel.h"

namespace plumvale {
namespace {

constexpr int kPopActionTag = 999;
constexpr float kReminderCheckSeconds = 5;

}  // namespace

MainBasePanel::MainBasePanel(MainPanelType type) : VideoReminderItem(kReminderCheckSeconds), panelType_(type) {}

bool MainBasePanel::init(float width) {
    // An empty node serves as the item's picture, so the item's size follows the requested width
    // and not the art.
    if (!initWithImage(Node::create({width, units(150)}), nullptr)) return false;
    setCascadeOpacity(true);

    auto* plate = Scale9SpriteExt::createStretched("MergeCommon/panelBg.png", {});
    // The plate is 40 units shorter than the panel, but no narrower than it was created.
    plate->setPreferredSize({std::max(plate->width(), width - units(40)), plate->height()});
    place(plate, this, {kRightEdge, kMid}, anchor::kRight);
    icon_ = place(getIconSpriteFrameName(), this, {60, kMid});
    icon_->setScale(0.65f);
    addSprite_ = place("MergeCommon/add.png", this, {100, 20});

    // The number gets the space from 140 units to 30 short of the right edge. In a panel of 400
    // units the room is 230 and its centre 140 + 115 = 255.
    const float room = inUnits(width) - 170;
    numberLabel_ = place(AnimateLabel::createWithSpriteFrame({}, "MergeCommon/Number/"), this, {140 + room / 2, kMid});
    numberLabel_->setNumberFormatting(false);
    numberLabel_->setPerfectWidth(units(room));
    spaceDigits(numberLabel_->getLabelSpriteFrame(), 3, 10);

    // The subclass is asked here, so whatever its answer depends on must be set before this `init`
    // runs.
    if (shouldDisplayVideoReminder()) listenToVideoEvents();
    return true;
}

void MainBasePanel::onEnter() {
    VideoReminderItem::onEnter();
    if (shouldDisplayVideoReminder()) updateVideoReminder();
}

Vec2 MainBasePanel::getIconPosition() const {
    return NodeUtil::convertToWorldSpace(icon_);
}

float MainBasePanel::getIconScale() const {
    // The icon is scaled inside a panel that has a scale of its own, so the two are multiplied.
    return getOriginalScale() * (icon_ ? icon_->getScale() : 1);
}

void MainBasePanel::runCollectAction() {
    constexpr float kBeat = 0.05f;
    // A pop already running is left to finish, so rewards that arrive close together do not
    // restart it.
    if (getActionByTag(kPopActionTag)) return;
    resetScale();
    // The steps are relative to the panel's own scale: at 0.8 it goes to 0.9, then 0.72, and back
    // to 0.8.
    const float rest = getOriginalScale();
    run(act::sequence(act::scaleTo(kBeat, rest * 1.125f), act::scaleTo(kBeat, rest * 0.9f), act::scaleTo(kBeat, rest)),
        kPopActionTag);
}

void MainBasePanel::showAddSprite() {
    addSprite_->setVisible(true);
}

void MainBasePanel::hiddenAddSprite() {
    addSprite_->setVisible(false);
}

Vec2 MainBasePanel::getReminderPosition() const {
    return Vec2(width(), height()) - units(30, 20);
}

}  // namespace plumvale
