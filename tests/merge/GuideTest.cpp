/*
 * Drives the merge tutorials through their manager, reading small plists from a temporary package
 * folder. checkGuide returns a run when a tutorial may start and null otherwise; nextStepCfg then
 * makes the next step current, and touches are judged against that step. Finished steps and
 * finished tutorials are recorded as they happen, so the tests relaunch without saving first and
 * ask again. The moments that start a tutorial are reached through the page, the town and the
 * player's levels.
 */
#include "app/DataManager.h"
#include "core/archive/VTPlistHelper.h"
#include "engine/system/Files.h"
#include "merge/MergeTest.h"
#include "merge/guide/MergeGuideData.h"
#include "merge/guide/MergeGuideManager.h"
#include "support/DamagedSave.h"
#include "support/LogCapture.h"
#include "town/TownBuildingData.h"
#include "town/TownData.h"

namespace plumvale {
namespace {

using enum MergeGuideID;

/// Every tutorial has the same two steps.
class MergeGuides : public MergeTest {
protected:
    void SetUp() override {
        MergeTest::SetUp();
        // The steps are keyed against their order: "b" holds step 1 and "a" step 2, so steps taken
        // by key would come out reversed. The mask tile "7" lacks its second number and is
        // dropped, which leaves one tile of the two.
        const VTDictionary* guide = dictionary(R"({"GuideID": 1, "Steps": {
            "b": {"Step": 1, "BeganTilePos": "4,2", "EndedTilePos": "5,2", "GuideItem": "3_2",
                  "MaskTiles": ["4,2", "7"], "MaskRects": ["{{1,2},{30,40}}"]},
            "a": {"Step": 2, "TapToContinue": true}}})");
        // The ids run from 1 to Choice, so a tutorial numbered above Choice would find no file
        // here until the bound is raised.
        for (int id = 1; id <= static_cast<int>(Choice); ++id) {
            const std::string file = guides_.write("Config/MergeGuide/Guide_" + std::to_string(id) + ".plist", "");
            ASSERT_TRUE(VTPlistHelper::writeDictionaryToFile(guide, file));
        }
        Files::setPackageRoot(guides_.path());
    }

    static MergeGuideManager* guides() { return MergeGuideManager::sharedInstance(); }
    static bool starts(MergeGuideID id) { return guides()->checkGuide(id) != nullptr; }

    TemporaryFolder guides_;
};

TEST_F(MergeGuides, ARunLetsThroughOnlyTheTouchOfItsStep) {
    MergeGuideData* run = guides()->checkGuide(FirstMerges);
    ASSERT_NE(run, nullptr);
    // No step is current before the first nextStepCfg, so even the tile that step 1 asks for is
    // refused.
    EXPECT_FALSE(run->canTouchBeganAt(4, 2));

    const MergeGuideStepCfg* step = run->nextStepCfg();
    EXPECT_EQ(step->getGuideContentKey(), "MergeGuide_1_1");
    EXPECT_EQ(step->getGuideItemLevel(), 2);
    EXPECT_EQ(step->getMaskTiles().size(), 1u);
    EXPECT_EQ(step->getMaskRects(), std::vector{Rect(1, 2, 30, 40)});
    EXPECT_TRUE(run->canTouchBeganAt(4, 2) && run->canTouchEndedAt(5, 2));
    EXPECT_FALSE(run->canTouchBeganAt(5, 2) || run->canTapToContinue());

    // An item counted during step 1 must not carry over: once step 2 is current, the count reads
    // 0. Step 2 names no tiles, so a tap goes on but a touch on the board is refused.
    run->didProduceItem();
    run->nextStepCfg();
    EXPECT_TRUE(run->canTapToContinue());
    EXPECT_FALSE(run->canTouchBeganAt(0, 0));
    EXPECT_EQ(run->getProduceItems(), 0);
    EXPECT_EQ(run->nextStepCfg(), nullptr);

    guides()->didFinishGuide(FirstMerges);
    relaunch();
    EXPECT_FALSE(starts(FirstMerges)) << "it is saved at once";
    EXPECT_FALSE(starts(MergeGuideID{99})) << "there is no such file";
}

