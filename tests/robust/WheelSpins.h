#pragma once

#include <functional>

namespace host {
class JavaSide;
}

namespace plumvale {

/// On the level map: the lucky wheel as the hub offers it, open by itself for a prize that it owes or from its button,
/// and spun for every video that the day's count allows, each prize and jackpot claimed. Each spin draws alike,
/// and the clock ends as long after the call whatever was spun, so that what the player holds compares. `look` is
/// called once the notices before the wheel have been left, before the wheel pays anything or its hours pass, at the
/// same moment of the visit however long the notices took.
void spinTheWheel(host::JavaSide& java, const std::function<void()>& look);

}  // namespace plumvale
