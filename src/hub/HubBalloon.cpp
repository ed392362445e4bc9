#include "core/values/VTRandom.h"
#include "hub/MainLayerBoard.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// How far past the edges of the screen a flight starts and ends, in units.
constexpr float kBalloonMargin = 300;

}  // namespace

Menu* MainLayerBoard::createBalloonMenu() {
    if (!balloonMenu_) balloonMenu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    return balloonMenu_;
}

Menu* MainLayerBoard::createBalloonMenuIn(Node* map, int zOrder) {
    if (balloonMenu_ || !map) return balloonMenu_;
    balloonMenu_ = VTScrollMenu::create();
    // A tap on the balloon is for the balloon alone, not for a level or a building that it flies over.
    balloonMenu_->setSwallowTouch(true);
    balloonMenu_->setAnchorPoint(anchor::kBottomLeft);
    balloonMenu_->setPosition({});
    map->addChild(balloonMenu_, zOrder);
    return balloonMenu_;
}

std::pair<Vec2, Vec2> MainLayerBoard::getBalloonFlyPosition() const {
    const Size window = View::size();
    const Vec2 left{-units(kBalloonMargin), window.height / 2};
    const Vec2 right{window.width + units(kBalloonMargin), window.height / 2};
    return VTRandom::randomBool() ? std::pair{left, right} : std::pair{right, left};
}

std::pair<Vec2, Vec2> MainLayerBoard::flightAcrossMap(float mapWidth) const {
    const Size window = View::size();
    const Vec2 left = balloonMenu_->toLocal({0, window.height / 2});
    const Vec2 right = balloonMenu_->toLocal({window.width, window.height / 2});
    const float margin = units(kBalloonMargin);
    if (left.x <= mapWidth - right.x) return {{left.x - margin, left.y}, {mapWidth + margin, left.y}};
    return {{right.x + margin, left.y}, {-margin, left.y}};
}

}  // namespace plumvale
