#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// Where a node and what it holds draw, in its parent's points: a text by its glyphs' ink, outlines included, and a
/// picture by its box. None where nothing visible draws.
std::optional<Rect> inkOf(const Node& node);

}  // namespace plumvale
