/*
 * Checks the buttons that lead between the level map, the town and the merge game, before and
 * after the level at which the merge game opens. Each state gets a newly built button on a bare
 * screen, so a search cannot find the one from the state before.
 */
#include "hub/buttons/NavigationButtons.h"
#include "merge/MergeConstants.h"
#include "merge/MergeData.h"
#include "support/UiTest.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

using NavigationButtonsTest = UiTest;

TEST_F(NavigationButtonsTest, TheTownStaysLockedUntilTheMergeGameOpens) {
    show(TownMapMenuItem::create());
    EXPECT_NE(player::find("MergeCommon/button_town_locked.png"), nullptr);
    const std::string caption = gameText("Common.Level", kMergeUnlockLevel + 1);
    EXPECT_NE(player::find(caption), nullptr);
    // The button is already on screen, so its caption has to follow the change of language.
    setLanguage(VTLanguageType::German);
    EXPECT_NE(player::find(gameText("Common.Level", kMergeUnlockLevel + 1)), nullptr);

    reachLevel(kMergeUnlockLevel + 1);
    showBareScreen();
    show(TownMapMenuItem::create());
    EXPECT_NE(player::find("MergeCommon/button_town.png"), nullptr);
    EXPECT_EQ(player::find(caption), nullptr);
}

TEST_F(NavigationButtonsTest, TheMergeButtonShowsFullEnergyOnceOpen) {
    show(MergeMenuItem::create());
    EXPECT_NE(player::find(gameText("Common.Level", kMergeUnlockLevel + 1)), nullptr);
    reachLevel(kMergeUnlockLevel + 1);
    showBareScreen();
    auto* button = show(MergeMenuItem::create());
    EXPECT_TRUE(button->isEnergyReminderShown());
    // Energy starts full, and using 5 takes it below that. The notification is what tells the
    // button on screen to drop its reminder.
    DataManager::currentMergeData()->getEnergyData()->use(5);
    DataManager::notifyEnergyChanged();
    EXPECT_FALSE(button->isEnergyReminderShown());
}

TEST_F(NavigationButtonsTest, Looks) {
    shootAtEveryShape("navigation", [this] {
        place(TownMapMenuItem::create(), screen_->getMenu(), {kMid - 500, kMid});
        place(MergeCollectionMenuItem::create(), screen_->getMenu(), {kMid, kMid});
        place(BalloonVideoAdMenuItem::create(), screen_->getMenu(), {kMid + 500, kMid});
        place(MergeMenuItem::create(), screen_->getMenu(), {kMid - 500, kMid - 500});
    });
}

}  // namespace
}  // namespace plumvale
