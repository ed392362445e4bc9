#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationPlayer.h"

namespace engine {

/// An animation with a queue of clips and skins. It has no size: its origin is its position, whatever the anchor.
class Skeleton : public AnimationPlayer {
public:
    using CompletionListener = std::function<void(const std::string& animation)>;

    /// Null for null data.
    static Skeleton* create(AnimationData* data) { return build<Skeleton>(data); }

    /// Replaces what is playing and what is queued. A one-shot holds its last pose.
    void setAnimation(std::string_view name, bool loop);
    /// Queues a clip for when the one before it ends or comes round. With nothing playing it starts at once.
    void addAnimation(std::string_view name, bool loop);
    /// Whenever `to` follows `from`, their poses are blended for that long.
    void setCrossFade(std::string_view from, std::string_view to, float seconds);

    /// Seconds since the current clip began, rising through its repeats. A new time shows at once.
    float getTrackTime() const { return track_.current().time; }
    void setTrackTime(float seconds) { track_.seek(seconds); }

    /// Called when a one-shot ends and each time a loop comes round, but not for a clip that was replaced.
    /// It may play another clip, replace itself or remove the node.
    void setCompletionListener(CompletionListener listener) { completionListener_ = std::move(listener); }

private:
    void advance(float seconds) override;

    CompletionListener completionListener_;
};

}  // namespace engine
