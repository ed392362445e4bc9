/*
 * Draws a dice as two sprites, a face and the pips on it, both named from the colour and count in
 * its record. A hit changes the record at once, while the picture catches up during a bounce. The
 * last hit removes both sprites instead.
 */
#include "board/views/obstacles/DiceNode.h"

#include "board/views/ViewParts.h"
#include "core/text/Format.h"
#include "engine/action/Actions.h"
#include "level/elements/CountingElements.h"
#include "ui-lib/widgets/VTActions.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/pictures/ResourceManager.h"

namespace plumvale {
namespace {

struct BounceStep {
    float seconds;
    /// In tiles.
    float rise;
    Vec2 scale;
};

// The four times add up to kBounceTime: 0.1575 + 0.135 + 0.09 + 0.0675 = 0.45. Change them
// together. The last step returns to rise 0 and scale 1, so the icon ends where it began.
constexpr BounceStep kBounce[] = {{0.1575f, 0.2f, {1.2f, 1.2f}},
                                  {0.135f, -0.03f, {1.1f, 0.9f}},
                                  {0.09f, 0.05f, {0.95f, 1.05f}},
                                  {0.0675f, 0, {1, 1}}};
constexpr float kBounceTime = 0.45f;
/// The new face shows at the top of the bounce.
constexpr float kTurnDelay = 0.153f;

}  // namespace

bool DiceNode::initWithData(ElementData* data) {
    // The type check here is what makes the static_cast in dice() valid. It also turns away null
    // data.
    if (!dynamic_cast<DiceData*>(data) || !ElementNode::initWithData(data)) return false;
    ResourceManager::loadTextureForKey("Element/Dice");
    updateElementNode(false);
    return true;
}

void DiceNode::updateElementNode(bool) {
    // The face comes first, because the pips are placed on its sprite.
    showIcon(getDiceSpriteFrameName());
    showFrame(countSprite_, getCountSpriteFrameName(), iconSprite_, {kMid, kMid + 5});
}

int DiceNode::getCount() const {
    return dice().getCount();
}

std::string DiceNode::getDiceSpriteFrameName() const {
    return util::Format("Dice/{0}.png", toInt(dice().getColorValue()));
}

std::string DiceNode::getCountSpriteFrameName() const {
    if (getCount() < 1) return {};
    return util::Format("Dice/Count_{0}/{1}.png", toInt(dice().getColorValue()), getCount());
}

float DiceNode::explodeAction(ColorValue color) {
    stopReadyExplodeAction();
    dice().setCount(strengthAfterHit(getCount()));
    // Leaves before bounce(), which needs the icon that is discarded here. The colour is left
    // alone in this case.
    if (getCount() <= 0) {
        discard(countSprite_);
        discard(iconSprite_);
        return kElementBaseActionTime;
    }
    // The record has its new colour from here on, but the sprites keep the old one until the
    // callback in bounce() redraws them.
    if (color != ColorValue::None) dice().setColorValue(color);
    bounce();
    place(playSpineOnce(UISpineFileID::Dice, "ElementDice"), contentNode_, center() + Vec2(0, tileSize() * 0.1f));
    return kBounceTime;
}

DiceData& DiceNode::dice() const {
    return *static_cast<DiceData*>(getElementData());
}

void DiceNode::bounce() {
    act::List steps;
    for (const auto& [seconds, rise, scale] : kBounce) {
        steps.emplace_back(act::group(VTMoveY::create(seconds, center().y + tileSize() * rise),
                                      act::scaleTo(seconds, scale.x, scale.y)));
    }
    iconSprite_->run(act::sequence(steps));
    // Runs beside the bounce, not after it: the redraw at 0.153 s falls just before the first step
    // ends at 0.1575 s.
    iconSprite_->run(act::after(kTurnDelay, [this] { updateElementNode(false); }));
}

}  // namespace plumvale
