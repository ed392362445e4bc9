#include "engine/action/Actions.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/scene/Transition.h"

namespace engine {

bool FadeTransition::init(float seconds, Scene* incoming) {
    if (!Transition::init(incoming)) return false;
    auto* curtain = ColorLayer::create(color::kClear);
    addChild(curtain);
    curtain->run(act::sequence(act::fadeIn(seconds / 2), act::call([this] { swapScenes(); }), act::fadeOut(seconds / 2),
                               act::call([this] { finish(); })));
    return true;
}

}  // namespace engine
