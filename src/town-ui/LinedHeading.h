#pragma once

#include <string>

#include "ui/layout/GridNode.h"

namespace plumvale {

/// A heading between two lines, the right one the mirror of the left; the spacing is in units.
GridNode* makeLinedHeading(Node* heading, const std::string& lineFrame, float spacing);

}  // namespace plumvale
