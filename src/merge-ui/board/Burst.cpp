/*
 * Puts a skeleton on the parent, plays one clip of it without looping, and lets the skeleton
 * remove itself a moment after the clip completes.
 */
#include "merge-ui/board/Burst.h"

#include <string>

#include "engine/action/Actions.h"
#include "ui/animation/UISpineLoader.h"

namespace plumvale {
namespace {

constexpr float kLinger = 0.2f;

void startBurst(Node* parent, UISpineFileID id, std::string_view clip, Vec2 position, int zOrder) {
    UISpineAnimation* burst = UISpineLoader::sharedInstance()->getAnimation(id);
    if (!burst) return;
    burst->setPosition(position);
    parent->addChild(burst, zOrder);
    burst->setAnimation(clip, false);
    burst->setCompletionListener(
        [burst](const std::string&) { burst->run(act::sequence(act::delay(kLinger), act::removeSelf())); });
}

}  // namespace

void playBurst(Node* parent, UISpineFileID id, std::string_view clip, Vec2 position, int zOrder, float delay) {
    if (!parent) return;
    if (delay <= 0) {
        startBurst(parent, id, clip, position, zOrder);
        return;
    }
    // The wait is an action of the parent, so stopping the parent's actions cancels the burst. The
    // clip is copied because the view's text may be gone by then.
    parent->run(act::after(delay, [parent, id, clip = std::string(clip), position, zOrder] {
        startBurst(parent, id, clip, position, zOrder);
    }));
}

}  // namespace plumvale
