/*
 * Drives the level info screen by taps and typing, and checks that the edits land in the level
 * document the screen was opened on. The fixture pushes the screen over the bare one and holds on
 * to the document, then looks up boxes by tag and toggles by the picture they show. These lookups
 * need the screen to be open already. Refused input is checked in two places: the control on show
 * and the alerts noted in the journal, which add up over a test.
 */
#include <gtest/gtest.h>

#include "editor/Documents.h"
#include "editor/screens/LevelInfoEditerLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/text/EditBox.h"
#include "host/player/SceneSearch.h"
#include "support/UiTest.h"

namespace plumvale {
namespace {

using Tag = LevelInfoEditerLayer::EditBoxTag;

class InfoScreen : public UiTest {
protected:
    /// Pushed over the bare screen, as the canvas pushes it.
    LevelInfoEditerLayer* openInfo(EditerLevelCfg* cfg) {
        // Held by the fixture, so a test that passes in a temporary document can still read it
        // through cfg_ while the screen edits it.
        cfg_ = cfg;
        Stage::pushScene(LevelInfoEditerLayer::sceneWithLevelCfg(cfg));
        player::wait(0.2);
        return player::find<LevelInfoEditerLayer>();
    }

    // Node tags are plain ints, hence the cast. The result is null when no box has the tag, and
    // the tests use it unchecked, so the screen must be open.
    static EditBox* box(Tag tag) {
        for (EditBox* box : player::findAll<EditBox>()) {
            if (box->getTag() == static_cast<int>(tag)) return box;
        }
        return nullptr;
    }

    /// The toggle that shows the picture, apart from the goal icons beside the count boxes.
    static MenuItemToggle* toggleOf(std::string_view frame) {
        // The caption belongs to the picture, which sits somewhere below its toggle, so the search
        // climbs from the picture through its parents. A picture with no toggle above it, such as
        // a goal icon, does not end the search: the loop goes on to the next node with the same
        // caption.
        for (Node* node : player::visibleNodes()) {
            if (node->caption() != frame) continue;
            for (Node* above = node; above; above = above->getParent()) {
                if (auto* toggle = dynamic_cast<MenuItemToggle*>(above)) return toggle;
            }
        }
        return nullptr;
    }

    static void tapToggle(std::string_view frame) {
        MenuItemToggle* toggle = toggleOf(frame);
        // A failed ASSERT returns from this helper alone: the tap is skipped, but the calling test
        // carries on.
        ASSERT_TRUE(toggle) << frame;
        player::tap(*toggle);
    }

    // An entry reads showAlert, then the title, then the body. Earlier alerts stay in the list, so
    // its size is a running count for the test.
    std::vector<std::string> messages(const std::string& title) const { return journal("showAlert " + title); }

