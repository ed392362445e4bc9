/*
 * Plays the pinata party's dialog with simulated taps and compares what it shows and pays with the
 * party data behind it. A test first hands its own table of pinatas to startParty, which replaces
 * the configured rows and activates the party. It then sets bats, boost and progress directly on
 * the data, and only afterwards opens the dialog. openParty keeps that dialog in dialog_, which
 * smash and hitsLeft read, so neither works before it.
 */
#include "merge-ui/pinata/PinataPartyAlert.h"

#include "MergeDialogTest.h"
#include "app/config/DataConfig.h"
#include "core/json/VTJson.h"
#include "merge-ui/pinata/PinataPartyBatPanel.h"
#include "merge-ui/pinata/PinataPartyHelpAlert.h"
#include "merge-ui/pinata/PinataStateMenuItem.h"
#include "merge/MergeData.h"
#include "merge/economy/MergeEnergyData.h"
#include "merge/pinata/PinataPartyData.h"
#include "support/Reading.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/layout/Units.h"
#include "ui/rewards/ClaimRewardsLayer.h"
#include "ui/tips/TipNode.h"
#include "ui/widgets/ProgressNode.h"

namespace plumvale {
namespace {

/// A party with the pinatas that the test lays out, as "target:rewards" from the first: {"10:401_15", "20:1_50"}.
class PinataPartyTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        reachTownLevel(9);
    }

    static PinataPartyData* party() { return DataManager::currentMergeData()->getPinataPartyData(); }
    static int energy() { return DataManager::currentMergeData()->getEnergyData()->getNumReal(); }

    // The map's keys become the step numbers, so a test can leave a gap on purpose, as with steps
    // 1 and 3. {1, "10:401_15"} turns into a row with Step 1, Count 10 and Rewards "401_15". A
    // failed assertion in here ends only this helper; the calling test runs on.
    static void startParty(std::map<int, std::string> pinatas) {
        std::string rows;
        for (const auto& [step, pinata] : pinatas) {
            // The text needs its colon: without one, npos + 1 wraps to 0 and the whole text would
            // land in both Count and Rewards.
            const std::size_t colon = pinata.find(':');
            rows += (rows.empty() ? "{" : ",{") + util::Format(R"("Step": {0}, "Count": {1}, "Rewards": "{2}"})", step,
                                                               pinata.substr(0, colon), pinata.substr(colon + 1));
        }
        VTDictionary* cfg = VTJson::parseJson("{\"rows\": [" + rows + "]}")->dictionaryValue();
        DataConfig::shareInstance()->parsePinataPartyCfg(cfg->get<VTArray>("rows"));
        party()->checkActive();
        ASSERT_TRUE(party()->isActive());
    }
    /// Spends bats outside the dialog until so many are left, on a pinata that they cannot break.
    static void keepBats(int bats) {
        // At boost 1 the count falls in single steps and stops exactly at the wanted number. The
        // boost stays at 1 afterwards, so a test sets its own boost after this call. Bats are only
        // ever spent here: asking for more than are held changes nothing.
        party()->setSmashBoost(1);
        while (party()->getBatCount() > bats) party()->smashPinata();
    }

    PinataPartyAlert* openParty() {
        dialog_ = open(PinataPartyAlert::create());
        player::wait(0.5);
        return dialog_;
    }
    void smash() {
        player::tap(*dialog_->getSmashMenuItem());
        // Kept short, because hitSkin can find the hit effect only while it is on the stage.
        player::wait(0.05);
    }
    /// The skin of the hit effect that plays.
    std::string hitSkin() const {
        // Spines are told apart by their file, as the dialog may show others at the same time.
        // "none" makes a missing effect readable in a failed comparison.
        for (UISpineAnimation* spine : player::findAll<UISpineAnimation>()) {
            if (spine->getFileID() == UISpineFileID::SmashPinata) return spine->getSkin();
        }
        return "none";
    }
    std::string hitsLeft() const {
        for (ProgressNode* progress : player::findAll<ProgressNode>()) {
            // The strip has a progress bar of its own, whose parent is the scroll layer's first
            // child. The bar with any other parent is the one that counts the hits on the current
            // pinata.
            if (progress->getParent() != dialog_->getScrollLayer()->getChildren().front()) return textOf(progress);
        }
        return {};
    }

    // Held beyond the dialog's closing, so that a test can still ask it whether it was dismissed.
    Retained<PinataPartyAlert> dialog_;
};

