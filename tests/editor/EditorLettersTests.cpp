/*
 * Walks through the editor's screens and checks that each letter shown can be drawn by a font of
 * the package. A letter passes if the label's own font has it or a fallback font does. Each screen
 * is shown, given time to settle and then searched for labels, so only text visible at that moment
 * is covered.
 */
#include <gtest/gtest.h>

#include "editor/Documents.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/developer/TestLayer.h"
#include "editor/screens/AllLevelsEditerLayer.h"
#include "editor/screens/ChallengesLevelsEditerLayer.h"
#include "editor/screens/EditerGameLayer.h"
#include "editor/screens/LevelInfoEditerLayer.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Stage.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "host/player/LevelPlay.h"
#include "level-document/EditerLevel.h"
#include "level-document/EditerLevelManager.h"
#include "support/UiTest.h"
#include "ui/screen/LoadingTransitionScene.h"

namespace plumvale {
namespace {

class EditorLetters : public UiTest {
protected:
    /// The letters of the labels on screen that no font of the package draws, with the label's text.
    static std::vector<std::string> undrawnLetters() {
        // A label's text is added once for each letter that cannot be drawn, so one text can
        // appear several times in a failure.
        std::vector<std::string> undrawn;
        for (const Label* label : player::findAll<Label>()) {
            const Font* own = Font::find(label->getFontName());
            // Goes by code points, since a Chinese letter takes several bytes in UTF-8.
            for (char32_t letter : toUtf32(label->getString())) {
                // A line break is no letter.
                if (letter < U' ' || (own && own->has(letter)) || Font::fallbackFor(letter)) continue;
                undrawn.push_back(label->getString());
            }
        }
        return undrawn;
    }

    static void show(Scene* scene) {
        Stage::replaceScene(scene);
        player::wait(1);
    }
};

TEST_F(EditorLetters, ThePackageDrawsEveryLetterOfTheEditorsLabels) {
    show(TestLayer::scene());
    // Proves that the screen is there. With no labels at all, the search for undrawn letters would
    // find nothing and pass.
    EXPECT_TRUE(player::find("关卡编辑器"));
    EXPECT_EQ(undrawnLetters(), std::vector<std::string>{});
    show(AllLevelsEditerLayer::scene(150));
    EXPECT_EQ(undrawnLetters(), std::vector<std::string>{});
    show(ChallengesLevelsEditerLayer::scene(2));
    EXPECT_EQ(undrawnLetters(), std::vector<std::string>{});
    Stage::pushScene(LevelInfoEditerLayer::sceneWithLevelCfg(documentFromRows({"1 2 3", "2 3 1", "3 1 2"})));
    player::wait(1);
    EXPECT_EQ(undrawnLetters(), std::vector<std::string>{});
    // The canvas, with the palette of each tool category in turn.
    show(LevelEditerLayer::sceneWithLevelCfg(EditerLevelManager::getInstance()->getLevelCfg(12)));
    for (const char* category : {"地形", "玻璃", "元素1", "元素2", "元素3", "元素4", "元素5", "特效", "棒冰", "锁",
                                 "传送门", "规则", "寻路", "风向", "墙", "特殊"}) {
        // Labels of a palette can be checked only while it is shown, so each category is opened in
        // turn.
        tap(category);
        EXPECT_EQ(undrawnLetters(), std::vector<std::string>{}) << category;
    }
    show(LoadingTransitionScene::create(EditerGameLayer::sceneWithLevel(EditerLevel::createWithLevelID(12), false)));
    // Gives the loading scene time to hand over to the game. The assertion below makes sure that
    // it has, or the letters of the loading scene would be checked instead.
    player::wait(3);
    ASSERT_TRUE(player::find<EditerGameLayer>());
    EXPECT_TRUE(player::find("关卡截图"));
    EXPECT_EQ(undrawnLetters(), std::vector<std::string>{});
}

}  // namespace
}  // namespace plumvale
