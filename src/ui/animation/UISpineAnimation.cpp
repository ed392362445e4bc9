/*
 * Plays the clips of a registry skeleton by name or by id, and converts between the track's time
 * and a fraction of the current clip.
 */
#include "ui/animation/UISpineAnimation.h"

#include "engine/action/Actions.h"
#include "ui/animation/UISpineRes.h"

namespace plumvale {

bool UISpineAnimation::init(UISpineData* data) {
    spineData_ = data;
    return data && Skeleton::init(data->getSkeletonData());
}

void UISpineAnimation::setAnimation(std::string_view name, bool loop, bool removeWhenDone) {
    Skeleton::setAnimation(name, loop);
    // Timed by the clip's length, not by its end, so a looping clip is removed too, after one
    // pass.
    if (removeWhenDone) run(act::sequence(act::delay(getDuration(name)), act::removeSelf()));
}

void UISpineAnimation::setAnimation(UISpineAnimationID id, bool loop) {
    setAnimation(UISpineRes::getAnimationName(id), loop);
}

void UISpineAnimation::addAnimation(UISpineAnimationID id, bool loop) {
    addAnimation(UISpineRes::getAnimationName(id), loop);
}

float UISpineAnimation::getCurrentTrackProgress() const {
    const float duration = getDuration(getCurrentAnimation());
    // A clip of 2 s at track time 5 gives 1 / 2 = 0.5.
    return duration > 0 ? std::fmod(getTrackTime(), duration) / duration : 0;
}

void UISpineAnimation::setCurrentTrackProgress(float progress) {
    const std::string clip = getCurrentAnimation();
    if (!clip.empty()) setTrackTime(progress * getDuration(clip));
}

}  // namespace plumvale
