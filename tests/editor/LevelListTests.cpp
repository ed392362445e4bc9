/*
 * Checks the editor's two list screens: the full level list, cut into sections of a hundred, and
 * the challenge list with thirteen levels to a challenge. A test replaces the running scene with a
 * list, finds its layer, and reads texts and colours from the labels inside the buttons. Both
 * screens are checked against the shipped content, 3050 levels and six challenges, so the expected
 * ids and counts depend on it. Levels are created and saved through the one shared store, and a
 * list shows them once it is opened or refreshed afterwards.
 */
#include <gtest/gtest.h>

#include "editor/screens/AllLevelsEditerLayer.h"
#include "editor/screens/ChallengesLevelsEditerLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/system/Files.h"
#include "engine/text/EditBox.h"
#include "level-document/EditerLevelManager.h"
#include "support/UiTest.h"
#include "ui-lib/scroll/VTScrollLayer.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

EditerLevelManager& levels() {
    return *EditerLevelManager::getInstance();
}

/// The label of a text button of the lists.
LabelExt* labelOf(const Node* item) {
    // Null when the item is not a sprite item or its normal image is not a label. The helpers
    // below use the result unchecked, so they suit menus of text buttons.
    const auto* sprite = dynamic_cast<const MenuItemSprite*>(item);
    return sprite ? dynamic_cast<LabelExt*>(sprite->getNormalImage()) : nullptr;
}

class LevelList : public UiTest {
protected:
    // A levelID of -1 names no level, and the list then starts with the first section at its top.
    // A second call replaces the scene, so a test must go on with the newly returned pointer.
    static AllLevelsEditerLayer* openList(int levelID) {
        Stage::replaceScene(AllLevelsEditerLayer::scene(levelID));
        player::wait(0.2);
        return player::find<AllLevelsEditerLayer>();
    }

    static std::vector<std::string> sectionTexts(const SectionBar& bar) {
        std::vector<std::string> texts;
        for (Node* item : bar.getMenu()->ownChildren()) texts.push_back(labelOf(item)->getString());
        return texts;
    }

    // The tag of a section button is the section's number, counted from 1.
    static Color sectionColor(const SectionBar& bar, int tag) {
        return labelOf(bar.getMenu()->getChildByTag(tag))->getTextColor();
    }
};

TEST_F(LevelList, ItOpensAtTheSectionOfTheLevelWithItsRowNearTheMiddle) {
    AllLevelsEditerLayer* list = openList(250);
    ASSERT_TRUE(list);
    // Sections hold a hundred levels, so 250 falls in the third, 201 to 300.
    EXPECT_EQ(list->getCurrentSection(), 3);
    shoot("level-list");
    EXPECT_EQ(sectionColor(list->getSectionBar(), 3), color::kWhite);
    EXPECT_NE(sectionColor(list->getSectionBar(), 2), color::kWhite);
    const VTTableLayer* table = list->getLevelTable();
    // Level 250 is the 50th of its section, in the row of 49 to 51.
    const VTTableLayerCell* row = table->cellForRow(16);
    ASSERT_TRUE(row);
    // Both middles are turned into world points because a row and its table measure positions in
    // different spaces.
    const float rowMiddle = row->toWorld(row->center()).y;
    const float tableMiddle = table->toWorld(table->center()).y;
    EXPECT_LT(std::abs(rowMiddle - tableMiddle), 2 * table->getRowHeight());
    // Row 16 comes after 16 rows of three, or 48 levels, so it holds 249, 250 and 251 and the
    // second button is the one wanted.
    EXPECT_EQ(static_cast<EditAllLevelsCell*>(table->cellForRow(16))->button2()->getLevelCfg()->getLevelID(), 250);

    list = openList(-1);
    EXPECT_EQ(list->getCurrentSection(), 1);
    EXPECT_TRUE(list->getLevelTable()->cellForRow(0)) << "from the top";
    EXPECT_TRUE(player::find("关卡1"));
}

