#include "engine/scene/Layer.h"

#include "engine/scene/View.h"

namespace engine {

Layer::Layer() {
    setContentSize(View::size());
    setAnchorPoint(anchor::kCenter);
    setIgnoreAnchorForPosition(true);
}

}  // namespace engine
