#pragma once

#include <string>

#include "ui/animation/UISpineFileID.h"

namespace plumvale {

/// Where the package keeps each skeleton, and in which form.
class UISpineRes {
public:
    /// The path without its extension; empty for an id that has no files.
    static std::string getFilePrefix(UISpineFileID id);
    static bool isJsonFile(UISpineFileID id);
    static std::string getAnimationName(UISpineAnimationID) { return {}; }
};

}  // namespace plumvale
