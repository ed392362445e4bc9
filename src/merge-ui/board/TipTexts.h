#pragma once

#include "merge-ui/TipType.h"

namespace plumvale {

/// The key of a tip's text in the merge table; empty for none.
const char* tipTextKey(TipType type);

}  // namespace plumvale
