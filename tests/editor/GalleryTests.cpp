/*
 * Exercises the developer gallery that lists the game's dialogs by section and can open one or run
 * through a whole section, capturing as it goes. The section is kept in the preferences, so a test
 * either sets it before opening the gallery or taps a section's name. A run moves on by itself
 * while the test waits; its end is seen from the empty dialog under test, the end message in the
 * journal and the files in the writable folder.
 */
#include <gtest/gtest.h>

#include "app/DataManager.h"
#include "app/TextTables.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "app/user/VideoAdData.h"
#include "editor/developer/TestGameAlert.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/dialogs/playon/PlayOnAlert.h"
#include "level/config/LevelCfg.h"
#include "settings/AboutAlert.h"
#include "support/UiTest.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/scroll/VTScrollLayer.h"

namespace plumvale {
namespace {

using Tag = TestGameAlert::TestAlertTag;

/// Long enough for every language of a section of three dialogs, each shown and captured.
constexpr float kWholeLanguageRun = 600;

// Opens the gallery and reads it from outside: tags as numbers, the list around an entry and the
// end messages of runs.
class Gallery : public UiTest {
protected:
    // Replaces the scene on each call, so an earlier gallery pointer must not be used afterwards
    // and the new gallery starts from the stored section.
    static TestGameAlert* openGallery() {
        Stage::replaceScene(TestGameAlert::scene());
        player::wait(0.5);
        return player::find<TestGameAlert>();
    }

    // Turns tags into plain integers, which compare with literal lists and print readably when a
    // check fails.
    static std::vector<int> numbers(const std::vector<Tag>& tags) {
        std::vector<int> result;
        for (Tag tag : tags) result.push_back(static_cast<int>(tag));
        return result;
    }

    /// The scroll layer that holds the node.
    static VTScrollLayer* scrollerOf(Node* node) {
        while (node && !dynamic_cast<VTScrollLayer*>(node)) node = node->getParent();
        // The climb stops at a scroll layer or at the root's null parent, so this is either a real
        // scroll layer or null.
        return static_cast<VTScrollLayer*>(node);
    }

    // Holds one entry for each finished run since the test began, so a second run raises the count
    // to 2.
    std::vector<std::string> endMessages() const { return journal("showAlert 测试完毕"); }
};

TEST_F(Gallery, ItOpensOnTheLastChosenSectionAndRebuildsOnlyForAnother) {
    TestGameAlert* gallery = openGallery();
    ASSERT_TRUE(gallery);
    EXPECT_EQ(numbers(gallery->getCurrentTags()), (std::vector{131, 132, 133}));

    // Three entries fit: the list stands still, its first row 15 below its top.
    const VTScrollLayer* list = scrollerOf(player::find("无尽促销_1"));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isTouchEnabled());
    // The caption belongs to a child node; its parent is the entry that the list lays out.
    const Node* first = player::find("无尽促销_1")->getParent();
    EXPECT_FLOAT_EQ(first->getPosition().y, list->getContentSize().height - 15);
    EXPECT_LT(first->getPosition().x, player::find("无尽促销_2")->getParent()->getPosition().x) << "two columns";

    // The list found above is still used after the switch: only its entries are replaced.
    tap("IAP");
    EXPECT_EQ(gallery->getSection(), 3);
    EXPECT_EQ(gallery->getCurrentTags().size(), 53u);
    EXPECT_TRUE(list->isTouchEnabled()) << "53 entries scroll";
    // The offset that shows the top of a tall list: a view 600 high over content 1000 high needs
    // -400.
    EXPECT_FLOAT_EQ(list->getContentOffset().y, list->getContentSize().height - list->getScrollSize().height)
        << "from the top";
    EXPECT_EQ(Preferences::getInt("TestAlertSection"), 3);
    // Kept as a pointer, so the check after the second tap can tell the same node from a newly
    // built one with the same caption.
    const Node* lives = player::find("生命商店");
    tap("IAP");
    EXPECT_EQ(player::find("生命商店"), lives) << "the section shown is not built again";

