#pragma once

#include <cstdint>

namespace engine {

/// Many alike one-shot effects under way at once, such as the bursts of a board's worth of cleared pieces. Past a
/// handful they look no different from a share of them and cost many times as much to draw, so a larger crowd draws an
/// even share of its members: every second, third or nth, by the order in which they started.
class Crowd {
public:
    /// Members that are drawn however large the crowd is.
    static constexpr int kShownInFull = 8;

    /// Counts a member that starts at this step, and gives its place.
    unsigned join(std::uint64_t step);
    /// Counts a member that is under way at this step. Each member counts once a step.
    void count(std::uint64_t step);
    /// Whether the member at that place is drawn in a crowd the size of the latest step's.
    bool shows(unsigned place) const;

private:
    std::uint64_t step_ = 0;
    int members_ = 0;
    unsigned nextPlace_ = 0;
};

}  // namespace engine