    Retained<EditerLevelCfg> cfg_;
};

TEST_F(InfoScreen, TypedNumbersAreHeldToTheirBoundsAndGoIntoTheLevelAtOnce) {
    openInfo(documentFromRows({"1 2 3", "2 3 1", "3 1 2"}));
    struct Case {
        Tag tag;
        std::string typed;
        std::string shown;
        // Returns 64 bits because the seed case stores 123456789012, which a 32-bit int cannot
        // hold.
        std::function<std::int64_t(const EditerLevelCfg&)> stored;
    };
    const auto moves = [](const EditerLevelCfg& cfg) { return cfg.getMovesLimit(); };
    // Builds a reader for one star level: star(2) yields a function that returns the two-star
    // score.
    const auto star = [](int stars) { return [stars](const EditerLevelCfg& cfg) { return cfg.getStarScore(stars); }; };
    const auto seed = [](const EditerLevelCfg& cfg) { return static_cast<std::int64_t>(cfg.getRandomSeed()); };
    // Too low a number is raised to the field's minimum, which is 1 for moves and 0 for scores and
    // the seed; an empty box counts as too low, so "" gives 1 move. A score of 99999999999 stops
    // at 2147483647, the largest 32-bit int, while the longer seed is kept whole.
    const Case cases[] = {
        {Tag::Moves, "0", "1", moves},
        {Tag::Moves, "-7", "1", moves},
        {Tag::Moves, "", "1", moves},
        {Tag::Moves, "27", "27", moves},
        {Tag::OneStarScore, "-5", "0", star(1)},
        {Tag::TwoStarScore, "2500", "2500", star(2)},
        {Tag::ThreeStarScore, "99999999999", "2147483647", star(3)},
        {Tag::RandomSeed, "-9", "0", seed},
        {Tag::RandomSeed, "123456789012", "123456789012", seed},
    };
    for (const Case& test : cases) {
        retype(box(test.tag), test.typed);
        EXPECT_EQ(box(test.tag)->getString(), test.shown) << test.typed;
        // The same expected text is held against the box and the document, so a bound applied to
        // one of them alone fails here.
        EXPECT_EQ(std::to_string(test.stored(*cfg_)), test.shown) << test.typed;
    }
}

TEST_F(InfoScreen, ALevelTakesTwoGoalsAtMostAndTheBoardFillsInTheCountsItGives) {
    // The second argument asks for goals of 20, 30 and 40, one more than the limit of two. The
    // rows hold 01 three times, which is where the drinks count of 3 further down comes from.
    EditerLevelCfg* cfg = documentFromRows({"01 2 3", "2 01 1", "3 1 01"}, R"({"6": {"1": 20, "2": 30, "3": 40}})");
    LevelInfoEditerLayer* screen = openInfo(cfg);
    ASSERT_EQ(cfg->getLevelGoalCfgs().size(), 3u);
    EXPECT_TRUE(screen->getGoalCountBox(GoalType::Red)) << "a level with more goals shows them all";
    // Opening a level that is already over the limit raises no alert; trying to add one more goal
    // does.
    EXPECT_FALSE(messages("目标种类最多2种").size());

    tapToggle("Goals/7.png");
    EXPECT_EQ(messages("目标种类最多2种"),
              std::vector<std::string>{"showAlert 目标种类最多2种 关卡目标种类最多2种, 请合理配置关卡目标！~！~"});
    // A refused tap must leave no trace: the toggle is back at index 0 and the level has no drink
    // goal.
    EXPECT_EQ(toggleOf("Goals/7.png")->getSelectedIndex(), 0);
    EXPECT_FALSE(cfg->getLevelGoalCfg(GoalType::Drink));

    // Switching off two of the three goals leaves Red alone, so the drink goal now fits as the
    // second.
    tapToggle("Goals/2.png");
    tapToggle("Goals/3.png");
    EXPECT_FALSE(screen->getGoalCountBox(GoalType::Blue)) << "a goal switched off leaves the goals line";
    EXPECT_FALSE(cfg->getLevelGoalCfg(GoalType::Blue));
    tapToggle("Goals/7.png");
    ASSERT_TRUE(cfg->getLevelGoalCfg(GoalType::Drink));
    EditBox* drinks = screen->getGoalCountBox(GoalType::Drink);
    ASSERT_TRUE(drinks);
    EXPECT_EQ(drinks->getString(), "3") << "the board's three drinks";
    // The board sets this count, so its box takes no typing, while the Red count beside it stays
    // editable.
    EXPECT_FALSE(drinks->isEnabled());
    EXPECT_TRUE(screen->getGoalCountBox(GoalType::Red)->isEnabled());
    EXPECT_LT(screen->getGoalCountBox(GoalType::Red)->getPosition().x, drinks->getPosition().x) << "by goal type";

    shoot("info-screen");
    // Goal counts stop at 0, unlike the moves limit, which stops at 1.
    retype(screen->getGoalCountBox(GoalType::Red), "-4");
    EXPECT_EQ(cfg->getLevelGoalCfg(GoalType::Red)->getCount(), 0);
}

TEST_F(InfoScreen, ColoursGuideAndDifficultyGoIntoTheLevelAndAllColoursMayGo) {
    EditerLevelCfg* cfg = documentFromRows({"1 2 3", "2 3 1", "3 1 2"});
    // Set before the screen opens, so that the guide toggle starts out showing 否, the caption
    // tapped below.
    cfg->setGuide(false);
    openInfo(cfg);
    for (int color = 1; color <= 6; ++color) {
        const auto value = static_cast<ColorValue>(color);
        const bool had = cfg->isInitItemColor(value);
        tapToggle(formatText("Item/Item_0_%d.png", color));
        EXPECT_NE(cfg->isInitItemColor(value), had) << color;
        // Leaves the colour off whichever way it began. One that was on is removed by the first
        // tap; one that was off is added by the first and removed by this one. The loop after this
        // one can then expect a level with no colours left.
        if (cfg->isInitItemColor(value)) tapToggle(formatText("Item/Item_0_%d.png", color));
    }
    for (int color = 1; color <= 6; ++color) EXPECT_FALSE(cfg->isInitItemColor(static_cast<ColorValue>(color)));

    // The toggle is found by the caption of its present state, so tapping 否 turns the guide on.
    tap("否");
    EXPECT_TRUE(cfg->isGuide());
    tap("超难");
    EXPECT_EQ(cfg->getLevelDifficulty(), LevelDifficulty::SuperHard);
}

TEST_F(InfoScreen, DoneLeavesOnlyWhenTheStarScoresRise) {
    struct Case {
        int one, two, three;
        bool leaves;
    };
    // The scores must rise strictly and start above zero: 100, 100, 300 fails on the equal pair,
    // and 0, 200, 300 fails on its first score although it rises. The case that leaves has to come
    // last, because the boxes are gone after it.
    constexpr Case kCases[] = {
        {100, 100, 300, false}, {0, 200, 300, false}, {300, 200, 100, false}, {100, 200, 300, true}};
    openInfo(documentFromRows({"1 2 3", "2 3 1", "3 1 2"}));
    for (int shown = 0; const Case& test : kCases) {
        retype(box(Tag::OneStarScore), std::to_string(test.one));
        retype(box(Tag::TwoStarScore), std::to_string(test.two));
        retype(box(Tag::ThreeStarScore), std::to_string(test.three));
        tap("完成");
        player::wait(0.2);
        // Alerts from earlier cases remain in the journal, so the expected count runs 1, 2, 3 and
        // stays at 3 for the case that leaves.
        if (!test.leaves) ++shown;
        EXPECT_EQ(messages("星星分数配置错误").size(), static_cast<std::size_t>(shown)) << test.one << test.two;
        EXPECT_EQ(player::find<LevelInfoEditerLayer>() == nullptr, test.leaves) << test.one << test.two;
    }
    EXPECT_EQ(Stage::runningScene(), screen_->getParent()) << "back on what it was pushed over";
}

}  // namespace
}  // namespace plumvale