    // A fresh gallery must read the section back from the preferences and not start at the
    // default.
    EXPECT_EQ(openGallery()->getSection(), 3);
}

// Follows one section's run to its end, then runs a small section in every language to see that
// the traces of the first are cleared.
TEST_F(Gallery, ARunPassesOverWhatItLeavesOutAndWhatHasNoDialogAndEndsWithItsMessage) {
    Preferences::setInt("TestAlertSection", 9);
    TestGameAlert* gallery = openGallery();
    gallery->testAllAlertAction(false, false);
    // Read right after the start: the tags chosen for the run, before any dialog has been passed.
    const std::vector<int> run = numbers(gallery->getRunTags());
    for (int skipped : {50, 53}) {
        EXPECT_EQ(std::ranges::count(run, skipped), 0) << skipped;
        EXPECT_EQ(std::ranges::count(numbers(gallery->getCurrentTags()), skipped), 1) << skipped << " stays listed";
    }
    EXPECT_EQ(run.size(), 37u);
    ASSERT_TRUE(gallery->getAlertUnderTest()) << "the first entry with a dialog is open";
    EXPECT_TRUE(gallery->getAlertUnderTest()->isTestAlert());
    // Long enough for the 37 entries to be shown and closed one after another.
    player::wait(120);
    EXPECT_FALSE(gallery->getAlertUnderTest());
    // What it left out and what opened nothing (the daily bonus, with none due) are named at its end, and in its log
    // as it passes them.
    const std::vector<int> skipped = numbers(gallery->getSkippedTags());
    // The order matters: 50 and 53 are left out before the run starts, 45 and 174 are added when
    // they open nothing.
    EXPECT_EQ(skipped, (std::vector{50, 53, 45, 174}));
    ASSERT_EQ(endMessages().size(), 1u);
    EXPECT_TRUE(
        endMessages().front().starts_with("showAlert 测试完毕 弹出框界面测试完毕 跳过 4 个界面：免费视频道具、"))
        << endMessages().front();
    const std::string log = Files::readText(Files::writableFolder() + "TestGameAlert/log.txt").value_or("");
    // One line for each skipped entry, so four. A missing log reads as empty text and fails here
    // with a count of 0.
    EXPECT_EQ(std::ranges::count(log, '\n'), std::ssize(skipped)) << log;
    for (const char* line :
         {"720P English 免费视频道具 (50): 不在测试之列\n", "720P English 任务完成提醒 (174): 打不开界面\n"})
        EXPECT_NE(log.find(line), std::string::npos) << log;

    // A run over every language of the smallest section ends with its own message.
    const std::string stale = Files::writableFolder() + "TestGameAlert/720P/English/old.jpg";
    // Plants a leftover capture in a folder that the next run writes to, so its absence afterwards
    // proves the clearing.
    ASSERT_TRUE(Files::createFolder(Files::writableFolder() + "TestGameAlert/720P/English/"));
    ASSERT_TRUE(Files::write(stale, "old"));
    tap("新版本");
    gallery->testAllLanguageAction(nullptr);
    player::wait(kWholeLanguageRun);
    EXPECT_EQ(endMessages().size(), 2u);
    EXPECT_FALSE(Files::fileExists(stale)) << "a run starts from an empty folder";
    EXPECT_TRUE(gallery->getSkippedTags().empty());
    EXPECT_FALSE(Files::fileExists(Files::writableFolder() + "TestGameAlert/log.txt")) << "nor the last run's log";
}

// Checks the three entries one by one, then as a run, for which each must leave a capture.
TEST_F(Gallery, TheSecondVideoChainsShowTheChainAsItsFirstVideoLeavesItAndARunCapturesThem) {
    Preferences::setInt("TestAlertSection", 2);
    TestGameAlert* gallery = openGallery();
    // The hard offers derive from the plain one, so the normal case must rule both out; a cast to
    // the base alone would accept any of them. A null offer fails in each case.
    const auto isOfDifficulty = [](const PlayOnAlert* offer, LevelDifficulty difficulty) {
        switch (difficulty) {
            case LevelDifficulty::Hard: return dynamic_cast<const PlayOnAlertHard*>(offer) != nullptr;
            case LevelDifficulty::SuperHard: return dynamic_cast<const PlayOnAlertSuperHard*>(offer) != nullptr;
            default:
                return offer && !dynamic_cast<const PlayOnAlertHard*>(offer) &&
                       !dynamic_cast<const PlayOnAlertSuperHard*>(offer);
        }
    };
    for (const auto& [tag, difficulty] :
         {std::pair{30, LevelDifficulty::Normal}, {31, LevelDifficulty::Hard}, {32, LevelDifficulty::SuperHard}}) {
        ASSERT_TRUE(gallery->showTestAlert(Tag{tag}, false)) << tag;
        player::wait(1.5);
        auto* offer = player::find<PlayOnAlert>();
        EXPECT_TRUE(isOfDifficulty(offer, difficulty)) << tag;
        EXPECT_NE(player::find(gameText("PlayOnAlert.info_3")), nullptr) << tag;
        // Counts the nodes on show by their picture, so two ticked videos would fail as surely as
        // none.
        const auto ticks = std::ranges::count_if(
            player::visibleNodes(), [](const Node* node) { return node->caption() == "PlayOnAlert/check.png"; });
        EXPECT_EQ(ticks, 1) << tag << ": the first video is ticked";
        ASSERT_TRUE(offer);
        // Closed before the next entry opens; otherwise the search for an offer could find this
        // one again.
        offer->dismiss(false);
        player::wait(0.5);
    }
    // The chain is only shown as if its first video had been watched, so the player's own count
    // must stay at 0.
    EXPECT_EQ(user()->getAdData()->getVideoAdData(VideoAdType::PlayOn)->getWatchCount(), 0) << "no video is counted";

    gallery->testAllAlertAction(false, false);
    player::wait(100);
    EXPECT_FALSE(gallery->getAlertUnderTest());
    EXPECT_TRUE(gallery->getSkippedTags().empty()) << numbers(gallery->getSkippedTags()).size();
    for (const char* name : {"多次视频接关2", "多次视频接关2-困难", "多次视频接关2-超难"}) {
        EXPECT_TRUE(Files::fileExists(Files::writableFolder() + "TestGameAlert/720P/English/" + name + "-En.jpg"))
            << name;
    }
}

// The level is reached before the gallery opens, and each section must then run to its end with
// the full number of entries.
TEST_F(Gallery, EveryEntryOfTheChallengeAndTheDreamLadderOpensItsDialog) {
    reachLevel(151);
    TestGameAlert* gallery = openGallery();
    for (const auto& [section, entries] : {std::pair{"副本", 8u}, {"梦境", 10u}}) {
        tap(section);
        gallery->testAllAlertAction(false, false);
        EXPECT_EQ(gallery->getRunTags().size(), entries) << section;
        // Waits out the first section before the second is tapped, so the runs do not overlap and
        // each gives its own end message.
        player::wait(120);
        EXPECT_FALSE(gallery->getAlertUnderTest()) << section;
    }
    EXPECT_EQ(endMessages().size(), 2u);
}

// The missing dialog is looked for by the base type, so no dialog of any kind may have opened.
TEST_F(Gallery, ATappedEntryOpensItsDialogAsATestAndAnEntryWithoutOneOpensNothing) {
    Preferences::setInt("TestAlertSection", 9);
    openGallery();
    tap("任务完成提醒");
    EXPECT_FALSE(player::find<AlertBoard>());
    tap("关于游戏");
    auto* about = player::find<AboutAlert>();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isTestAlert());
}

