#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// The size, in points, that a plate stretched from its middle needs so that the face that the package lists for its
/// picture holds a text of that size: never less than `own`, the picture's own size.
Size plateSizeFor(const Node& plate, Size own, Size text);

}  // namespace plumvale
