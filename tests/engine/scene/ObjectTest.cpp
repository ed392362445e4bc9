/*
 * Checks how long counted objects live: until the step ends, until the last Retained lets go, or
 * until a local pool closes. Weak references observe this without prolonging it.
 */
#include "support/StageTest.h"

namespace engine {
namespace {

using ObjectTest = StageTest;

TEST_F(ObjectTest, LivesToTheEndOfTheStepUnlessKept) {
    const Weak<Object> forgotten = make<Object>();
    Retained<Object> keeper = make<Object>();
    const Weak<Object> kept = keeper.get();
    EXPECT_TRUE(forgotten);

    player::wait(0.01);
    EXPECT_FALSE(forgotten);
    EXPECT_TRUE(kept);
    // Dropping the last reference destroys the object at once, with no step in between.
    keeper = nullptr;
    EXPECT_FALSE(kept);
}

TEST_F(ObjectTest, MayLiveOnTheStackAndCopiesCountAlone) {
    Object local;
    const Retained<Object> keeper = &local;
    const Object copy = local;
    // The object counts itself as one and the keeper as another. The keeper is declared later, so
    // it lets go before the local object is destroyed.
    EXPECT_EQ(local.referenceCount(), 2);
    EXPECT_EQ(copy.referenceCount(), 1);
}

TEST_F(ObjectTest, ALocalPoolReleasesOnlyWhatWasMadeInIt) {
    const Weak<Object> outer = make<Object>();
    Weak<Object> inner;
    {
        const ReleasePool pool;
        inner = make<Object>();
    }
    EXPECT_TRUE(outer);
    EXPECT_FALSE(inner);
}

}  // namespace
}  // namespace engine
