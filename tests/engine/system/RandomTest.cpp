/*
 * Compares seeded draws with values worked out from the generator's outputs, and counts the orders
 * a shuffle gives.
 */
#include "engine/system/Random.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(Random, ASeedFixesTheDraws) {
    // The generator's published outputs for 5489 begin 0xD091BB5C, 0x22AE9EF6, 0xE7E1FAEE, 0xD5C31F79, 0x2082352C.
    Random random(5489);
    // Equal bounds use up no output, so the third draw still gets the first one.
    EXPECT_EQ(random.intBetween(7, 7), 7);
    EXPECT_EQ(random.floatBetween(2, 2), 2);
    // Bounds may come reversed. The low three bits of 0xD091BB5C are 4, hence 10 + 4.
    EXPECT_EQ(random.intBetween(15, 10), 10 + 4);
    EXPECT_EQ(random.intBetween(0, 5), 1) << "the two outputs that end in 6 are beyond the range";
    EXPECT_EQ(random.intBetween(INT_MIN, INT_MAX), INT_MIN + 0x2082352C);

    random.seed(5489);
    // 0xD091BB5C / 2^32 is 0.81472, times 10.
    EXPECT_NEAR(random.floatBetween(10, 0), 8.1472, 1e-4);
}

TEST(Random, AShuffleReachesEveryOrderEqually) {
    Random random(1);
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        random.shuffle(letters);
        ++counts[letters];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100) << order;
}

}  // namespace
}  // namespace engine