TEST_F(PinataPartyTest, TooFewBatsSpendNothingAndSaySo) {
    startParty({{1, "5000:401_15"}});
    struct Case {
        int bats;
        int boost;
        const char* tip;
    };
    // The first case has bats, but fewer than the boost asks for; the second has none, and each
    // has its own tip. The counts must fall from case to case, since keepBats cannot add any.
    for (const Case c : {Case{3, 5, "PinataParty.tip_1"}, Case{0, 1, "PinataParty.tip_2"}}) {
        keepBats(c.bats);
        party()->setSmashBoost(c.boost);
        openParty();
        smash();
        EXPECT_NE(player::find(gameText(c.tip)), nullptr) << c.tip;
        EXPECT_EQ(party()->getBatCount(), c.bats);
        dialog_->dismiss(false);
        player::wait(1.5);
    }
}

// From 12 bats a smash at boost 10 leaves 2, too few for another at 10, so the boost drops to 1.
// The panel's text gives the boost first and then the bats: "x1 2".
TEST_F(PinataPartyTest, ABoostThatTheBatsNoLongerPayForFallsAndThePanelShowsIt) {
    startParty({{1, "5000:401_15"}});
    keepBats(12);
    party()->setSmashBoost(10);
    openParty();
    smash();
    EXPECT_EQ(party()->getBatCount(), 2);
    EXPECT_EQ(party()->getSmashBoost(), 1);
    EXPECT_TRUE(dialog_->getBatPanel()->getBoostItem()->isVisible());
    EXPECT_EQ(textOf(dialog_->getBatPanel()), "x1 2");

    party()->addBatCount(5);
    // Two taps lead from boost 1 back to 10, although only 2 + 5 = 7 bats are held. The boost may
    // thus be chosen beyond the bats, and the panel then shows its other button.
    player::tap(*dialog_->getBatPanel()->getBoostItem());
    player::tap(*dialog_->getBatPanel()->getBoostItem());
    EXPECT_EQ(party()->getSmashBoost(), 10);
    EXPECT_TRUE(dialog_->getBatPanel()->getShortBoostItem()->isVisible()) << "7 bats, boost 10";
}

// One smash at boost 10 meets the target of 10. The 15 energy are credited at the break itself, so
// claiming the shown rewards must add nothing, and the dialog stays disabled until they are
// claimed.
TEST_F(PinataPartyTest, ABreakPaysOnceWithTheSkinOfThePinataThatWasHitAndTheNextHangsUp) {
    startParty({{1, "10:401_15"}, {2, "500:1_50"}});
    party()->setSmashBoost(10);
    const int before = energy();
    openParty();
    smash();
    EXPECT_EQ(hitSkin(), "Party_1") << "the first pinata's, though the party has moved on";
    EXPECT_EQ(party()->getIndex(), 2);
    EXPECT_EQ(energy(), before + 15);
    EXPECT_FALSE(dialog_->isEnabled());

    claimShownRewards();
    EXPECT_EQ(energy(), before + 15);
    EXPECT_TRUE(dialog_->isEnabled());
    EXPECT_TRUE(dialog_->getStripItems()[0]->isMarked());
    EXPECT_FALSE(dialog_->getStripItems()[1]->isMarked());
    EXPECT_NE(dialog_->getPinataAnimation(), nullptr);
    EXPECT_NEAR(dialog_->getStripFraction(), 1, 0.001f);

    // Loading the saved party again must neither repeat the payment nor step back to the broken
    // pinata.
    relaunch();
    EXPECT_EQ(energy(), before + 15);
    EXPECT_EQ(party()->getIndex(), 2);
}

TEST_F(PinataPartyTest, BreakingTheLastClosesTheDialogAndThenASmashSpendsNothing) {
    startParty({{1, "10:401_15"}, {2, "10:1_50"}});
    party()->setSmashBoost(10);
    // Two smashes at boost 10 need 20 bats, so the starting stock is topped up.
    party()->addBatCount(10);
    openParty();
    smash();
    claimShownRewards();
    smash();
    EXPECT_EQ(hitSkin(), "Party_6") << "the last pinata's art, not that of one past the table";
    claimShownRewards();
    EXPECT_TRUE(dialog_->isDidDismiss());
    ASSERT_TRUE(party()->isClaimAllRewards());

    player::wait(1);
    // With every pinata claimed the dialog can still be opened, but a tap on its button must leave
    // both the bats and the dialog's enabled state alone.
    const int bats = party()->getBatCount();
    openParty();
    smash();
    EXPECT_EQ(party()->getBatCount(), bats);
    EXPECT_TRUE(dialog_->isEnabled());
}

// Steps 1 and 3 leave a hole: after the first claim the index is 2, for which there is no row. The
// smash then has neither a target nor rewards to work with.
TEST_F(PinataPartyTest, APinataMissingFromTheSavedPartyPaysNothingAndThePartyGoesOn) {
    startParty({{1, "10:401_15"}, {3, "10:1_50"}});
    party()->setSmashBoost(10);
    openParty();
    smash();
    claimShownRewards();
    ASSERT_EQ(party()->getPinataPartyCfg(party()->getIndex()), nullptr);
    smash();
    player::wait(1);
    // Either outcome is accepted, open and usable or closed; a dialog that stays up but takes no
    // taps is the failure.
    EXPECT_TRUE(dialog_->isEnabled() || dialog_->isDidDismiss()) << "never left disabled";
    EXPECT_EQ(player::find<ClaimRewardsLayer>(), nullptr);
}