TEST_F(LevelList, TheSectionsCoverEveryLevelAndTheLastRowHoldsWhatIsLeft) {
    AllLevelsEditerLayer* list = openList(-1);
    const std::vector<std::string> texts = sectionTexts(list->getSectionBar());
    // 3050 levels fill 30 sections and half of another, which makes 31. The last label still names
    // the full hundred, 3001-3100.
    ASSERT_EQ(texts.size(), 31u);
    EXPECT_EQ(texts.front(), "1-100");
    EXPECT_EQ(texts.back(), "3001-3100");

    // Remembered for its address: finding the same cell after the tap shows that the table kept
    // its rows.
    const VTTableLayerCell* first = list->getLevelTable()->cellForRow(0);
    player::tap(*list->getSectionBar().getMenu()->getChildByTag(1));
    EXPECT_EQ(list->getLevelTable()->cellForRow(0), first) << "the section shown is not loaded again";

    // Far to the right of the bar, out of sight.
    list->sectionMenuItemAction(static_cast<MenuItem*>(list->getSectionBar().getMenu()->getChildByTag(31)));
    EXPECT_EQ(list->getCurrentSection(), 31);
    // The last section has 50 levels: 16 full rows take 48, and a 17th row takes the other two.
    EXPECT_EQ(list->tableLayerNumberOfRows(list->getLevelTable()), 17);
    // Scrolls to the end of the table and lets it settle before the last row is asked for.
    list->getLevelTable()->setContentOffset({0, 0}, false);
    player::wait(0.1);
    auto* last = static_cast<EditAllLevelsCell*>(list->getLevelTable()->cellForRow(16));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->button1()->getLevelCfg()->getLevelID(), 3049);
    EXPECT_EQ(last->button2()->getLevelCfg()->getLevelID(), 3050);
    // The row has levels for two of its buttons, and the third is hidden because there is no level
    // 3051.
    EXPECT_FALSE(last->button3()->isVisible());

    // The snapshot range follows the section on show but stops at the last level that exists, so
    // it ends at 3050 and not at the 3100 of the label.
    list->levelSnapshootAction(nullptr);
    EXPECT_EQ(levels().getSnapshootStartID(), 3001);
    EXPECT_EQ(levels().getSnapshootEndID(), 3050);
}

TEST_F(LevelList, AButtonTellsTheDifficultyAndWhetherTheEditorChangedTheLevel) {
    int hard = 0;
    // Stays within the first section, since that is the one openList(-1) shows, and ends at the
    // first hard level found.
    for (int id = 1; id <= 100 && !hard; ++id) {
        if (levels().getLevelCfg(id)->getLevelDifficulty() == LevelDifficulty::Hard) hard = id;
    }
    ASSERT_GT(hard, 0);
    // Level 2 is saved with nothing edited: having been saved is enough for the (改) mark. The
    // reload comes before the list is opened, so the buttons are built from what the store reads
    // back.
    ASSERT_TRUE(levels().saveLevelCfg(levels().getLevelCfg(2)));
    levels().reloadAllLevelCfgs();
    openList(-1);
    EXPECT_TRUE(player::find("关卡1"));
    EXPECT_TRUE(player::find("关卡2(改)"));
    const Node* hardButton = player::find(formatText("困难关卡%d", hard));
    ASSERT_TRUE(hardButton);
    EXPECT_EQ(static_cast<const LabelExt*>(hardButton)->getTextColor(), (Color{179, 72, 255}));
}

TEST_F(LevelList, TheOpenBoxHoldsItsNumberToTheLevelsThatExist) {
    AllLevelsEditerLayer* list = openList(-1);
    // Opened without a level, the list offers the last one.
    EXPECT_EQ(list->getOpenLevelID(), 3050);
    // An empty box counts as too low and gives 1, as 0 and -3 do; 99999 drops to the last level,
    // 3050. The box is rewritten with the number kept, so what it shows and what would be opened
    // agree.
    const std::pair<std::string, int> cases[] = {{"0", 1}, {"-3", 1}, {"", 1}, {"99999", 3050}, {"42", 42}};
    for (const auto& [typed, kept] : cases) {
        retype(player::find<EditBox>(), typed);
        EXPECT_EQ(list->getOpenLevelID(), kept) << typed;
        EXPECT_EQ(player::find<EditBox>()->getString(), std::to_string(kept)) << typed;
    }
}

