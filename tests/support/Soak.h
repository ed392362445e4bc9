#pragma once

#include <cstdlib>

namespace plumvale {

/// How long a soak runs: the short form in the test suite, the full one from scripts/soak through the environment.
inline int settingFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

}  // namespace plumvale
