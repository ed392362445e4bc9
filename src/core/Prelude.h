#pragma once

#include "engine/base/Object.h"

// The libraries see the engine's names without a prefix, and the game sees both.

namespace vantor2d {
using namespace engine;
}

namespace plumvale {
using namespace vantor2d;
}