TEST_F(MergeGuides, ARunThatTheGameEndedGoesOnAfterTheStepsDone) {
    reachTownLevel(6);
    // 102|5 is a tool at its MaxLevel of 5. Selecting it is what lets WholeTool start.
    put("102|5", 0, 0);
    page()->setSelectedItem(page()->getItemData(0, 0));
    MergeGuideData* run = guides()->checkGuide(WholeTool);
    ASSERT_NE(run, nullptr);
    run->nextStepCfg();
    // This records step 1 as done. The relaunch below saves nothing itself, so the resumed run can
    // begin at step 2 only if the record was written here.
    run->didFinishStep();
    page()->setSelectedItem(nullptr);
    relaunch();
    // The step that was done took the tool away, and with it the moment; the run goes on after it all the same.
    MergeGuideData* resumed = guides()->checkGuide(WholeTool);
    ASSERT_NE(resumed, nullptr);
    ASSERT_NE(resumed->nextStepCfg(), nullptr);
    EXPECT_EQ(resumed->currentStepCfg()->getStep(), 2);
    guides()->didFinishGuide(WholeTool);
    relaunch();
    EXPECT_EQ(guides()->getLeftGuides(), std::vector<MergeGuideID>{}) << "the finished tutorial leaves no run";
}

/// The step that a run of the tutorial shows first, 0 for none, and the taps that it has counted there.
std::pair<int, int> firstShown(MergeGuideID id) {
    // This starts the run, and nextStepCfg below moves it on by a step, so the helper changes what
    // it looks at.
    MergeGuideData* run = MergeGuideManager::sharedInstance()->checkGuide(id);
    // A step of -1 tells a tutorial that did not start from a run whose steps are used up, which
    // gives 0.
    if (!run) return {-1, 0};
    const MergeGuideStepCfg* first = run->nextStepCfg();
    return {first ? first->getStep() : 0, run->getProduceItems()};
}

TEST_F(MergeGuides, EachRunLeftKeepsItsOwnProgressWhateverAnotherDoes) {
    // The arguments are the tutorial, the steps done and the taps counted. One step done means
    // that the run resumes at step 2.
    guides()->keepProgress(EnergyBoostDialog, 1, 0);
    guides()->keepProgress(Inventory, 1, 0);
    // Others begin, go on, end and forget theirs meanwhile.
    guides()->keepProgress(TempInventory, 1, 0);
    guides()->keepProgress(WholeTool, 1, 0);
    // No steps and no taps leave nothing to resume, so the run is dropped rather than kept at its
    // start.
    guides()->keepProgress(Inventory, 0, 0);
    guides()->didFinishGuide(TempInventory);
    relaunch();
    EXPECT_EQ(guides()->getLeftGuides(), (std::vector{EnergyBoostDialog, WholeTool}));
    EXPECT_EQ(firstShown(EnergyBoostDialog), std::pair(2, 0));
    EXPECT_EQ(firstShown(WholeTool), std::pair(2, 0));
    EXPECT_EQ(firstShown(Inventory), std::pair(-1, 0)) << "its moment has not come, and it kept nothing";
}

/// A save of the record, as this version or an older one wrote it or as damage left it, with both copies alike: the
/// runs that it leaves, each with the step that it shows first and its taps, and whether it is damage.
struct SavedRuns {
    const char* what;
    // Spliced into the record's inner object. Keys 2, 3 and 4 hold the tutorial, steps done and
    // taps of a single run; key 5 holds a list, where those are keys 1, 2 and 3.
    const char* values;
    std::vector<std::pair<MergeGuideID, std::pair<int, int>>> left;
    bool isDamage;
};

