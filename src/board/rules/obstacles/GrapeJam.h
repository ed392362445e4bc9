#pragma once

#include "board/BoardFwd.h"

namespace plumvale {

/// The jam swallows one piece beside it; true when it did.
bool checkInfectGrapeJam(Board& board);

}  // namespace plumvale
