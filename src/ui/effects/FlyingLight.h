#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// A spark with a tail that flies along a curve from one point of `parent` to another, in points, calls `arrived`
/// there, and fades. Returns the seconds of its flight, which speed fixes from the curve's length.
float flyLight(Node* parent, Vec2 from, Vec2 to, std::function<void()> arrived, int zOrder = 100);

}  // namespace plumvale
