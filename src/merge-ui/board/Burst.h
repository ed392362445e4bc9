#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "ui/animation/UISpineFileID.h"

namespace plumvale {

/// Plays a clip of a skeleton once on the parent, after `delay`, and takes it away 0.2 s after it ends.
void playBurst(Node* parent, UISpineFileID id, std::string_view clip, Vec2 position, int zOrder, float delay = 0);

}  // namespace plumvale
