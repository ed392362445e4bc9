#pragma once

#include "engine/graphics/ColorLayer.h"
#include "host/java/Cards.h"

namespace host {

/// A card in the plain style of a phone's own dialogs, so that nobody takes it for part of the game.
class CardView : public engine::ColorLayer {
public:
    CardView(const Card& card, std::function<void(int)> onButton);

    void showTimeLeft(float share) { timeBar_->setScaleX(share); }

private:
    engine::Retained<engine::Node> timeBar_;
};

}  // namespace host
