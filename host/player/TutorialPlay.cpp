#include "host/player/TutorialPlay.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "ui/menus/MenuItemSpriteExt.h"

using namespace engine;
using namespace plumvale;

namespace player {
namespace {

/// As the board's own tests drag: the finger rests on the last tile a moment, so that the drop is no fling.
constexpr double kDragSeconds = 0.3;
constexpr double kRestSeconds = 0.05;

}  // namespace

bool isInTutorial() {
    return find<MergeGuideLayer>() != nullptr;
}

bool playTutorialStep(TutorialWay way) {
    // A screen that is changing takes no touch.
    if (dynamic_cast<Transition*>(Stage::runningScene())) return false;
    const MergeGuideLayer* guide = find<MergeGuideLayer>();
    if (!guide) return false;
    const MergeGuideLayer::StepAsk ask = guide->getStepAsk();
    if (ask.stroke && !(ask.anyTap && way == TutorialWay::GoOn)) {
        if (ask.stroke->from == ask.stroke->to) {
            tap(ask.stroke->from);
        } else {
            drag(ask.stroke->from, ask.stroke->to, kDragSeconds, kRestSeconds);
        }
        return true;
    }
    if (!ask.anyTap) return false;
    // The button that waits for any tap lies under what the step lifted, and covers the rest.
    tap(guide->getTapToContinueItem()->getWorldBox().center());
    return true;
}

}  // namespace player
