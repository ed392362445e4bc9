/*
 * Opens the bakery's dialog and follows a payment through cash, building step, dialog page, save
 * and map. Tests of the dialog alone open it on the bare screen; those that need the building's
 * picture, fences or buttons open it over the map. Cash starts at 0 and the first step costs 10,
 * so the sum earned at the top of a test decides how far it can go: 4 pays for nothing, 15 for one
 * step and 22 for both steps of the first level. After a payment that turns the page, the dialog
 * takes no taps for a second, which a test must wait out before it pays again.
 */
#include "app/config/DataConfig.h"
#include "core/json/VTJson.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/system/Files.h"
#include "town-ui/TownBuildingAlert.h"
#include "town-ui/TownBuildingBuildItem.h"
#include "town-ui/TownBuildingNode.h"
#include "town-ui/TownUiTest.h"
#include "ui/animation/UISpineAnimation.h"
#include "ui/layout/Units.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

class TownBuildingAlertTest : public TownUiTest {
protected:
    /// The bakery's dialog, opened on the map as a tap opens it.
    TownBuildingAlert* openOnMap() {
        showMap();
        map_->showTownBuildingAlert(building(kBakery));
        player::wait(0.5);
        return player::find<TownBuildingAlert>();
    }

    /// At once, without waiting for dialogs to come and go.
    static void tapUpgrade() { player::tap(*player::find(mergeText("TownBuildingAlert.Upgrade"))); }

    static int skeletonsOf(UISpineFileID id) {
        return static_cast<int>(
            std::ranges::count_if(player::findAll<UISpineAnimation>(),
                                  [id](const UISpineAnimation* each) { return each->getFileID() == id; }));
    }

    // Matches any part of a file's path, among the sounds since the history was last cleared.
    static bool heard(const std::string& sound) {
        return std::ranges::any_of(Audio::history(),
                                   [&](const std::string& file) { return file.find(sound) != std::string::npos; });
    }
};

TEST_F(TownBuildingAlertTest, EachMaterialStandsAgainstWhatIsHeld) {
    // The amount shown stops at the price: 25 held against a price of 10 reads 10/10 with a tick,
    // while 4 reads 4/10 without one.
    const struct {
        int held;
        const char* shown;
        bool ticked;
    } cases[] = {{4, "4", false}, {25, "10", true}};
    for (const auto& [held, shown, ticked] : cases) {
        // Earning adds to what is held, so the second case earns 25 - 4 = 21.
        earn(held - cash());
        open(TownBuildingAlert::create(building(kBakery)));
        EXPECT_NE(player::find(shown), nullptr) << held;
        EXPECT_NE(player::find("/10"), nullptr);
        EXPECT_EQ(player::find("TownBuildingAlert/check.png") != nullptr, ticked) << held;
        // Takes the dialog away, or the next case would find the texts and the tick of this one.
        showBareScreen();
    }
}

TEST_F(TownBuildingAlertTest, WithTooLittleEachPressFloatsANoticeAndPaysNothing) {
    earn(4);
    TownBuildingAlert* alert = open(TownBuildingAlert::create(building(kBakery)));
    tapUpgrade();
    tapUpgrade();
    // No wait comes between the presses and the count, so the first notice is still there beside
    // the second.
    const auto notices = std::ranges::count_if(player::findAll<LabelExt>(), [](const LabelExt* label) {
        return label->getString() == mergeText("TownBuildingAlert.Info1");
    });
    EXPECT_EQ(notices, 2) << "each press adds its own";
    EXPECT_EQ(cash(), 4);
    EXPECT_EQ(building(kBakery)->getBuildingStep(), 1);
    EXPECT_TRUE(alert->isEnabled());
}

TEST_F(TownBuildingAlertTest, WithEnoughItPaysTurnsThePageAndTakesTapsASecondLaterAndTheSaveHoldsTheStep) {
    earn(15);
    TownBuildingAlert* alert = openOnMap();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getCurrentPage(), 0);
    tapUpgrade();
    // 15 held less the price of 10.
    EXPECT_EQ(cash(), 5);
    EXPECT_EQ(building(kBakery)->getBuildingStep(), 2);
    EXPECT_EQ(alert->getCurrentPage(), 1);
    EXPECT_FALSE(alert->isEnabled());
    // The two waits add up to 1.05 s and so close in on the second from both sides.
    player::wait(0.9);
    EXPECT_FALSE(alert->isEnabled());
    player::wait(0.15);
    EXPECT_TRUE(alert->isEnabled());
    EXPECT_NE(player::find(mergeText("TownBuildingAlert.Info4")), nullptr) << "the step just paid";

    // The kill comes now: the main file and, once it is gone, the backup both hold the step.
    EXPECT_EQ(TownData::create()->getBuildingData(kBakery)->getBuildingStep(), 2);
    Files::remove(dataFolder_.path("Data/towndata.bin"));
    EXPECT_EQ(TownData::create()->getBuildingData(kBakery)->getBuildingStep(), 2);
}