// The gallery is told of dialogs showing and closing, and must ignore those that are not the one
// its run is waiting for.
TEST_F(Gallery, ADialogThatIsNotUnderTestMovesNoRun) {
    Preferences::setInt("TestAlertSection", 9);
    TestGameAlert* gallery = openGallery();
    gallery->testAllAlertAction(false, false);
    AlertBoard* underTest = gallery->getAlertUnderTest();
    ASSERT_TRUE(underTest);
    // Opened beside the run's dialog, so two dialogs exist and only the pointer tells them apart.
    AlertBoard* stranger = openTestAlert(Tag{3});
    // Both notices are sent by hand. Had either been taken for the run's own, the run would have
    // moved on and the dialog under test would differ.
    gallery->onAlertDidDismiss(stranger);
    gallery->onAlertDidShow(stranger);
    EXPECT_EQ(gallery->getAlertUnderTest(), underTest);
}

// Covers the three kinds of request: fewer than the kinds there are, more than that, and 0 for a
// random number.
TEST_F(Gallery, SampleRewardsAreOfOneKindEachInTheirOrderAndAsManyAsThereAreKinds) {
    const RewardList three = TestGameAlert::getTestRewards(3);
    ASSERT_EQ(three.size(), 3u);
    const RewardType order[] = {RewardType::Coins, RewardType::UnlimitedLives, RewardType::Booster1};
    for (std::size_t k = 0; k < three.size(); ++k) {
        EXPECT_EQ(three[k]->getType(), order[k]);
        EXPECT_GE(three[k]->getCount(), 10);
        EXPECT_LE(three[k]->getCount(), 1000);
    }
    // A request for 20 is cut to the 11 kinds, since no kind may appear twice; the last of them is
    // checked next.
    EXPECT_EQ(TestGameAlert::getTestRewards(20).size(), 11u);
    EXPECT_EQ(TestGameAlert::getTestRewards(20).back()->getType(), RewardType::UnlimitedBooster3);
    // The number drawn for 0 varies, so it is drawn 20 times and only its range is checked: at
    // least one reward and at most one of each kind.
    for (int draw = 0; draw < 20; ++draw) {
        const std::size_t drawn = TestGameAlert::getTestRewards(0).size();
        EXPECT_GE(drawn, 1u);
        EXPECT_LE(drawn, 11u);
    }
}

}  // namespace
}  // namespace plumvale
