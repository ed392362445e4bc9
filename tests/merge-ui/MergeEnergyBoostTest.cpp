/*
 * Checks the energy boost dialog, whose switch steps through the boost levels, and the tutorial
 * that lifts this switch above the dialog. The tests without the tutorial compare the stored
 * level, the energy used per action and the board's button after each tap. Those with it use
 * openWithGuide, which resets the tutorial's progress and waits for its layer, and then follow the
 * switch between guide and dialog by walking up its parents.
 */
#include "merge-ui/store/MergeEnergyBoost.h"

#include "merge-ui/MergeScreens.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge/MergeData.h"
#include "merge/guide/MergeGuideManager.h"
#include "support/UiTest.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {
namespace {

class MergeEnergyBoostTest : public UiTest {
protected:
    static MergeEnergyBoostData* boost() { return DataManager::currentMergeData()->getEnergyBoostData(); }
};

TEST_F(MergeEnergyBoostTest, EachTapMovesToTheNextLevelAndTheBoardsButtonFollows) {
    // Starting from the highest level makes the first tap wrap round to Off, so three taps pass
    // through the whole cycle and end at Quadruple again.
    boost()->setEnergyBoost(EnergyBoost::Quadruple);
    // The merge board's, which the button stands on.
    const ScopedSheet boardSheet{"MergeLayer/MergeCommon/MergeCommon"};
    // The button is on screen before the dialog opens, so its changes must come from the dialog's
    // taps.
    auto* button = show(MergeEnergyBoostMenuItem::create());
    MergeEnergyBoostAlert* dialog = open(MergeEnergyBoostAlert::create());
    EXPECT_EQ(button->getNormalSpriteFrameName(), "MergeCommon/button_energy_boost_2.png");

    EventCounter announced(kCustomEvent_UpdateEnergyBoost);
    struct Step {
        EnergyBoost level;
        int consume;
    };
    int taps = 0;
    for (const Step step : {Step{EnergyBoost::Off, 1}, Step{EnergyBoost::Double, 2}, Step{EnergyBoost::Quadruple, 4}}) {
        player::tap(*dialog->getSwitchMenuItem());
        ++taps;
        EXPECT_EQ(boost()->getEnergyBoost(), step.level);
        EXPECT_EQ(boost()->getEnergyConsume(), step.consume);
        EXPECT_EQ(button->getLevel(), step.level);
        // One announcement for each tap: the count is 1 after Off, 2 after Double and 3 after
        // Quadruple.
        EXPECT_EQ(announced.count, taps);
    }
    EXPECT_EQ(button->getIconSpriteFrameName(), "MergeCommon/icon_energy_boost_2.png");

    DataManager::saveUserData();
    // Saved and started anew, so the level read next comes from the save and not from memory.
    relaunch();
    EXPECT_EQ(boost()->getEnergyBoost(), EnergyBoost::Quadruple);
}

class MergeEnergyBoostGuideTest : public MergeEnergyBoostTest {
protected:
    void SetUp() override {
        MergeEnergyBoostTest::SetUp();
        reachTownLevel(MergeConstant::kEnergyBoostUnlockLevel);
        // The guide screen is made through this registration, which the fixture has to supply
        // before a dialog opens.
        MergeScreens::add<merge_screen::Guide>(
            [](const merge_screen::Guide& guide) { return MergeGuideLayer::create(guide.data, guide.scale); });
    }

    /// The dialog once its show has ended and its tutorial runs, with the switch lifted above it.
    MergeEnergyBoostAlert* openWithGuide() {
        // Keeps a screen that is already there, as when a picture run has prepared one, and makes
        // a bare one otherwise.
        if (!screen_) showBareScreen();
        // Each look is a run of its own: the switch tapped in the last is none of this one's steps.
        MergeGuideManager::sharedInstance()->keepProgress(MergeGuideID::EnergyBoostDialog, 0, 0);
        MergeEnergyBoostAlert* dialog = MergeEnergyBoostAlert::create();
        dialog->showInNode(screen_);
        EXPECT_TRUE(player::waitUntil([dialog] { return dialog->getGuideLayer() != nullptr; }, 5));
        // The guide layer exists before its opening movement is over, so the switch is given time
        // to settle.
        player::wait(1);
        return dialog;
    }

