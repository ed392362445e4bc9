#pragma once

#include "pack/frame/Plan.h"

namespace pack {

/// Each step plans the jobs for one kind of source. CMakeLists.txt lists them, with the code that each depends on.
struct Step {
    const char* name;
    void (*plan)(Plan&);
    /// Of the step's source code when the packer was built; part of every cache key.
    const char* codeDigest;
};

const std::vector<Step>& allSteps();

}  // namespace pack
