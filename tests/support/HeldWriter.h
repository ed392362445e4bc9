#pragma once

#include "support/HeldChange.h"

namespace plumvale {

/// Stops the save writer, at its own pace, in the first change of a file that it makes from now on, until `letGo` or
/// the end of this object: what the game commits meanwhile waits, and joins into one commit.
class HeldWriter : public engine::HeldChange {
public:
    HeldWriter();
};

}  // namespace plumvale