    static bool isInside(const Node* node, const Node* ancestor) {
        // Climbs from the node to the root. A node counts as inside itself, and a null node is
        // inside nothing.
        for (; node; node = node->getParent()) {
            if (node == ancestor) return true;
        }
        return false;
    }
};

TEST_F(MergeEnergyBoostGuideTest, ItsTutorialLiftsTheSwitchAndATapOnItBringsItHomeAndSwitches) {
    MergeEnergyBoostAlert* dialog = openWithGuide();
    MergeGuideLayer* guide = dialog->getGuideLayer();
    ASSERT_TRUE(guide);
    // Retained, because the switch changes parents during the test and is used after the guide has
    // gone.
    const Retained<MenuItemSpriteExt> button = dialog->getSwitchMenuItem();
    EXPECT_TRUE(isInside(button, guide));
    // The button's own tutorial is done once the dialog's has begun.
    EXPECT_TRUE(MergeGuideManager::sharedInstance()->isGuideFinished(MergeGuideID::EnergyBoostButton));

    player::tap(*button);
    EXPECT_EQ(boost()->getEnergyBoost(), EnergyBoost::Double);
    // The switch is home straight after the tap, with no wait between, while the guide layer
    // itself stays until the next tap.
    EXPECT_FALSE(isInside(button, guide));
    EXPECT_TRUE(isInside(button, dialog));
    player::wait(0.5);
    player::tap(dialog->center());
    player::wait(0.5);
    EXPECT_FALSE(dialog->getGuideLayer());
    EXPECT_TRUE(MergeGuideManager::sharedInstance()->isGuideFinished(MergeGuideID::EnergyBoostDialog));
    // With the tutorial over, the same switch still works from its own place, going on from Double
    // to Quadruple.
    player::tap(*button);
    EXPECT_EQ(boost()->getEnergyBoost(), EnergyBoost::Quadruple);
}

TEST_F(MergeEnergyBoostGuideTest, ATutorialThatEndsWhileTheSwitchIsLiftedPutsItBackFirst) {
    MergeEnergyBoostAlert* dialog = openWithGuide();
    ASSERT_TRUE(dialog->getGuideLayer());
    const Retained<MenuItemSpriteExt> button = dialog->getSwitchMenuItem();
    // Ended from code with the switch never tapped, so the guide has to hand it back as part of
    // ending.
    dialog->getGuideLayer()->endGuide();
    EXPECT_FALSE(dialog->getGuideLayer());
    EXPECT_TRUE(isInside(button, dialog));
    // Being under the dialog is not enough: the switch must also be on stage to take the tap
    // below.
    EXPECT_TRUE(button->isOnStage());
    player::tap(*button);
    EXPECT_EQ(boost()->getEnergyBoost(), EnergyBoost::Double);
}

TEST_F(MergeEnergyBoostGuideTest, Looks) {
    for (const VTLanguageType language :
         {VTLanguageType::English, VTLanguageType::German, VTLanguageType::Thai, VTLanguageType::Hindi}) {
        // Set before the dialog is built, so that its texts are made in this language.
        setLanguage(language);
        const std::string code = VTLanguageManager::getLanguageCode(language);
        shootAtEveryShape("merge-energy-boost-guide-1-" + code, [this] { openWithGuide(); });
        // The second picture shows the tutorial after the switch has been tapped, the first while
        // it is still lifted.
        shootAtEveryShape("merge-energy-boost-guide-2-" + code, [this] {
            MergeEnergyBoostAlert* dialog = openWithGuide();
            player::tap(*dialog->getSwitchMenuItem());
            player::wait(2);
        });
    }
}

TEST_F(MergeEnergyBoostTest, Looks) {
    for (const EnergyBoost level : {EnergyBoost::Off, EnergyBoost::Quadruple}) {
        boost()->setEnergyBoost(level);
        // The level's numeric value goes into the picture's name, which keeps the two sets apart.
        shootAtEveryShape(util::Format("merge-energy-boost-{0}", static_cast<int>(level)),
                          [this] { open(MergeEnergyBoostAlert::create()); });
    }
}

}  // namespace
}  // namespace plumvale
