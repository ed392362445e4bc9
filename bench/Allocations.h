#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called `new` so far.
std::size_t allocationCount();

}  // namespace bench
