#pragma once

#include "platform/analytics/TAIds.h"

namespace plumvale {

class Level;

/// What a player buys with coins around a level.
enum class Spending { PreBooster, GameBooster, PlayOn };

/// How analytics knows such a purchase, and the coin store that opens when the coins fall short.
struct SpendingCodes {
    TACoinConsume reason = TACoinConsume::None;
    TAPayScene storeScene = TAPayScene::None;
};

/// Each kind of level has codes of its own. Without a level there are none.
SpendingCodes spendingCodes(Spending spending, const Level* level);

}  // namespace plumvale
