/*
 * Draws a coloured piece from its record and plays what a match does to it: turn into a special,
 * vanish, or slide into another cell. The run methods first end the icon's gestures, then wait out
 * the record's actioning delay, and the seconds they return include that delay. None of them
 * changes the record.
 */
#include "board/views/elements/ItemNode.h"

#include "board/views/elements/ElementRes.h"
#include "engine/action/Actions.h"

namespace plumvale {
namespace {

std::string frameOf(const ElementData& piece) {
    const ColorValue color = piece.getColorValue();
    if (piece.getElementType() == ElementType::Windmill) return ElementRes::getWindmillElementFrameName(color);
    if (piece.getElementType() != ElementType::Item) return {};
    return piece.isEffect() ? ElementRes::getEffectElementFrameName(piece.getEffectType(), color)
                            : ElementRes::getNormalElementFrameName(color);
}

}  // namespace

bool ItemNode::initWithData(ElementData* data) {
    // The base call rejects null, so it must come before `isEmpty`. `IconNode::initWithData` is
    // passed over because the frame comes from `frameOf`, not from `getIconSpriteFrameName`.
    if (!ElementNode::initWithData(data) || data->isEmpty()) return false;
    if (getElementType() != ElementType::Item && getElementType() != ElementType::Windmill) return false;
    updateElementNode(false);
    return true;
}

void ItemNode::updateElementNode(bool animated) {
    changeIcon(frameOf(*getElementData()), animated);
}

float ItemNode::runEffectCreationAction() {
    stopGestures();
    const float mergeEnd = getActioningDeleyTime() + kElementBaseActionTime;
    // The record is read when the callback runs, so it must hold the special by then.
    run(act::after(mergeEnd, [this] { updateElementNode(false); }));
    return mergeEnd + 0.1f;
}

float ItemNode::runBreakItemAction() {
    stopGestures();
    // Both halves end together after 0.1 s: the fade starts at 0.05 s and takes 0.05 s.
    Action* vanish = act::group(act::scaleTo(0.1f, 0), act::sequence(act::delay(0.05f), act::fadeOut(0.05f)));
    run(act::sequence(act::delay(getActioningDeleyTime()), act::sineIn(vanish)));
    return getActioningDeleyTime() + kElementBaseActionTime;
}

float ItemNode::runCompoundAction(Vec2 target) {
    stopGestures();
    run(act::sequence(act::delay(getActioningDeleyTime()),
                      act::group(act::easeIn(act::moveTo(kElementBaseActionTime, target), 2),
                                 act::scaleTo(kElementBaseActionTime, 0.5f))));
    return getActioningDeleyTime() + kElementBaseActionTime;
}

}  // namespace plumvale
