/*
 * Checks the prize wheel from its arithmetic up to the dialog that offers a spin for a video. The
 * motion and the draw are tested by themselves, then a wheel is stepped frame by frame, and last
 * the dialog runs against scripted adverts. There a finished video turns the wheel, a claim pays
 * the prize, a cool-down follows, and the fifth video of a round adds a jackpot, up to ten videos
 * a day. Several tests compare the save with the rewards that the dialog sent flying; openWheel()
 * starts that record, so it comes before watchAndSpin() and claim().
 */
#include <map>

#include "app/user/AdData.h"
#include "app/user/VideoAdData.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/wheel/LuckyWheel.h"
#include "liveops-ui/wheel/SpinMenuItem.h"
#include "liveops-ui/wheel/VideoSpinAlert.h"
#include "platform/ads/AdManager.h"
#include "support/UiTest.h"
#include "ui/Kit.h"
#include "ui/text/LabelExt.h"
#include "ui/tips/TipNode.h"

namespace plumvale {
namespace {

// Moves the angle up by a hundredth of a degree before it is settled and back afterwards, so that
// a wheel resting a hair under a whole turn, such as 359.995, compares close to 0 and not a turn
// away from it.
float settledAngle(float degrees) {
    return WheelSpin::settled(degrees + 0.01f) - 0.01f;
}

TEST(WheelSpin, TurnsSevenWholeTurnsPastTheNextOneToItsSegment) {
    struct Case {
        float from;
        int segment;
        float distance;
    };
    // The distance is what is left to the next whole turn, plus 7 · 360 = 2520, less 45 for each
    // segment. From 359 to segment 1 that is 1 + 2520 - 45 = 2476. From 0 nothing is left to the
    // next turn, so segment 7 gives 2520 - 315 = 2205, the shortest case.
    for (const Case& c : {Case{0, 0, 2520}, Case{0, 7, 2205}, Case{45, 0, 2835}, Case{359, 1, 2476}}) {
        const WheelSpin spin = WheelSpin::toSegment(c.from, c.segment);
        EXPECT_NEAR(spin.distance(), c.distance, 1e-3) << c.from << " to " << c.segment;
        EXPECT_NEAR(spin.angleAt(spin.duration()), c.distance, 1e-2);
        // The bounds follow from the speeds in the next test: 0.65 s of speed-up over 169 degrees,
        // 520 / 150 = 3.47 s of slow-down over about 901, and the rest at 520 a second. So 2205
        // degrees take about 6.3 s and 2835 about 7.5 s.
        EXPECT_GT(spin.duration(), 6.2f);
        EXPECT_LT(spin.duration(), 7.7f);
    }
}

TEST(WheelSpin, FollowsTheAreaUnderItsSpeedAcrossEachBorder) {
    const WheelSpin spin = WheelSpin::toSegment(0, 0);
    // A frame from 0.6 s to 0.7 s crosses the end of the speed-up: 400·0.6² up to 169, then 520 a second.
    EXPECT_NEAR(spin.angleAt(0.7f) - spin.angleAt(0.6f), 169 - 144 + 520 * 0.05f, 1e-3);
    // The slow-down loses 150 degrees a second of speed, from 520 down to rest.
    const float end = spin.duration();
    // Over its last second the speed falls evenly from 150 to 0, a mean of 75.
    EXPECT_NEAR(spin.angleAt(end) - spin.angleAt(end - 1), 75, 1e-2);
    // Past its end the angle holds at the full distance, so a late frame cannot carry the wheel
    // beyond its segment.
    EXPECT_FLOAT_EQ(spin.angleAt(end + 5), spin.distance());
}

TEST(WheelDraw, TakesOnlyWhatThePredicateAccepts) {
    std::map<int, int> drawn;
    // Of the eight segments 0, 3 and 6 are accepted, so 3000 draws give about 1000 each. The
    // spread of such a count is about 26, which leaves the tolerance of 150 wide enough for
    // chance.
    for (int i = 0; i < 3000; ++i) ++drawn[drawWheelSegment([](int segment) { return segment % 3 == 0; })];
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [segment, times] : drawn) {
        EXPECT_EQ(segment % 3, 0);
        EXPECT_NEAR(times, 1000, 150) << "segment " << segment;
    }
    // With no segment to accept, the draw has to come back with -1 and not go on looking.
    EXPECT_EQ(drawWheelSegment([](int) { return false; }), -1);
}

class LuckyWheelTest : public UiTest {};

TEST_F(LuckyWheelTest, StopsOnTheDrawnSegmentAtEveryFrameRate) {
    for (const float frame : {1 / 24.f, 1 / 30.f, 1 / 60.f, 1 / 144.f, 0.1f}) {
        LuckyWheel* wheel = show(LuckyWheel::create("Alert/VideoSpinAlert/VideoSpinBg.webp"));
        ASSERT_NE(wheel, nullptr);
        // Starts off any segment's resting angle. The second and third spins then start from where
        // the one before them stopped.
        wheel->setRotation(100);
        for (const int segment : {3, 0, 7}) {
            int stoppedOn = -1;
            // The predicate accepts a single segment, which fixes the outcome of the draw.
            ASSERT_TRUE(wheel->spin([segment](int drawn) { return drawn == segment; },
                                    [&stoppedOn](int drawn) { stoppedOn = drawn; }));
            // Worked out after spin() but before the first update(), while the rotation is still
            // the one that the spin starts from.
            const WheelSpin spin = WheelSpin::toSegment(wheel->getRotation(), segment);
            int frames = 0;
            // The cap ends the loop if the stop is never reported; a spin of under 8 s needs fewer
            // than 1200 frames even at 144 a second.
            while (stoppedOn < 0 && frames < 10'000) {
                wheel->update(frame);
                ++frames;
            }
            EXPECT_EQ(stoppedOn, segment);
            EXPECT_FALSE(wheel->isSpinning());
            EXPECT_NEAR(settledAngle(wheel->getRotation()), settledAngle(360 - 45.f * segment), 0.05f)
                << "at " << 1 / frame << " frames a second";
            // The stop is seen on the frame after the one that reaches the end.
            EXPECT_EQ(frames, static_cast<int>(std::ceil(spin.duration() / frame - 1e-4f)) + 1);
        }
    }
}

TEST_F(LuckyWheelTest, TheVideoWheelLeavesOutLivesWhileTheyAreUnlimitedAndLockedBoosters) {
    user()->addReward(Reward::create(RewardType::UnlimitedLives, 60), false);
    ASSERT_TRUE(user()->isBoosterLocked(BoosterType::StripesAndBomb));
    ASSERT_TRUE(user()->isBoosterLocked(BoosterType::DoubleButterfly));
    const auto accepted = [] {
        std::vector<int> segments;
        for (int segment = 0; segment < kWheelSegmentCount; ++segment) {
            if (VideoSpinAlert::acceptsSegment(segment)) segments.push_back(segment);
        }
        return segments;
    };
    // Level 60 below brings in 2, 4 and 6, which were out for their locked boosters; 1 and 7 stay
    // out in both lists.
    EXPECT_EQ(accepted(), (std::vector<int>{0, 3, 5}));

    reachLevel(60);
    EXPECT_EQ(accepted(), (std::vector<int>{0, 2, 3, 4, 5, 6})) << "lives stay out while they are unlimited";
}

class VideoSpinAlertTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        reachLevel(20);
        // Starts from no coins, so that the balance can be compared directly with the coins that
        // the wheel paid.
        user()->addCoins(-user()->getCoinCount(), TACoinBonus::None, false);
        java_->configure(R"({"adverts": {"available": true}})");
        // The advert is prepared after the platform is told that adverts are available, and gets a
        // second to load before a test opens the dialog.
        AdManager::prepareAdVideo();
        player::wait(1);
    }

    static SpinVideoAdData* counter() { return user()->getAdData()->getSpinVideoAdData(); }

    VideoSpinAlert* openWheel() {
        // Empties the record, so flownCoins() counts from the latest opening of the dialog.
        flown_.clear();
        alert_ = open(VideoSpinAlert::create());
        alert_->collectRewardCallback = [this](Vec2, Reward* reward) { flown_.push_back(reward); };
        return alert_;
    }
    /// Watches a video to its end and lets the wheel stop.
    void watchAndSpin() {
        java_->configure(R"({"adverts": {"videos": ["completed"]}})");
        tap(gameText("Common.Watch"));
        // A spin lasts under 7.7 s, which leaves the rest of this wait for the video before it.
        player::wait(8.5);
    }
    void claim() {
        tap(gameText("Common.Claim"));
        player::wait(1.5);
    }
    /// Four videos of a round watched, spun and claimed, each after the last one's cool-down.
    void spinTheRoundButItsLastVideo() {
        // Leaves the round at four of five with the cool-down over, so the next video is the one
        // that brings the jackpot.
        for (int video = 1; video <= 4; ++video) {
            watchAndSpin();
            claim();
            skip(300);
            player::wait(1.5);
        }
    }
    int flownCoins() const {
        int coins = 0;
        // Prizes other than coins add nothing, so the sum can be set against the coin balance.
        for (const Reward* reward : flown_) coins += reward->getType() == RewardType::Coins ? reward->getCount() : 0;
        return coins;
    }

    VideoSpinAlert* alert_ = nullptr;
    RewardList flown_;
};

