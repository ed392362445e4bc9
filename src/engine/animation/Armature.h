#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/AnimationPlayer.h"

namespace engine {

enum class MovementEvent { Start = 0, Complete = 1, LoopComplete = 2 };

/// An animation that plays one clip, a "movement", at a time. It has the size that its file gives, with the rig's
/// origin in the middle, and is anchored there at first.
class Armature : public AnimationPlayer {
public:
    using MovementHandler = std::function<void(Armature* armature, MovementEvent event, const std::string& movement)>;

    /// Null for null data.
    static Armature* create(AnimationData* data) { return build<Armature>(data); }
    /// From a file that the `AnimationCache` holds. Null, and reported, when it holds none of that name.
    static Armature* createNamed(std::string_view name);

    bool init(AnimationData* data);

    /// Starts a movement from its beginning, also when it is playing already or has been frozen.
    void play(std::string_view movement, bool loop = false);
    /// Holds the pose at that time of the current movement until the next `play`. Actions run on.
    void freezeAt(float seconds);

    /// Hears `Start` on the step after `play`, then `Complete` once or `LoopComplete` each time round.
    /// It may play another movement, replace itself or remove the node.
    void setMovementHandler(MovementHandler handler) { movementHandler_ = std::move(handler); }

private:
    void advance(float seconds) override;
    void report(MovementEvent event, const Clip& movement);

    MovementHandler movementHandler_;
    bool startIsDue_ = false;
    bool frozen_ = false;
};

}  // namespace engine
