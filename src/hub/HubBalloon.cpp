#include "core/values/VTRandom.h"
#include "hub/MainLayerBoard.h"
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

std::pair<Vec2, Vec2> MainLayerBoard::getBalloonFlyPosition() const {
    const Size window = View::size();
    const Vec2 left{-units(kBalloonMargin), window.height / 2};
    const Vec2 right{window.width + units(kBalloonMargin), window.height / 2};
    return VTRandom::randomBool() ? std::pair{left, right} : std::pair{right, left};
}

}  // namespace plumvale
