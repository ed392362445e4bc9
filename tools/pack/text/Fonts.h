#pragma once

#include <string>
#include <vector>

namespace pack {

/// A font on this machine: a path relative to the content folder or an absolute one, and its face in a collection.
struct FontSource {
    std::string path;
    unsigned face = 0;
};

/// The fonts to try for a text in this language, best first.
std::vector<FontSource> fontsFor(const std::string& language);

}  // namespace pack
