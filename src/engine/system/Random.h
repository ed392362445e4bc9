#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace engine {

/// An MT19937 whose draws are the same with every standard library, so that a seed always gives the same run.
class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    /// The game's one generator, for the engine thread. Seeded from the system until somebody calls `seed`.
    static Random& shared();

    void seed(std::uint32_t seed);

    /// One raw output.
    std::uint32_t next();
    /// From 0 to 1, both included. Always uses one output.
    float unit();
    /// Both bounds are included and may come in either order. Equal bounds use no output.
    int intBetween(int a, int b);
    float floatBetween(float a, float b);

    /// A position in a list of `count` things, which must not be empty.
    int index(std::size_t count) { return intBetween(0, static_cast<int>(count) - 1); }

    template <class Range>
    void shuffle(Range& range) {
        const int last = static_cast<int>(std::size(range)) - 1;
        for (int i = 0; i < last; ++i) std::swap(range[i], range[intBetween(i, last)]);
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