TEST_F(PinataPartyTest, HitsCarriedPastTheTargetOpenAsNoneLeftAndOnePinataKeepsTheStripInRange) {
    startParty({{1, "10:401_15"}});
    party()->addBatCount(5);
    party()->setSmashBoost(10);
    // Nothing is claimed between the two smashes, so both count towards the first pinata: 10 + 10
    // = 20 hits on a target of 10. A plain difference would read -10.
    party()->smashPinata();
    party()->smashPinata();
    ASSERT_GE(party()->getSmashCount(), 20);
    openParty();
    EXPECT_EQ(hitsLeft(), "0/10") << "at least twenty hits on a pinata of ten";
    const float fraction = dialog_->getStripFraction();
    // These two checks also fail on a NaN, since any ordered comparison with one is false.
    EXPECT_GE(fraction, 0);
    EXPECT_LE(fraction, 1);
}

TEST_F(PinataPartyTest, ASecondTapOnAPinataHidesItsRewardsAndAnotherReplacesThem) {
    startParty({{1, "10:401_15"}, {2, "20:1_50"}, {3, "30:1_60"}});
    openParty();
    const auto& items = dialog_->getStripItems();
    player::tap(*items[0]);
    ASSERT_NE(dialog_->getRewardTip(), nullptr);
    // The tip's tag is the pinata's step, one more than its place in the strip: item 0 has tag 1.
    EXPECT_EQ(dialog_->getRewardTip()->getTag(), 1);
    player::tap(*items[1]);
    ASSERT_NE(dialog_->getRewardTip(), nullptr);
    EXPECT_EQ(dialog_->getRewardTip()->getTag(), 2);
    player::tap(*items[1]);
    EXPECT_EQ(dialog_->getRewardTip(), nullptr);
}

TEST_F(PinataPartyTest, TheStripOpensScrolledToTheCurrentPinata) {
    startParty({{1, "1:1_1"},
                {2, "1:1_1"},
                {3, "1:1_1"},
                {4, "1:1_1"},
                {5, "1:1_1"},
                {6, "1:1_1"},
                {7, "1:1_1"},
                {8, "1:1_1"}});
    struct Case {
        int pinata;
        float offset;
    };
    // The strip moves by 250 units for each pinata after the third and stops at its end: the
    // fourth gives -250, the sixth -750, and the eighth would need -1250 but is held at -750.
    for (const Case c : {Case{1, 0}, Case{3, 0}, Case{4, -250}, Case{6, -750}, Case{8, -750}}) {
        // A target of 1 breaks at the first hit, and the claim, not the smash, moves the index on.
        // The index never goes back, so the cases must be in rising order.
        while (party()->getIndex() < c.pinata) {
            party()->smashPinata();
            party()->didClaimReward();
        }
        openParty();
        EXPECT_NEAR(inUnits(dialog_->getScrollLayer()->getContentOffset().x), c.offset, 1) << c.pinata;
        dialog_->dismiss(false);
        player::wait(1);
    }
}

TEST_F(PinataPartyTest, TheHelpButtonExplainsTheParty) {
    startParty({{1, "10:401_15"}});
    openParty();
    // Brings up a reward tip first, so that the check below can show that the help button removes
    // it.
    player::tap(*dialog_->getStripItems()[0]);
    tap("PinataParty/button_help.png");
    player::wait(3);
    EXPECT_NE(player::find<PinataPartyHelpAlert>(), nullptr);
    EXPECT_EQ(dialog_->getRewardTip(), nullptr);
    EXPECT_NE(player::find(gameText("PinataPartyHelp.info_2")), nullptr);
    shoot("pinata-help");
}

TEST_F(PinataPartyTest, Looks) {
    startParty({{1, "20:401_15"},
                {2, "40:1_50|401_20"},
                {3, "70:31_1|401_25"},
                {4, "110:1_100|401_35"},
                {5, "160:21_30|401_45"},
                {6, "220:1_200|34_1|401_60"},
                {7, "300:21_60|32_1|401_80"},
                {8, "400:1_500|35_1|401_150"}});
    // openParty runs again for the pictures and leaves the dialog opened last in dialog_, which
    // the tap below uses.
    shootAtEveryShape("pinata-party", [this] { openParty(); });
    player::tap(*dialog_->getStripItems()[1]);
    player::wait(0.5);
    shoot("pinata-party-rewards");
}

}  // namespace
}  // namespace plumvale
