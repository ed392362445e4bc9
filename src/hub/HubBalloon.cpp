#include "core/values/VTRandom.h"
#include "hub/MainLayerBoard.h"
#include "hub/map/MapTouchLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// How far past the edges of the screen a flight starts and ends, in units.
constexpr float kBalloonMargin = 300;

}  // namespace

void MainLayerBoard::hostScrollingMap(MapTouchLayer* map, int balloonZOrder) {
    scrollingMap_ = map;
    balloonZOrder_ = balloonZOrder;
    if (!map) return;
    map->touchDownCallback = [this] { setUILayerEnabled(false); };
    map->touchUpCallback = [this] { setUILayerEnabled(true); };
}

Menu* MainLayerBoard::createBalloonMenu() {
    if (balloonMenu_) return balloonMenu_;
    if (!scrollingMap_) return balloonMenu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    balloonMenu_ = VTScrollMenu::create();
    // A tap on the balloon is for the balloon alone, not for a level or a building that it flies over.
    balloonMenu_->setSwallowTouch(true);
    balloonMenu_->setAnchorPoint(anchor::kBottomLeft);
    balloonMenu_->setPosition({});
    scrollingMap_->addChild(balloonMenu_, balloonZOrder_);
    return balloonMenu_;
}

std::pair<Vec2, Vec2> MainLayerBoard::getBalloonFlyPosition() const {
    const Size window = View::size();
    const float margin = units(kBalloonMargin);
    if (!balloonMenu_ || !scrollingMap_) {
        const Vec2 left{-margin, window.height / 2};
        const Vec2 right{window.width + margin, window.height / 2};
        return VTRandom::randomBool() ? std::pair{left, right} : std::pair{right, left};
    }
    const float mapWidth = scrollingMap_->getScrollSize().width;
    const Vec2 left = balloonMenu_->toLocal({0, window.height / 2});
    const Vec2 right = balloonMenu_->toLocal({window.width, window.height / 2});
    if (left.x <= mapWidth - right.x) return {{left.x - margin, left.y}, {mapWidth + margin, left.y}};
    return {{right.x + margin, left.y}, {-margin, left.y}};
}

}  // namespace plumvale
