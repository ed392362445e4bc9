#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

/// The picture of "h" or "m" behind an amount in digit pictures: the frame `stem`-Ja.png and so on. Languages without
/// a sign of their own read the English letters.
Node* makeTimeUnit(const std::string& stem);

}  // namespace plumvale
