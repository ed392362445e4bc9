#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

class FlightTarget;

/// A windmill lands: it hits its target and the four cells around it.
void explodeWindmill(Board& board, const FlightTarget& target, bool spreadCarpet);

}  // namespace plumvale