TEST_F(VideoSpinAlertTest, FiveVideosFillTheBarAndPayTheJackpotAndTheTenthEndsTheDay) {
    openWheel();
    EXPECT_EQ(alert_->getInfoKey(), "VideoSpin.info_1");
    for (int video = 1; video <= 10; ++video) {
        watchAndSpin();
        ASSERT_TRUE(alert_->isRewardPending()) << "video " << video;
        claim();
        // Ten videos make two rounds: 5 gives 5, 6 gives 1 again, and 10 gives 5.
        const int inRound = (video - 1) % 5 + 1;
        EXPECT_EQ(alert_->getProgressPercentage(), VideoSpinAlert::progressPercentage(inRound)) << "video " << video;
        if (inRound == 5) {
            EXPECT_TRUE(alert_->isJackpotPending());
            player::wait(2.5);
            if (video == 5) shoot("video-spin-jackpot");
            // The second claim of this pass is for the jackpot, which has its own Claim once the
            // spin's prize is taken.
            claim();
            EXPECT_FALSE(alert_->isJackpotPending());
        }
        if (video == 1) shoot("video-spin-cool-down");
        if (video < 10) {
            // Videos are 300 s apart.
            EXPECT_EQ(alert_->getInfoKey(), "VideoSpin.info_4") << "video " << video;
            // The round's last video counts from its start.
            skip(280);
            player::wait(1);
            EXPECT_EQ(alert_->getInfoKey(), "VideoSpin.info_4");
            skip(20);
            player::wait(1.5);
            EXPECT_EQ(alert_->getInfoKey(), "VideoSpin.info_1") << "video " << video;
        }
    }
    EXPECT_EQ(alert_->getInfoKey(), "VideoSpin.info_3");
    EXPECT_EQ(alert_->getProgressPercentage(), 100) << "the day's last jackpot leaves the bar full";
    EXPECT_EQ(counter()->getWatchCount(), 10);
    // Holds because the balance began at 0 and both jackpots have been claimed, so their coins
    // have flown as well.
    EXPECT_EQ(user()->getCoinCount(), flownCoins());
    shoot("video-spin-done");

    const int coins = user()->getCoinCount();
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), coins);
    EXPECT_EQ(counter()->getWatchCount(), 10);
}

