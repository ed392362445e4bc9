#pragma once

namespace plumvale {

/// The factor that brings a length down to a limit. It never enlarges, and a limit of zero or less is none.
constexpr float shrinkFactor(float length, float limit) {
    return limit > 0 && length > limit ? limit / length : 1;
}

}  // namespace plumvale