// Where the tutorial is known, bad numbers are cut back and the run is kept: seven steps done out
// of two leave a run at its end, and taps that no step counts are dropped while the step done
// stays. Of two runs of tutorial 22, with 2 and 1 steps done, the one with a single step decides,
// so step 2 shows.
TEST_F(MergeGuides, SavedRunsReadAsTheyWereWrittenAndHoldToTheirGuides) {
    const SavedRuns cases[] = {
        {"an older version's one run", R"("1":"20","2":22,"3":1)", {{EnergyBoostDialog, {2, 0}}}, false},
        {"an older version's run of a tutorial that the game lacks", R"("2":99,"3":1)", {}, true},
        {"an older version's run past the last of its two steps", R"("2":1,"3":7)", {{FirstMerges, {0, 0}}}, true},
        {"an older version's taps where its steps count none", R"("2":1,"3":1,"4":3)", {{FirstMerges, {2, 0}}}, true},
        {"two runs",
         R"("5":[{"VTCK":"VTC","VTVK":{"1":3,"2":1}},{"VTCK":"VTC","VTVK":{"1":22,"2":1}}])",
         {{TempInventory, {2, 0}}, {EnergyBoostDialog, {2, 0}}},
         false},
        {"a run of a tutorial that the game lacks", R"("5":[{"VTCK":"VTC","VTVK":{"1":99,"2":1}}])", {}, true},
        {"a run without its tutorial", R"("5":[{"VTCK":"VTC","VTVK":{"2":1}}])", {}, true},
        {"a run past its last step",
         R"("5":[{"VTCK":"VTC","VTVK":{"1":22,"2":7}}])",
         {{EnergyBoostDialog, {0, 0}}},
         true},
        {"a run's taps where its steps count none",
         R"("5":[{"VTCK":"VTC","VTVK":{"1":22,"2":1,"3":3}}])",
         {{EnergyBoostDialog, {2, 0}}},
         true},
        {"a run that had done nothing", R"("5":[{"VTCK":"VTC","VTVK":{"1":22}}])", {}, true},
        {"two runs of one tutorial",
         R"("5":[{"VTCK":"VTC","VTVK":{"1":22,"2":2}},{"VTCK":"VTC","VTVK":{"1":22,"2":1}}])",
         {{EnergyBoostDialog, {2, 0}}},
         true},
    };
    for (const SavedRuns& row : cases) {
        SCOPED_TRACE(row.what);
        // Opened anew for each row and before the relaunch, because damage is logged while the
        // save is read.
        const LogCapture log;
        relaunchWithSavedValue("mergeguidedata", {}, std::string(R"({"VTCK":"VTC","VTVK":{)") + row.values + "}}",
                               Backup::DamagedToo);
        std::vector<std::pair<MergeGuideID, std::pair<int, int>>> left;
        // These runs start although their moments have not come, since kept progress is enough.
        for (const MergeGuideID id : guides()->getLeftGuides()) left.emplace_back(id, firstShown(id));
        EXPECT_EQ(left, row.left);
        ASSERT_EQ(log.errors.size(), row.isDamage ? 1u : 0u);
        if (row.isDamage) {
            EXPECT_NE(log.errors[0].find("mergeguidedata.bin is damaged"), std::string::npos) << log.errors[0];
        }
    }
}

TEST_F(MergeGuides, EachWaitsForItsMoment) {
    // The rows build on one another and must stay in this order: WholeTool selects the tool that
    // the Inventory row put at 0, 0, and ToolsInventory finishes WholeTool. Asking before each
    // action shows that the rows above were not enough.
    const std::pair<MergeGuideID, std::function<void()>> moments[] = {
        {FirstBuilding, [] { merge()->getCashData()->reward(100, false); }},
        {TempInventory, [] { merge()->getTempInventoryData()->addItem(kFruit, 1, 1); }},
        {Store, [] { reachTownLevel(6); }},
        {Inventory, [] { put("102|5", 0, 0); }},
        {WholeTool, [] { page()->setSelectedItem(page()->getItemData(0, 0)); }},
        {ToolsInventory, [] { guides()->didFinishGuide(WholeTool); }},
        {EnergyBoostButton, [] { reachTownLevel(10); }},
        {ProduceInventoryDialog, [] { reachTownLevel(30); }},
        {MergeButton, [] { reachLevel(11); }},
    };
    for (const auto& [id, arrive] : moments) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_FALSE(starts(id));
        arrive();
        EXPECT_TRUE(starts(id));
    }

    // MergeButton could start at level 11. One level later it is outgrown, and counts as finished
    // without didFinishGuide.
    reachLevel(12);
    EXPECT_FALSE(starts(MergeButton));
    EXPECT_TRUE(guides()->isGuideFinished(MergeButton));
}

// The town's tutorial points at the first building while it can be built on at its first level; built past that,
// the tutorial is outgrown and marked done unshown, so that it never shows for work that was done without it.
TEST_F(MergeGuides, TheTownsIsOutgrownOnceTheFirstBuildingIsPastItsFirstLevel) {
    merge()->getCashData()->reward(100, false);
    TownBuildingData& bakery = *DataManager::currentTownData()->getBuildingData(1);
    while (bakery.getBuildingLevel() == 1) {
        EXPECT_TRUE(starts(FirstBuilding)) << "at step " << bakery.getBuildingStep();
        // The assertion also ends the loop: a refused upgrade would leave the level at 1 for good.
        ASSERT_TRUE(bakery.upgradeBuilding());
    }
    // Passing level 1 marks nothing by itself. The check on the next line does the marking, so the
    // same question is answered differently after it.
    EXPECT_FALSE(guides()->isGuideFinished(FirstBuilding));
    EXPECT_FALSE(starts(FirstBuilding));
    EXPECT_TRUE(guides()->isGuideFinished(FirstBuilding));
}

}  // namespace
}  // namespace plumvale
