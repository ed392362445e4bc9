#include "core/archive/VTPlistHelper.h"
#include "engine/system/Files.h"
#include "merge/MergeTest.h"
#include "merge/guide/MergeGuideData.h"
#include "merge/guide/MergeGuideManager.h"
#include "support/DamagedSave.h"
#include "support/LogCapture.h"

namespace plumvale {
namespace {

using enum MergeGuideID;

/// Every tutorial has the same two steps.
class MergeGuides : public MergeTest {
protected:
    void SetUp() override {
        MergeTest::SetUp();
        const VTDictionary* guide = dictionary(R"({"GuideID": 1, "Steps": {
            "b": {"Step": 1, "BeganTilePos": "4,2", "EndedTilePos": "5,2", "GuideItem": "3_2",
                  "MaskTiles": ["4,2", "7"], "MaskRects": ["{{1,2},{30,40}}"]},
            "a": {"Step": 2, "TapToContinue": true}}})");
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
    EXPECT_FALSE(run->canTouchBeganAt(4, 2));

    const MergeGuideStepCfg* step = run->nextStepCfg();
    EXPECT_EQ(step->getGuideContentKey(), "MergeGuide_1_1");
    EXPECT_EQ(step->getGuideItemLevel(), 2);
    EXPECT_EQ(step->getMaskTiles().size(), 1u);
    EXPECT_EQ(step->getMaskRects(), std::vector{Rect(1, 2, 30, 40)});
    EXPECT_TRUE(run->canTouchBeganAt(4, 2) && run->canTouchEndedAt(5, 2));
    EXPECT_FALSE(run->canTouchBeganAt(5, 2) || run->canTapToContinue());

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

TEST_F(MergeGuides, ARunThatTheGameEndedGoesOnAfterTheStepsDoneAndItsSavedProgressHoldsToTheGuide) {
    reachTownLevel(6);
    put("102|5", 0, 0);
    page()->setSelectedItem(page()->getItemData(0, 0));
    MergeGuideData* run = guides()->checkGuide(WholeTool);
    ASSERT_NE(run, nullptr);
    run->nextStepCfg();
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
    EXPECT_EQ(guides()->getLeftGuide(), None) << "the finished tutorial leaves no run to go on with";

    struct Case {
        const char* key;
        const char* saved;
        /// The step that the run of the first tutorial shows first, 0 for none.
        int step;
    };
    const Case cases[] = {
        {"2", "99", 1},  // a tutorial that the game lacks: none left, so the first begins anew
        {"3", "7", 0},   // past the last of its two steps: held to the last, so the run ends at once
        {"4", "3", 2},   // its steps count no taps
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.key);
        guides()->keepProgress(FirstMerges, 1, 0);
        const LogCapture log;
        relaunchWithSavedValue("mergeguidedata", {row.key}, row.saved, Backup::DamagedToo);
        MergeGuideData* left = guides()->checkGuide(FirstMerges);
        ASSERT_NE(left, nullptr);
        const MergeGuideStepCfg* first = left->nextStepCfg();
        EXPECT_EQ(first ? first->getStep() : 0, row.step);
        EXPECT_EQ(left->getProduceItems(), 0);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("mergeguidedata.bin is damaged"), std::string::npos) << log.errors[0];
    }
}

TEST_F(MergeGuides, EachWaitsForItsMoment) {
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

    reachLevel(12);
    EXPECT_FALSE(starts(MergeButton));
    EXPECT_TRUE(guides()->isGuideFinished(MergeButton));
}

}  // namespace
}  // namespace plumvale
