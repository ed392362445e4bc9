#pragma once

#include "platform/analytics/TAIds.h"

namespace plumvale {

class AlertBoard;

/// Spends the player's coins on a merge purchase. Without enough, nothing is spent and the coin store opens over the
/// dialog, with `payScene`; a purchase made there is shown by the dialog. True when the coins were paid.
bool payCoinsOrOpenStore(AlertBoard* dialog, int coins, TACoinConsume consume, TAPayScene payScene);

}  // namespace plumvale
