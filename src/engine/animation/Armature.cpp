/*
 * Plays movements and tells a handler how they go. `play` only marks the start as due; the next
 * `advance` reports it, then moves the track and reports a clip that has finished. A frozen
 * armature does neither.
 */
#include "engine/animation/Armature.h"

#include "engine/animation/AnimationCache.h"
#include "engine/base/Log.h"

namespace engine {

Armature* Armature::createNamed(std::string_view name) {
    AnimationData* data = AnimationCache::findNamed(name);
    if (!data) Log::missingContent(ContentKind::Animation, name);
    return create(data);
}

bool Armature::init(AnimationData* data) {
    if (!AnimationPlayer::init(data)) return false;
    setContentSize(data->rig().size);
    setAnchorPoint(anchor::kCenter);
    return true;
}

void Armature::play(std::string_view movement, bool loop) {
    const Clip* clip = requireClip(movement);
    if (!clip) return;
    startClip(*clip, loop);
    startIsDue_ = true;
    frozen_ = false;
}

void Armature::freezeAt(float seconds) {
    track_.seek(seconds);
    frozen_ = true;
}

void Armature::advance(float seconds) {
    if (frozen_) return;
    // The handler may remove this node and with it the last reference, while this method still
    // needs its members.
    const Retained<Node> keepAlive(this);
    // Cleared before the report, so that a `play` inside the handler can set it again.
    if (std::exchange(startIsDue_, false)) {
        const bool wasOnStage = isOnStage();
        report(MovementEvent::Start, *track_.current().clip);
        // After any of these the time of this step no longer belongs to the movement just
        // reported.
        const bool handlerTookOver = startIsDue_ || frozen_ || isOnStage() != wasOnStage;
        if (handlerTookOver) return;
    }
    if (const auto finished = track_.advance(seconds)) {
        report(finished->loop ? MovementEvent::LoopComplete : MovementEvent::Complete, *finished->clip);
    }
}

void Armature::report(MovementEvent event, const Clip& movement) {
    // Calls a copy, because the handler may replace itself while it runs.
    if (const MovementHandler handler = movementHandler_) handler(this, event, movement.name);
}

}  // namespace engine
