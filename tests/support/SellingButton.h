#pragma once

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"

namespace plumvale {

/// A price button that sells takes taps and shows its colours; one whose good is sold once and paid for already takes
/// none and is grey.
void expectSells(const MenuItem* button, bool sells);

}  // namespace plumvale