TEST_F(TownBuildingAlertTest, TheLastStepOfALevelClosesTheDialogAndTheNewPictureFadesInUnderTheFences) {
    earn(22);
    TownBuildingAlert* alert = openOnMap();
    ASSERT_NE(alert, nullptr);
    tapUpgrade();
    // The dialog ignores taps for a second after the first payment, so an earlier tap would pay
    // nothing.
    player::wait(1.1);
    // Leaves only the sounds of the level change for the checks below.
    Audio::clearHistory();
    tapUpgrade();
    // Read straight after the tap, while the dialog still exists.
    EXPECT_TRUE(alert->isDidDismiss() && alert->isMajorUpgrade()) << "closed at once";
    EXPECT_EQ(building(kBakery)->getBuildingLevel(), 2);
    EXPECT_EQ(skeletonsOf(UISpineFileID::UpgradeBuildingFence), 2);
    EXPECT_EQ(skeletonsOf(UISpineFileID::UpgradeBuildingCloud), 1);

    TownBuildingNode* node = map_->getBuildingNode(kBakery);
    TownBuildingBuildItem* button = map_->getBuildingBuildItem(kBakery);
    // From here the waits add up from the tap: the picture is unseen at 1.65 s and showing at 1.85
    // s, the sound comes between 2.45 and 2.55 s, and the button is off at 4.45 s and on at 4.85
    // s.
    player::wait(1.65);
    EXPECT_EQ(node->getOpacity(), 0);
    player::wait(0.2);
    EXPECT_GT(node->getOpacity(), 0);
    player::wait(0.6);
    EXPECT_FALSE(heard("building_upgrade"));
    player::wait(0.1);
    EXPECT_TRUE(heard("building_upgrade"));
    player::wait(1.9);
    EXPECT_FALSE(button->isEnabled());
    player::wait(0.4);
    EXPECT_TRUE(button->isEnabled()) << "the buttons are back at 4.5 s";
    EXPECT_EQ(skeletonsOf(UISpineFileID::UpgradeBuildingFence) + skeletonsOf(UISpineFileID::UpgradeBuildingCloud), 0);
}

TEST_F(TownBuildingAlertTest, AFootprintThatTheFenceTableLacksRaisesNoFencesAndTheCloudStillGoes) {
    constexpr char kUnknownFootprint[] =
        R"({"1": {"1": {"Pos": "1800,3080", "BuildPos": "0,200", "Upgrade": "1|0,-260"}}})";
    DataConfig::shareInstance()->parseTownBuildingResCfg(VTJson::parseJson(kUnknownFootprint)->dictionaryValue());
    earn(22);
    openOnMap();
    tapUpgrade();
    player::wait(1.1);
    tapUpgrade();
    EXPECT_EQ(skeletonsOf(UISpineFileID::UpgradeBuildingFence), 0);
    EXPECT_EQ(skeletonsOf(UISpineFileID::UpgradeBuildingCloud), 1);
    // Just past the 4.5 s after which a level change is over.
    player::wait(4.6);
    EXPECT_EQ(skeletonsOf(UISpineFileID::UpgradeBuildingCloud), 0);
}

TEST_F(TownBuildingAlertTest, ATapBesideTheBubbleClosesItAndADragThatEndsOnItDoesNot) {
    // Weak: a dialog that has gone is freed.
    const Weak<TownBuildingAlert> alert = openOnMap();
    const Rect box = alert->getBackgroundNode()->getWorldBox();
    // World y grows upwards, so this is 60 points below the bubble.
    const Vec2 beside{box.center().x, box.bottom() - 60};
    player::drag(beside, box.center(), 0.2);
    player::wait(0.5);
    EXPECT_FALSE(alert->isDidDismiss());
    // The reverse of the first drag. Together they show that a touch closes the dialog only if it
    // both lands and lifts outside the bubble.
    player::drag(box.center(), beside, 0.2);
    player::wait(0.5);
    EXPECT_FALSE(alert->isDidDismiss());
    player::tap(beside);
    player::wait(0.5);
    // The weak pointer is null once the dialog is freed, so it is tested before it is followed.
    EXPECT_TRUE(!alert || alert->isDidDismiss());
    EXPECT_TRUE(map_->getBuildingBuildItem(kBakery)->isVisible());
}

TEST_F(TownBuildingAlertTest, AFinishedBuildingShowsOnlyItsNote) {
    // Data made by hand at the top level spares the test from paying for each upgrade, and leaves
    // the player's own bakery as it was.
    Retained<TownBuildingData> finished = TownBuildingData::create(kBakery, building(kBakery)->getMaxLevel(), 1);
    TownBuildingAlert* alert = open(TownBuildingAlert::create(finished));
    EXPECT_NE(player::find(mergeText("TownBuildingAlert.Info3")), nullptr);
    EXPECT_EQ(player::find(mergeText("TownBuildingAlert.Upgrade")), nullptr);
    EXPECT_NEAR(alert->height(), units(1200), 1);
}

TEST_F(TownBuildingAlertTest, LevelChangeLooks) {
    earn(22);
    openOnMap();
    tapUpgrade();
    player::wait(1.1);
    tapUpgrade();
    player::wait(1);
    // At 1 s the new picture is still unseen; by 2 s it has begun to fade in.
    shoot("town-level-change-1s");
    player::wait(1);
    shoot("town-level-change-2s");
}

TEST_F(TownBuildingAlertTest, Looks) {
    // Less than the price of 10, so the pictures show the material without its tick.
    earn(4);
    shootAtEveryShape("town-building", [this] { openOnMap(); });
}

}  // namespace
}  // namespace plumvale
