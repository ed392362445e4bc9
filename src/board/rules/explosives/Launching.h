#pragma once

#include "board/rules/shared/Effects.h"

namespace plumvale {

/// Puts an explosive that goes off in action, and lifts its view out of the board, over everything that it will hit.
void launchElement(Board& board, ElementNode* node, EffectZOrder zOrder);
/// The same for one of two by two cells, whose wave starts after `delay` and takes the whole window.
void blowUpBoard(Board& board, ElementNode* node, float delay);

/// Takes the oldest of a list that is not empty.
template <class View>
Retained<View> takeFirst(std::vector<Retained<View>>& waiting) {
    Retained<View> first = waiting.front();
    waiting.erase(waiting.begin());
    return first;
}

}  // namespace plumvale