TEST_F(VideoSpinAlertTest, AClaimedSpinIsCountedInTheSameSaveAsItsPrize) {
    openWheel();
    watchAndSpin();
    shoot("video-spin-prize");
    claim();
    const int coins = user()->getCoinCount();
    relaunch();
    EXPECT_EQ(user()->getCoinCount(), coins);
    EXPECT_EQ(counter()->getWatchCount(), 1);
    // About a second and a half of the 300 has passed since the claim, so more than 290 must be
    // left after the restart.
    EXPECT_GT(counter()->getVideoAdsRemainSeconds(), 290) << "the cool-down survives a kill";
    EXPECT_EQ(counter()->getJackpotProgress(), 1);
}

TEST_F(VideoSpinAlertTest, TheFifthSpinsPrizeIsPaidAndSavedWithTheJackpotThatItBrings) {
    openWheel();
    spinTheRoundButItsLastVideo();
    const int coinsAfterFour = user()->getCoinCount();
    const int flownAfterFour = flownCoins();
    watchAndSpin();
    claim();
    ASSERT_TRUE(alert_->isJackpotPending());
    // The jackpot is still to be claimed, so its coins have not flown yet. They are added below
    // from the jackpot's own list, since the balance must already hold them.
    int coins = coinsAfterFour + flownCoins() - flownAfterFour;
    for (const Reward* reward : counter()->getJackpotRewards())
        coins += reward->getType() == RewardType::Coins ? reward->getCount() : 0;
    EXPECT_EQ(user()->getCoinCount(), coins);

    // A kill before the jackpot's own claim, which only shows it arriving, keeps both and owes nothing.
    relaunch();
    EXPECT_EQ(counter()->getWatchCount(), 5);
    // The count of the round is back at 0, although the jackpot's own claim was never tapped.
    EXPECT_EQ(counter()->getJackpotProgress(), 0);
    EXPECT_EQ(user()->getCoinCount(), coins);
}

