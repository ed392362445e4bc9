/*
 * Holds the measures and small builders that the editor's list screens lay themselves out with.
 * Design sizes pass through fitted before use, and positions are counted from the window's edges
 * less the safe area. The rest builds the header buttons, marks a level's look by the state of its
 * config, and fades to the canvas.
 */
#include "editor/screens/EditorListLayout.h"

#include "editor/canvas/LevelEditerLayer.h"
#include "engine/input/Menu.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"
#include "level-document/EditerLevelCfg.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/values/VTResValues.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

// In pixels of the tallest phones.
constexpr float kFontSize = 70;
constexpr float kLineHeight = 100;
constexpr float kMargin = 20;
constexpr float kFadeSeconds = 0.5f;
constexpr const char* kFontName = "Arial";
constexpr Color kEmptyLevelColor{255, 0, 255};

float fitted(float design) {
    return VTResNumber::createFloatValue(design, kResolution1620x2880);
}

}  // namespace

float listFontSize() {
    return fitted(kFontSize);
}

float listLineHeight() {
    return fitted(kLineHeight);
}

float listMargin() {
    return fitted(kMargin);
}

float listTitleY(float lineHeight) {
    // Half a line is taken off because the result is the line's centre, not its top.
    return View::size().height - VTResolutionManager::getSafeTopEdge() - listMargin() - lineHeight / 2;
}

LabelExt* makeListLabel(const std::string& text, float fontSize) {
    return LabelExt::createWithSystemFont(text, kFontName, fontSize);
}

void placeHeaderButtons(Menu& menu, float y, const std::vector<HeaderButton>& buttons) {
    float right = View::size().width - VTResolutionManager::getSafeRightEdge() - listMargin();
    // Walks leftwards with `right` as the free edge. With that edge at 980, a margin of 20 and
    // buttons 100 and 60 wide, the centres fall at 930 and 830. The first button in the list
    // therefore stands rightmost.
    for (const HeaderButton& button : buttons) {
        MenuItemSprite* item =
            MenuItemSprite::create(makeListLabel(button.text, listFontSize()), nullptr, nullptr, button.action);
        item->setPosition({right - item->width() / 2, y});
        menu.addChild(item);
        right -= item->width() + listMargin();
    }
}

LevelButtonLook markedLook(const EditerLevelCfg& cfg, LevelButtonLook look) {
    // Emptiness is tested first, so an empty level never gets the second mark as well.
    if (cfg.isEmpty()) {
        look.text += "(空)";
        look.color = kEmptyLevelColor;
    } else if (!cfg.isLoadFromBundle()) {
        look.text += "(改)";
    }
    return look;
}

void openCanvas(EditerLevelCfg* cfg) {
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, LevelEditerLayer::sceneWithLevelCfg(cfg)));
}

}  // namespace plumvale
