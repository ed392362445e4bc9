/*
 * Checks the shared event center by having listeners append letters to one string, so that a
 * single comparison shows who heard a post and in which order. The tests then change the set of
 * listeners between posts, during a post and from another thread. Listeners are bound to a target
 * object or to a Subscription, and both ways meet in the same event lists.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/MakeRetained.h"
#include "core/events/VTEventCenter.h"

namespace vantor2d {
namespace {

class Events : public testing::Test {
protected:
    // The center outlives the fixture and its callbacks capture this, so they must go while the
    // members still exist.
    ~Events() override { center.removeAllListeners(); }

    VTEventCenter::Callback note(char letter) {
        return [this, letter](VTEvent*) { heard += letter; };
    }

    /// The letters that a post makes its listeners note.
    std::string post(std::string_view name) {
        center.postEvent(name);
        // Empties the record too, so each comparison covers one post.
        return std::exchange(heard, {});
    }

    VTEventCenter& center = *VTEventCenter::sharedInstance();
    Object first, second;
    std::string heard;
};

TEST_F(Events, ListenersHearInOrderUntilRemoved) {
    center.addListener("coins", &first, note('a'));
    center.addListener("coins", &second, note('b'));
    center.addListener("coins", &first, note('c'));
    center.addListener("lives", &first, note('d'));
    // A null target registers nothing, so 'x' stays silent, and removing null leaves the others in
    // place.
    center.addListener("coins", nullptr, note('x'));
    center.removeListener(nullptr);
    EXPECT_EQ(post("coins"), "abc");

    center.removeListener("coins", &first);
    EXPECT_EQ(post("coins"), "b");
    EXPECT_EQ(post("lives"), "d");
    center.removeListener(&first);
    EXPECT_EQ(post("lives"), "");
}

TEST_F(Events, AListenerAddedDuringAPostWaitsForItsEnd) {
    center.addListener("inner", &first, note('i'));
    // The first post gives "ib": 'x' joins "inner" too late even for the nested post, because the
    // outer one still runs. 'n' was registered after 'b', hence "bn" next.
    center.addListener("outer", &first, [&](VTEvent*) {
        center.removeListener("outer", &first);
        center.addListener("outer", &first, note('n'));
        center.addListener("inner", &first, note('x'));
        center.postEvent("inner");
    });
    center.addListener("outer", &second, note('b'));
    EXPECT_EQ(post("outer"), "ib");
    EXPECT_EQ(post("outer"), "bn");
}

TEST_F(Events, AListenerRemovedDuringAPostIsSkipped) {
    center.addListener("one", &first, [&](VTEvent*) { center.removeListener(&second); });
    center.addListener("one", &second, note('x'));
    center.addListener("one", &first, note('a'));
    EXPECT_EQ(post("one"), "a");

    center.addListener("all", &first, [&](VTEvent*) { center.removeAllListeners(); });
    center.addListener("all", &second, note('x'));
    EXPECT_EQ(post("all"), "");
    EXPECT_EQ(post("one"), "");
}

TEST_F(Events, ADestroyedTargetIsNotCalledAndTakesNobodyWithIt) {
    auto tidy = makeRetained<Object>();
    auto forgetful = makeRetained<Object>();
    center.addListener("close", &first, [&](VTEvent*) {
        center.removeListener(tidy);
        // Only tidy was unregistered beforehand; the center has to notice by itself that forgetful
        // is gone. On the second post tidy is null, which removes nothing.
        tidy = forgetful = nullptr;
    });
    center.addListener("close", tidy, note('x'));
    center.addListener("close", forgetful, note('y'));
    center.addListener("close", &second, note('b'));
    EXPECT_EQ(post("close"), "b");
    EXPECT_EQ(post("close"), "b");
}

TEST_F(Events, ASubscriptionEndsWithItsHolder) {
    Subscription kept = VTEventCenter::subscribe("tick", note('a'));
    {
        Subscription local = VTEventCenter::subscribe("tick", note('b'));
        EXPECT_EQ(post("tick"), "ab");
    }
    EXPECT_EQ(post("tick"), "a");

    kept = VTEventCenter::subscribe("tick", [&] {
        // The closure ends its own registration and then still reads its captures, so it must
        // survive until it returns.
        kept.end();
        heard += 'c';
    });
    EXPECT_EQ(post("tick"), "c");
    EXPECT_EQ(post("tick"), "");
}

TEST_F(Events, DroppingACallbackMayEndOtherSubscriptions) {
    // Removing this listener destroys its closure and with it the last owner of the 'x'
    // subscription, so the center is entered again in the middle of a removal.
    center.addListener(
        "tick", &first,
        [owned = std::make_shared<Subscription>(VTEventCenter::subscribe("tick", note('x')))](VTEvent*) {});
    center.addListener("tick", &second, note('b'));
    center.removeListener(&first);
    EXPECT_EQ(post("tick"), "b");
}

TEST_F(Events, UserDataLivesAsLongAsTheEvent) {
    Retained<VTEvent> kept;
    center.addListener("CustomEvent_UpdatedCoinsCount", &first, [&](VTEvent* event) { kept = event; });
    VTEventCenter::post(kCustomEvent_UpdatedCoinsCount, &second);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getUserData(), &second);
    // One reference is the fixture's own, the other belongs to the event.
    EXPECT_EQ(second.referenceCount(), 2);
    kept = nullptr;
    EXPECT_EQ(second.referenceCount(), 1);
}

TEST_F(Events, OtherThreadsMayRegisterWhilePostsRun) {
    center.addListener("tick", &first, note('a'));
    std::atomic<bool> done = false;
    std::jthread registrar([&] {
        // These callbacks are empty because heard has no lock; only the posting thread may write
        // to it.
        for (int round = 0; round < 2000; ++round) const Subscription brief = VTEventCenter::subscribe("tick", [] {});
        center.addListener("tick", &second, note('b'));
        // Set after 'b' is registered, so the post that follows the loop must hear both.
        done = true;
    });
    while (!done) ASSERT_TRUE(post("tick").starts_with('a'));
    EXPECT_EQ(post("tick"), "ab");
}

}  // namespace
}  // namespace vantor2d