TEST_F(VideoSpinAlertTest, AnAbandonedVideoCountsNothing) {
    openWheel();
    java_->configure(R"({"adverts": {"videos": ["skipped"]}})");
    tap(gameText("Common.Watch"));
    player::wait(8.5);
    EXPECT_FALSE(alert_->isRewardPending());
    EXPECT_FALSE(alert_->getWheel()->isSpinning());
    EXPECT_EQ(counter()->getWatchCount(), 0);
    EXPECT_TRUE(alert_->isEnabled());
    // No skip of the clock here: after an abandoned video the next one is offered without a
    // cool-down.
    player::wait(2);
    EXPECT_EQ(alert_->getInfoKey(), "VideoSpin.info_1") << "the next video is offered";
}

TEST_F(VideoSpinAlertTest, TheRoundsLastVideoUndoesItsMarkWhenAbandoned) {
    openWheel();
    spinTheRoundButItsLastVideo();
    java_->configure(R"({"adverts": {"videos": ["skipped"]}})");
    player::tap(*player::find<SpinMenuItem>());
    // Checked straight after the tap, because the mark is gone again a second later, once the
    // skipped video has reported back.
    EXPECT_TRUE(counter()->isJackpotVideoAd()) << "the round's last video counts on the day it started";
    player::wait(1);
    EXPECT_FALSE(counter()->isJackpotVideoAd());
    EXPECT_EQ(counter()->getJackpotProgress(), 4);
}

TEST_F(VideoSpinAlertTest, TheJackpotButtonTogglesItsTipWhichOpensByItselfAtTheRoundsStart) {
    openWheel();
    const auto tipShown = [] {
        const TipNode* tip = player::find<TipNode>();
        // A tip that is on its way out can still be found in the scene, so it counts as not shown.
        return tip && !tip->isHiding();
    };
    EXPECT_TRUE(tipShown());
    tap("VideoSpinAlert/icon_jackpot.png");
    EXPECT_FALSE(tipShown());
    tap("VideoSpinAlert/icon_jackpot.png");
    EXPECT_TRUE(tipShown());
    player::tap(View::center());
    player::wait(1);
    EXPECT_FALSE(tipShown()) << "a touch anywhere closes it";
}

TEST_F(VideoSpinAlertTest, TheWatchButtonsWordKeepsOffItsRoundEndInEveryLanguage) {
    // What the word leaves of the button's width, in units, past its glyphs and their outline: the round end.
    constexpr float kEndRoom = 40;
    inEveryLanguageAndWindow([this] {
        openWheel();
        player::wait(1);
        const auto* button = player::find<SpinMenuItem>();
        const auto* word = dynamic_cast<const LabelExt*>(player::find(gameText("Common.Watch")));
        ASSERT_TRUE(button && word);
        float right = 0;
        for (const Label::GlyphInk& glyph : word->glyphInks()) {
            // The ink is taken through world coordinates into the button's own, so the scale of
            // either is allowed for when its right edge is set against the button's width.
            const Rect ink = word->toWorldTransform().applyToRect(glyph.box);
            right = std::max(right, button->toLocal({ink.right(), ink.center().y}).x);
        }
        EXPECT_LE(right, button->width() - units(kEndRoom)) << word->getString();
        // Closes the dialog, so that the next language or window opens a new one laid out for it.
        alert_->dismiss(false);
        player::wait(0.5);
    });
}

TEST_F(VideoSpinAlertTest, KeepsItsButtonsOnScreenInEveryShapeAndLanguage) {
    for (const VTLanguageType language :
         {VTLanguageType::English, VTLanguageType::German, VTLanguageType::Russian, VTLanguageType::SimpleChinese,
          VTLanguageType::Japanese, VTLanguageType::Thai, VTLanguageType::Hindi}) {
        setLanguage(language);
        shootAtEveryShape("video-spin-" + std::to_string(static_cast<int>(language)), [this, language] {
            openWheel();
            player::wait(1);
            const Rect window{{0, 0}, View::size()};
            // The cast gives the list one element type, which a braced list in a range-based loop
            // needs.
            for (const Node* button :
                 {static_cast<Node*>(player::find<SpinMenuItem>()), player::find("VideoSpinAlert/button_close.png"),
                  player::find("VideoSpinAlert/icon_jackpot.png")}) {
                ASSERT_NE(button, nullptr);
                const Rect box = button->getWorldBox();
                // The box lies along the axes, so its lower left and upper right corners inside
                // the window put all of it inside.
                EXPECT_TRUE(window.contains(box.origin) && window.contains({box.right(), box.top()}))
                    << button->caption() << " in language " << static_cast<int>(language);
            }
        });
    }
}

}  // namespace
}  // namespace plumvale
