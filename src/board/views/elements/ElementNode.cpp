/*
 * Builds the common body of an element's view and keeps its icon, bubble, selection and lock in
 * step with the record. The icon and selection hang in contentNode_, which can be moved into a
 * clip as a whole, while the bubble hangs on the icon. The lock is a separate node that is handed
 * in.
 */
#include "board/views/elements/ElementNode.h"

#include "board/views/ViewParts.h"
#include "board/views/elements/ElementLockedNode.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "engine/animation/AnimationPlayer.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr int kSelectionZ = -2;
constexpr int kBubbleZ = 1;

}  // namespace

bool ElementNode::initWithData(ElementData* data) {
    if (!data) return false;
    data_ = data;
    // The record must be set first, as the size comes from the row and column counts, which views
    // of a record take from it.
    fitTiles();
    setCascadeColor(true);
    contentNode_ = place(makeGroup(inUnits(width()), inUnits(height())), this);
    return true;
}

ElementNode::~ElementNode() {
    // Both live in the board's container, where nobody else knows of them.
    discard(lockedNode_);
    discard(copyNode_);
}

// A thread never stops the carpet and grass always does. Other locks let it through only when one
// more hit would bring them to 0.
bool ElementNode::canSpreadCarpet() const {
    if (data_->isCovered()) return false;
    if (data_->isLocked()) {
        const LockedType lock = data_->getLockedType();
        if (lock == LockedType::ToughGrass || lock == LockedType::Grass) return false;
        if (lock != LockedType::Thread && strengthAfterHit(data_->getLockedValue()) != 0) return false;
    }
    const ElementType type = getElementType();
    return type == ElementType::Item || type == ElementType::Paw || type == ElementType::Windmill ||
           type == ElementType::Dice;
}

// An empty name is ignored, so the old icon stays; showFrame alone would discard it.
void ElementNode::showIcon(const std::string& frameName) {
    if (!frameName.empty()) showFrame(iconSprite_, frameName, contentNode_);
}

// Only lets go of the sprites without taking them out of their parents. The bubble goes too,
// because it is a child of the icon.
void ElementNode::forgetIcon() {
    iconSprite_ = nullptr;
    bubbleSprite_ = nullptr;
}

void ElementNode::selected() {
    unselected();
    selectionSprite_ = place("Item/selected.png", contentNode_, kCentered, kSelectionZ);
    selectionSprite_->run(
        act::forever(act::sequence(act::delay(0.1f), act::fadeTo(0.5f, 128), act::delay(0.1f), act::fadeIn(0.5f))));
}

void ElementNode::unselected() {
    discard(selectionSprite_);
}

void ElementNode::showBubbleSprite() {
    if (iconSprite_ && !bubbleSprite_) bubbleSprite_ = place("Item/Bubble.png", iconSprite_, kCentered, kBubbleZ);
}

void ElementNode::hiddenBubbleSprite() {
    discard(bubbleSprite_);
}

void ElementNode::runBubbleAction() {
    if (data_->isCoverBubble()) updateElementNode(true);
}

void ElementNode::setLockedNode(ElementLockedNode* lock) {
    lockedNode_ = lock;
}

void ElementNode::updateLockedSprite() {
    if (lockedNode_ && data_->isLocked()) {
        lockedNode_->updateLockedNode(data_->getLockedType(), data_->getLockedValue());
    } else {
        discard(lockedNode_);
    }
}

// A type whose number is 3 with value 2 gives "Item/Locked_3_2.png".
std::string ElementNode::getLockedSpriteFrameName(LockedType type, LockedValue value) {
    if (type == LockedType::None || value <= 0) return {};
    return util::Format("Item/Locked_{0}_{1}.png", toInt(type), value);
}

float ElementNode::runBreakLockedAction() {
    stopGestures();
    if (!data_->isLocked()) return 0;
    // The record changes at once but the picture only after the delay, when updateLockedSprite
    // reads the record again. The returned time covers the delay and the base action.
    data_->setLockedValue(strengthAfterHit(data_->getLockedValue()));
    nowOrAfter(*this, getActioningDeleyTime(), [this] { updateLockedSprite(); });
    return getActioningDeleyTime() + kElementBaseActionTime;
}

float ElementNode::runBreakBarrierAction() {
    stopGestures();
    return 0;
}

void ElementNode::holdStill() {
    forEachInTree(*this, [](Node& node) {
        node.stopAllActions();
        // Animation players don't run on actions, so they are frozen through their time scale.
        if (auto* player = dynamic_cast<AnimationPlayer*>(&node)) player->setTimeScale(0);
    });
}

}  // namespace plumvale
