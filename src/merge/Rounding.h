#pragma once

namespace plumvale {

/// For a value of 1 or more.
constexpr int divideRoundingUp(int value, int divisor) {
    return (value - 1) / divisor + 1;
}

}  // namespace plumvale
