/*
 * Checks the challenge's button on the hub through its life: absent, then a preview, then live
 * until its edition runs out. Each test sets the player's level first and then builds the hub with
 * showLevelMap, whose chain holds just the challenge's check.
 */
#include "app/TextTables.h"
#include "core/text/Format.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/EntryTest.h"
#include "liveops-ui/EventPosterAlert.h"
#include "liveops-ui/LiveOpsEntries.h"
#include "liveops-ui/challenge/ChallengeMenuItem.h"
#include "liveops/modes/ChallengeLevelsData.h"

namespace plumvale {
namespace {

class ChallengeEntryTest : public EntryTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        HubEntry::add(makeChallengeLevelsEntry);
        java_->configure(R"({"adverts": {"available": false}})");
    }

    // Null when the slot is empty or holds some other kind of button, which is how the tests see
    // that the challenge isn't offered.
    ChallengeMenuItem* button() const {
        return dynamic_cast<ChallengeMenuItem*>(hub_->getMenuItem(HubButtonSlot::Challenge));
    }
    void showLevelMap() {
        showHub(LayerType::LevelScene, [](TestHub& hub) { hub.order = {PopupCheck::ChellengeLevels}; });
    }
};

TEST_F(ChallengeEntryTest, BeforeItUnlocksTheButtonIsAPreviewThatOpensTheLockedPoster) {
    // One level short of the preview there is no button at all; ten levels past it there is one,
    // still locked.
    reachLevel(kChallengeLevelsPreviewLevel - 1);
    showLevelMap();
    EXPECT_EQ(button(), nullptr);

    reachLevel(kChallengeLevelsPreviewLevel + 10);
    showLevelMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->isPreview());
    EXPECT_TRUE(chainFinished()) << "nothing to announce yet";
    expectLockedPoster(*button(), util::Format(gameText("ChallengeLevels.info_5"), kChallengeLevelsUnlockLevel));
}

TEST_F(ChallengeEntryTest, AnEditionIsAnnouncedOnceAndItsButtonGoesWithItsClock) {
    reachLevel(kChallengeLevelsUnlockLevel + 1);
    showLevelMap();
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->isPreview());
    ASSERT_TRUE(dynamic_cast<EventPosterAlert*>(waitForAlert()));
    closeAlert();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));

    // A newly built hub for the same user: the announcement has to be remembered with the edition,
    // not with the screen.
    showLevelMap();
    EXPECT_TRUE(player::waitUntil([this] { return chainFinished(); }, 5));
    EXPECT_FALSE(hub_->hasAlert()) << "once an edition";

    expectButtonGoesWithClock(*button());
}

}  // namespace
}  // namespace plumvale
