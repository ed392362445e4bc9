/*
 * Passes clip names on to the track and tells the listener when a clip ends or comes round; a name
 * without a clip changes nothing.
 */
#include "engine/animation/Skeleton.h"

namespace engine {

void Skeleton::setAnimation(std::string_view name, bool loop) {
    if (const Clip* clip = requireClip(name)) startClip(*clip, loop);
}

void Skeleton::addAnimation(std::string_view name, bool loop) {
    if (const Clip* clip = requireClip(name)) track_.add(*clip, loop);
}

void Skeleton::setCrossFade(std::string_view from, std::string_view to, float seconds) {
    const Clip* first = requireClip(from);
    const Clip* second = requireClip(to);
    if (first && second) track_.setCrossFade(*first, *second, seconds);
}

void Skeleton::advance(float seconds) {
    const auto finished = track_.advance(seconds);
    if (!finished || !completionListener_) return;
    // The listener may remove this node, so it is retained until the call is over.
    const Retained<Node> keepAlive(this);
    // A copy, because replacing the member would destroy the function while it runs.
    const CompletionListener listener = completionListener_;
    listener(finished->clip->name);
}

}  // namespace engine
