#include "host/driver/Monkey.h"

#include "engine/input/Input.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"

using namespace engine;

namespace host {
namespace {

Vec2 anyPoint(Random& random) {
    return View::size().at({random.unit(), random.unit()});
}

void tapAnywhere(Random& random) {
    player::tap(anyPoint(random));
}

/// Blind taps alone would rarely get past the first dialog.
void tapAButton(Random& random) {
    const auto buttons = player::findAll<MenuItem>();
    buttons.empty() ? tapAnywhere(random) : player::tap(*buttons[random.index(buttons.size())]);
}

void swipe(Random& random) {
    constexpr float kAboutATile = 50;
    const Vec2 from = anyPoint(random);
    player::drag(from, from + Vec2::fromAngle(static_cast<float>(random.index(4)) * kPi / 2) * kAboutATile, 0.1);
}

void fling(Random& random) {
    const Vec2 from = anyPoint(random);
    player::drag(from, anyPoint(random));
}

void pinch(Random& random) {
    const Vec2 center = anyPoint(random);
    player::pinch(center, 100, random.floatBetween(40, 250));
}

void typeOrGoBack(Random& random) {
    Input::textFocus() ? Input::typeText(std::to_string(random.next())) : player::pressBack();
}

/// A gesture stands here as often as it should come up.
constexpr void (*kGestures[])(Random&) = {tapAButton, tapAButton, tapAButton, tapAnywhere, tapAnywhere, swipe,
                                          swipe,      swipe,      swipe,      fling,       pinch,       typeOrGoBack};

}  // namespace

void playLikeAMonkey(double seconds) {
    Random random(Random::shared().next());
    for (const double end = Clock::steady() + seconds; Clock::steady() < end && !Stage::hasEnded();) {
        kGestures[random.index(std::size(kGestures))](random);
        player::wait(random.floatBetween(0, 0.5f));
    }
}

}  // namespace host
