/*
 * Plays the notices that come up around a level and checks when each one can be sent away.
 * `announce` shows a notice and counts the runs of its dismissal callback, and the timing tests
 * read that count after fixed waits, so the waits add up to a timeline.
 */
#include "game/dialogs/LevelDialogTest.h"
#include "game/dialogs/notices/LevelCompletedAlert.h"
#include "game/dialogs/notices/LevelGoalsAlert.h"
#include "game/dialogs/notices/UnlockBoosterAlert.h"
#include "game/dialogs/notices/UpdateReminderAlert.h"
#include "game/hud/GoalNode.h"

namespace plumvale {
namespace {

class NoticesTest : public LevelDialogTest {
protected:
    void announce(AlertBoard* notice) {
        // The count starts again with each notice, so one test can show two in a row.
        dismissals_ = 0;
        notice->didDismissCallback = [this] { ++dismissals_; };
        notice->showInNode(screen_);
    }

    int dismissals_ = 0;
};

TEST_F(NoticesTest, TheGoalsLeaveByThemselvesOrAtATouchOnceTheyHaveArrived) {
    announce(LevelGoalsAlert::createWithLevel(makeLevel(5)));
    // This touch comes before the goals have arrived and must not count: they are still up after
    // 1.5 seconds and leave by themselves within the next one.
    player::tap(View::center());
    player::wait(1.5);
    EXPECT_EQ(dismissals_, 0);
    player::wait(1);
    EXPECT_EQ(dismissals_, 1);

    announce(LevelGoalsAlert::createWithLevel(makeLevel(5)));
    player::wait(0.6);
    player::tap(View::center());
    // The second touch must not run the callback again.
    player::tap(View::center());
    player::wait(0.5);
    EXPECT_EQ(dismissals_, 1);
}

TEST_F(NoticesTest, NothingShortensTheCompletedBanner) {
    auto* banner = LevelCompletedAlert::create(LevelDifficulty::Hard);
    announce(banner);
    player::wait(1.5);
    // Neither this call nor the back key may cut the banner short: the count is still 0 after 1.5
    // + 0.7 seconds of waiting.
    banner->dismiss(AlertBoard::Animation::Scale);
    player::pressBack();
    player::wait(0.7);
    EXPECT_EQ(dismissals_, 0);
    player::wait(0.5);
    EXPECT_EQ(dismissals_, 1);
    EXPECT_FALSE(screen_->hasAlert());
}

TEST_F(NoticesTest, AFinishedGoalCanOpenAgain) {
    auto* goal = show(GoalNode::createWithType(GoalType::Carpet, 2));
    goal->collect(2, false);
    EXPECT_TRUE(sees("Goals/check.png"));
    // A negative amount takes progress back: 2 wanted, 2 collected, then -3 leaves 2 - 2 + 3 = 3
    // to go.
    goal->collect(-3, true);
    EXPECT_TRUE(sees("3"));
    EXPECT_FALSE(sees("Goals/check.png"));
}

TEST_F(NoticesTest, Looks) {
    shootAtEveryShape("goals", [this] { open(LevelGoalsAlert::createWithLevel(makeLevel(5))); });
    shootAtEveryShape("completed", [this] { open(LevelCompletedAlert::create(LevelDifficulty::Normal)); });
    shootAtEveryShape("unlock-booster", [this] { open(UnlockBoosterAlert::createWithType(BoosterType::Swap)); });
    shootAtEveryShape("update", [this] { open(UpdateReminderAlert::create()); });
}

}  // namespace
}  // namespace plumvale
