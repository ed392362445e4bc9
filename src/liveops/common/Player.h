#pragma once

#include <initializer_list>

// What the features ask about the player before they open.

namespace plumvale {

/// The next main level to play.
int playerLevel();
/// How many main levels come after it. No long event opens for a player who is about to run out.
int levelsLeft();

bool hasEverPaid();
/// How many of these ascending prices, in US dollars, the player's highest single payment has reached.
int countPricesReached(std::initializer_list<float> prices);

}  // namespace plumvale
