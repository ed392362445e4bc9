/*
 * Collects progress on missions of day one and checks the banner that a finished mission puts over
 * the hub or over a running level. Collecting the last of a target adds the banner at once, as a
 * child found by kMissionBannerTag. The banner starts from the count last seen, fills its bar,
 * ticks, and only then is the temp count raised. The waits walk through these stages, so their
 * order and lengths matter.
 */
#include "game/LevelExtras.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/missions/MissionCompletedPanel.h"
#include "liveops/missions/MissionData.h"
#include "support/HubTest.h"
#include "support/LevelSceneTest.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

/// The week of missions of the package, opened on its first day.
class MissionBannerTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        addMissionBanner();
        reachLevel(71);
        fetchServerTime();
        user()->getMissionData()->checkActive();
        // A fatal failure here keeps the test's body from running, where mission() follows the
        // group's pointer without a check.
        ASSERT_TRUE(user()->getMissionData()->isActive());
    }

    /// Of the first day, which counts from the start.
    static Mission* mission(MissionID id) { return user()->getMissionData()->getMissionGroup(1)->getMissionByID(id); }
    MissionCompletedPanel* banner() const {
        // Null both when no child bears the tag and when the child is of another type.
        return dynamic_cast<MissionCompletedPanel*>(hub_->getChildByTag(kMissionBannerTag));
    }
    static std::string shownProgress() {
        const auto* digits = player::find<VTLabelSpriteFrame>();
        return digits ? digits->getString() : std::string{};
    }
};

TEST_F(MissionBannerTest, FillsFromWhatWasSeenTicksAndGoes) {
    showHub();
    Mission* levels = mission(MissionID::LevelsWon);
    ASSERT_EQ(levels->getTarget(), 3);
    levels->collect(1);
    // Marks the first win as seen, so that the banner starts at 1 and not at 0.
    levels->updateTempCount();

    levels->collect(2);
    ASSERT_NE(banner(), nullptr);
    EXPECT_EQ(banner()->getMission(), levels);
    // The mission already holds 1 + 2 = 3, but the text still starts from the seen count.
    EXPECT_EQ(shownProgress(), "1/3");
    // The slide, and then two thirds of the bar in 0.4 s.
    player::wait(0.35 + 0.2);
    EXPECT_EQ(levels->getTempCount(), 1) << "not yet seen complete";
    player::wait(0.4);
    EXPECT_TRUE(player::find("MissionAlert/mark_completed.png"));
    EXPECT_EQ(levels->getTempCount(), 3);
    shoot("mission-banner-hub");
    player::wait(1.4 + 0.4);
    EXPECT_EQ(banner(), nullptr);
}

TEST_F(MissionBannerTest, OneBannerAtATime) {
    showHub();
    mission(MissionID::LevelsWon)->collect(3);
    Mission* stars = mission(MissionID::Stars);
    stars->collect(stars->getTarget());
    ASSERT_NE(banner(), nullptr);
    // The second mission finishes while the first one's banner is up, and neither replaces it nor
    // adds another.
    EXPECT_EQ(banner()->getMission(), mission(MissionID::LevelsWon));
    EXPECT_EQ(player::findAll<MissionCompletedPanel>().size(), 1u);

    // A banner that goes before its tick leaves the count unseen.
    hub_->removeChildByTag(kMissionBannerTag);
    EXPECT_EQ(stars->getTempCount(), 0);
}

TEST_F(MissionBannerTest, Looks) {
    Mission* stars = mission(MissionID::Stars);
    // One short of its target the mission is not done, so the banner comes from the direct call
    // below.
    stars->collect(stars->getTarget() - 1);
    stars->updateTempCount();
    shootAtEveryShape("mission-banner", [this, stars] {
        showMissionBanner(screen_, stars, 1);
        player::wait(0.4);
    });
}

/// The same week, over a level that takes long to win.
class MissionBannerInLevelTest : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        addMissionBanner();
        reachLevel(71);
        fetchServerTime();
        user()->getMissionData()->checkActive();
    }
};

TEST_F(MissionBannerInLevelTest, AMissionDoneInALevelShowsItsBannerThere) {
    play(R"({"2": 20, "6": {"1": 99}})");
    Mission* stars = user()->getMissionData()->getMissionGroup(1)->getMissionByID(MissionID::Stars);
    stars->collect(stars->getTarget());
    auto* banner = dynamic_cast<MissionCompletedPanel*>(scene().getChildByTag(kMissionBannerTag));
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->getScale(), 1) << "on a tall window";
    player::wait(0.8);
    shoot("level-mission-banner");
    // Together 3.3 s since the banner came; the hub's had gone after 0.55 + 0.4 + 1.8 = 2.75 s.
    player::wait(2.5);
    EXPECT_EQ(scene().getChildByTag(kMissionBannerTag), nullptr);
}

}  // namespace
}  // namespace plumvale