TEST_F(LevelList, AReloadCountsTheLevelFilesAnewAndKeepsToTheSectionsThatRemain) {
    // Adds level 3051 to the store without saving it. It still belongs to section 31, whose range
    // runs to 3100.
    levels().createNewLevelCfg();
    AllLevelsEditerLayer* list = openList(3051);
    EXPECT_EQ(list->getCurrentSection(), 31);
    EXPECT_TRUE(player::find("总关数(3051)"));
    EXPECT_TRUE(player::find("关卡3051(空)"));
    EXPECT_EQ(static_cast<const LabelExt*>(player::find("关卡3051(空)"))->getTextColor(), (Color{255, 0, 255}));

    // 3051 and 100 more make 3151 levels, enough for a section 32 that starts at 3101.
    for (int i = 0; i < 100; ++i) levels().createNewLevelCfg();
    // Brings the section bar up to the new count; the button tagged 32 is needed on the next line.
    list->updateSectionScrollLayer();
    list->sectionMenuItemAction(static_cast<MenuItem*>(list->getSectionBar().getMenu()->getChildByTag(32)));
    EXPECT_EQ(list->getCurrentSection(), 32);
    // The reload goes by the level files and drops the 101 unsaved levels. Section 32 goes with
    // them, so the list has to step back from the section it was showing to the last one left.
    tap("重新加载");
    EXPECT_TRUE(player::find("总关数(3050)")) << "a level never saved has no file to count";
    EXPECT_EQ(list->getCurrentSection(), 31);
    EXPECT_EQ(sectionTexts(list->getSectionBar()).size(), 31u);
}

class ChallengeList : public UiTest {
protected:
    static ChallengesLevelsEditerLayer* openList(int challenge) {
        Stage::replaceScene(ChallengesLevelsEditerLayer::scene(challenge));
        player::wait(0.2);
        return player::find<ChallengesLevelsEditerLayer>();
    }

    static std::vector<std::string> buttonTexts(const ChallengesLevelsEditerLayer& list) {
        std::vector<std::string> texts;
        for (Node* item : list.getLevelButtonMenu()->ownChildren()) texts.push_back(labelOf(item)->getString());
        return texts;
    }
};

TEST_F(ChallengeList, ItShowsTheThirteenLevelsOfAChallengeInRowsOfThree) {
    ChallengesLevelsEditerLayer* list = openList(1);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getChallengeBar().getMenu()->ownChildren().size(), 6u);
    // Challenge buttons are tagged with the challenge number, and the white label marks the one on
    // show.
    EXPECT_EQ(labelOf(list->getChallengeBar().getMenu()->getChildByTag(1))->getTextColor(), color::kWhite);
    const NodeList& buttons = list->getLevelButtonMenu()->ownChildren();
    ASSERT_EQ(buttons.size(), 13u);
    shoot("challenge-list");
    // Groups the buttons by height. The keys are compared exactly, so buttons of one row must have
    // the very same y.
    std::map<float, int> perRow;
    for (const Node* button : buttons) ++perRow[button->getPosition().y];
    std::vector<int> counts;
    // The map runs from the lowest y to the highest, and y grows upwards, so inserting at the
    // front turns the counts into top-to-bottom order: four rows of three, then the single button
    // left over.
    for (const auto& [y, count] : perRow) counts.insert(counts.begin(), count);
    EXPECT_EQ(counts, (std::vector{3, 3, 3, 3, 1}));
    EXPECT_EQ(labelOf(buttons[12])->getString(), "关卡13");
}

TEST_F(ChallengeList, ANewChallengeIsShownEmptyAndKeptInAFolderOfItsOwn) {
    ChallengesLevelsEditerLayer* list = openList(4);
    EXPECT_EQ(list->getCurrentChallenge(), 4);
    EXPECT_LT(list->getChallengeBar().getScrollLayer()->getContentOffset().x, 0) << "challenge 4's label to the left";

    // Six challenges exist, so the new one is number 7, and it is shown at once without a tap on
    // its label.
    tap("新建副本");
    EXPECT_EQ(list->getCurrentChallenge(), 7);
    EXPECT_EQ(labelOf(list->getChallengeBar().getMenu()->getChildByTag(7))->getTextColor(), color::kWhite);
    const std::vector<std::string> texts = buttonTexts(*list);
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_TRUE(std::ranges::all_of(texts, [](const std::string& text) { return text.ends_with("(空)"); }));
    // The folder is there before a level of the challenge has been saved, and the reload at the
    // end of the test relies on it.
    EXPECT_TRUE(Files::folderExists(Files::writableFolder() + "Level/ChallengeLevel_7"));

    player::tap(*list->getChallengeBar().getMenu()->getChildByTag(7));
    EXPECT_EQ(buttonTexts(*list), texts) << "the challenge shown is not rebuilt";
    tap("重新加载");
    EXPECT_EQ(list->getCurrentChallenge(), 7) << "its folder keeps the new challenge";
}

}  // namespace
}  // namespace plumvale
