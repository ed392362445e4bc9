#pragma once

#include <functional>

#include "level/LevelTypes.h"

// What the rules note on a view between claiming it and playing its hit.

namespace engine {
class Node;
}

namespace plumvale {

/// The seconds that an ordinary hit takes.
inline constexpr float kElementBaseActionTime = 0.3f;

/// Calls `function` at once when there is no delay, and otherwise from an action on `node`.
void nowOrAfter(Node& node, float delay, std::function<void()> function);

/// Set while the pending hit is one that takes every layer at once.
class ClearAllFlag {
public:
    bool isClearAll() const { return clearAll_; }
    void setClearAll(bool clearAll) { clearAll_ = clearAll; }
    void markClearAll() { clearAll_ = true; }
    void clearClearAll() { clearAll_ = false; }

protected:
    /// What the pending hit leaves of a strength.
    int strengthAfterHit(int strength) const { return clearAll_ ? 0 : wornDown(strength); }

private:
    bool clearAll_ = false;
};

/// Set once a thing has counted for its goal.
class CollectedFlag {
public:
    bool isCollected() const { return collected_; }
    void setCollected(bool collected) { collected_ = collected; }
    void markCollected() { collected_ = true; }
    void clearCollected() { collected_ = false; }

private:
    bool collected_ = false;
};

/// The claim on a view whose record keeps none of its own.
class HitState : public ClearAllFlag {
public:
    MatchStatus getStatus() const { return status_; }
    void setStatus(MatchStatus status) { status_ = status; }
    /// Seconds before the hit shows.
    float getActioningDeleyTime() const { return actioningDelay_; }
    void setActioningDeleyTime(float seconds) { actioningDelay_ = seconds; }
    /// Ready for the next hit.
    void endHit() { *this = {}; }

private:
    MatchStatus status_ = MatchStatus::None;
    float actioningDelay_ = 0;
};

}  // namespace plumvale
