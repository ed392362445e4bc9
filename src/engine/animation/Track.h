#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Rig.h"

namespace engine {

/// Which clip of a rig is playing, how far it has got and what follows it. It only keeps time: a pose is worked out
/// when somebody asks for one, so an animation that is never drawn costs next to nothing.
class Track {
public:
    struct Entry {
        const Clip* clip = nullptr;
        bool loop = false;
        /// Since its start; it goes on rising through repeats and past the end.
        float time = 0;

        float timeInClip() const;
    };

    const Entry& current() const { return current_; }
    /// True from the end of a one-shot, and when nothing has been played.
    bool isAtRest() const { return !current_.clip || ended_; }

    /// Replaces the current clip and the queue.
    void set(const Clip& clip, bool loop);
    /// Queues a clip for when the one before it ends or comes round. With nothing playing it starts at once.
    void add(const Clip& clip, bool loop);
    void seek(float time);
    void setCrossFade(const Clip& from, const Clip& to, float seconds);

    /// Gives the entry that ended or came round in that time, if one did. The next in the queue has then begun.
    std::optional<Entry> advance(float seconds);
    void pose(const Rig& rig, std::vector<BonePose>& pose) const;

private:
    struct CrossFade {
        const Clip* from;
        const Clip* to;
        float seconds;
    };

    void begin(const Entry& entry);

    Entry current_;
    bool ended_ = false;
    std::vector<Entry> queue_;
    std::vector<CrossFade> crossFades_;
    Entry fadingOut_;
    float fadeSeconds_ = 0;
};

}  // namespace engine
