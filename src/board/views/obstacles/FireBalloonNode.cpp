/*
 * Gives a balloon one coat of each of five colours. A hit only reserves a colour and a delay;
 * runColorAction() then uses up the reservation, records the coat and animates it. Without a
 * reservation it does nothing and returns 0.
 */
#include "board/views/obstacles/FireBalloonNode.h"

#include "core/text/Format.h"
#include "core/values/VTRandom.h"
#include "engine/action/Actions.h"
#include "engine/graphics/ProgressView.h"
#include "ui/layout/Place.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

// The balloon is full once it has as many coats as there are colours here. Orange isn't among
// them, so addMatchingColor() turns it away.
constexpr std::array kCoatColors = {ColorValue::Red, ColorValue::Blue, ColorValue::Yellow, ColorValue::Green,
                                    ColorValue::Purple};
constexpr float kFillTime = 0.3f;

}  // namespace

bool FireBalloonNode::initWithData(ElementData* data) {
    ResourceManager::loadTextureForKey("Element/FireBalloon");
    return IconNode::initWithData(data);
}

void FireBalloonNode::addMatchingColor(ColorValue color, float delay, bool forced) {
    if (color == ColorValue::Orange || color == ColorValue::None || pendingColor_ != ColorValue::None) return;
    if (forced && hasCoat(color)) return;
    // With a red coat on, another red hit draws one of the colours still missing, while a forced
    // red has already been dropped above. When nothing is missing the draw gives None, which
    // leaves nothing pending.
    pendingColor_ = color == ColorValue::Unset || hasCoat(color) ? drawMissingColor() : color;
    pendingDelay_ = delay;
}

float FireBalloonNode::runColorAction() {
    const ColorValue color = std::exchange(pendingColor_, ColorValue::None);
    if (color == ColorValue::None) return 0;
    // Counted before the animation starts, so isColorFull() can be true while the last coat is
    // still filling.
    coats_.push_back(color);

    const std::string frame = util::Format("FireBalloon/coating_{0}.png", toInt(color));
    ProgressView* fill = place(ProgressView::create(SpriteExt::create(frame)), iconSprite_);
    fill->setBar({0, 0}, {0, 1});
    fill->run(act::sequence(act::delay(pendingDelay_), act::easeIn(act::fillTo(kFillTime, 100), 1.5f),
                            act::delay(0.01f), act::removeSelf()));

    // The real coat appears as the fill completes, and the fill stays 0.01 s longer so that no gap
    // shows between them. With a delay of 0.2 the coat shows at 0.5, and the method returns 0.7.
    const float filled = pendingDelay_ + kFillTime;
    Node* coat = place(frame, iconSprite_);
    coat->setVisible(false);
    coat->run(act::sequence(act::delay(filled), act::show()));
    iconSprite_->run(act::sequence(act::delay(filled), act::sineOut(act::scaleTo(0.15f, 1.15f)),
                                   act::sineIn(act::scaleTo(0.15f, 1))));
    return pendingDelay_ + 0.5f;
}

bool FireBalloonNode::isColorFull() const {
    return coats_.size() == kCoatColors.size();
}

ColorValue FireBalloonNode::drawMissingColor() const {
    std::vector<ColorValue> missing(kCoatColors.begin(), kCoatColors.end());
    std::erase_if(missing, [this](ColorValue color) { return hasCoat(color); });
    // Keeps the range below from becoming 0 to -1.
    if (missing.empty()) return ColorValue::None;
    return missing[VTRandom::randomIntBetween(0, static_cast<int>(missing.size()) - 1)];
}

}  // namespace plumvale
