#pragma once

#include <functional>

#include "core/Prelude.h"
#include "level/LevelTypes.h"

namespace engine {
class Node;
}

namespace plumvale {

class PopsicleNode;

/// All that the board tells its scene. Any of them may be left empty.
struct BoardCallbacks {
    /// Something counts for a goal. The scene takes the node over and flies it to the counter; without one it only
    /// counts. The count is negative when the goal grows, as water's does.
    std::function<void(Node* picture, GoalType goal, int count)> runCollectActionCallback;
    /// The scene takes the freed popsicle over, and counts it.
    std::function<void(PopsicleNode*)> runCollectPopsicleActionCallback;
    /// The board has come to rest. It can be called more than once for a move.
    std::function<void()> didRepairElementNodesCallback;
    std::function<void(int comboCount)> showComboEffectCallback;
    /// A swap has counted. The scene takes a move unless it was free.
    std::function<void(bool freeSwap)> didExchangeElementNodesCallback;
    std::function<void()> shuffleElementNodesSuccessCallback;
    std::function<void()> shuffleElementNodesFailCallback;
    std::function<void(BoosterType)> didUseBoosterCallback;
    /// The points that have just been gained.
    std::function<void(int points)> didUpdateScoreCallback;
    /// A special has gone off in the bonus time.
    std::function<void(EffectType, int row, int col)> addEffectBonusCoinsCallback;
};

template <class... Parameters, class... Arguments>
void report(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace plumvale
