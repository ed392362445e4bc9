#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "platform/analytics/TAIds.h"

namespace plumvale {

/// Spends the player's coins on something. With too few it spends nothing, opens the coin store over `host` for
/// `scene` and returns false; the store shows what was bought there, and `storeClosed` runs once it has gone. A
/// purchase is never repeated by itself afterwards: the player taps again.
bool payCoinsOrOpenStore(Node* host, int coins, TACoinConsume reason, TAPayScene scene,
                         std::function<void()> storeClosed = {});

}  // namespace plumvale
