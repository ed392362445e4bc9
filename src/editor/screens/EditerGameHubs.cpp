/*
 * Extends the game's top and bottom bars for playing a level from the editor. The top bar gains a
 * label with the running score. The bottom bar gains developer buttons built from a table, whose
 * actions either show an alert or hand over to a callback if one is set.
 */
#include "editor/screens/EditerGameHubs.h"

#include "core/services/VTSystemAlert.h"
#include "level/rules/ElementRandom.h"
#include "ui-lib/values/VTResValues.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr const char* kFontName = "arial";
constexpr float kScoreFontSize = 25;
constexpr float kScoreFromRight = 40;
/// Below the bar's lower edge, in pixels of the tallest phones.
constexpr float kScoreBelowBar = 20;
constexpr float kButtonFontSize = 20;
constexpr float kButtonsFromRight = 20;

struct DeveloperButton {
    const char* label;
    float y;
    void (EditerGameBottomHubLayer::*action)(MenuItem*);
};

// One entry makes one button: initWithLevel walks the table, so a new button needs only a line
// here and a method with the same signature.
constexpr DeveloperButton kDeveloperButtons[] = {
    {"局外道具", 340, &EditerGameBottomHubLayer::preBoosterMenuItemAction},
    {"随机种子", 240, &EditerGameBottomHubLayer::seedMenuItemAction},
    {"关卡截图", 140, &EditerGameBottomHubLayer::saveLevelMenuItem},
};

}  // namespace

// ---- The top bar

EditerGameTopHubLayer* EditerGameTopHubLayer::createWithLevel(Level* level) {
    auto* layer = make<EditerGameTopHubLayer>();
    return layer->initWithLevel(level) ? layer : nullptr;
}

bool EditerGameTopHubLayer::initWithLevel(Level* level) {
    if (!GameTopHubLayer::initWithLevel(level)) return false;
    scoreLabel = LabelExt::createWithSystemFont("0", kFontName, kScoreFontSize);
    scoreLabel->setAnchorPoint({1, 0});
    // The vertical position is negative because the label hangs below the bar's lower edge. Its
    // anchor is the lower right corner, so longer scores grow to the left.
    scoreLabel->setPosition(
        {width() - kScoreFromRight, -VTResNumber::createFloatValue(kScoreBelowBar, kResolution1620x2880)});
    addChild(scoreLabel);
    return true;
}

void EditerGameTopHubLayer::updateScore(int gained) {
    // The base class goes first, so that the label shows score_ as that call leaves it.
    GameTopHubLayer::updateScore(gained);
    scoreLabel->setString(std::to_string(score_));
}

// ---- The bottom bar

EditerGameBottomHubLayer* EditerGameBottomHubLayer::createWithLevel(Level* level) {
    auto* layer = make<EditerGameBottomHubLayer>();
    return layer->initWithLevel(level) ? layer : nullptr;
}

bool EditerGameBottomHubLayer::initWithLevel(Level* level) {
    if (!GameBottomHubLayer::initWithLevel(level)) return false;
    for (const DeveloperButton& button : kDeveloperButtons) {
        auto* item = MenuItemSprite::create(
            LabelExt::createWithSystemFont(button.label, kFontName, kButtonFontSize), nullptr, nullptr,
            [this, action = button.action](MenuItem* sender) { (this->*action)(sender); });
        place(item, getMenu(), {kRightEdge - kButtonsFromRight, button.y}, anchor::kRight);
    }
    return true;
}

GameBoosterMenuItem* EditerGameBottomHubLayer::createBoosterMenuItem(BoosterType type, bool guide) {
    return EditerGameBoosterMenuItem::createWithType(type, guide);
}

void EditerGameBottomHubLayer::preBoosterMenuItemAction(MenuItem*) {
    VTSystemAlert* alert = VTSystemAlert::create("使用局外道具", "");
    // The bound handlers hold a plain pointer to this layer, so it must still exist when an alert
    // button is pressed.
    alert->addButton("局外道具-3个特效", std::bind_front(&EditerGameBottomHubLayer::usePreBooster_1, this));
    alert->addButton("局外道具-五彩特效", std::bind_front(&EditerGameBottomHubLayer::usePreBooster_2, this));
    alert->addButton("局外道具-双倍特效", std::bind_front(&EditerGameBottomHubLayer::usePreBooster_3, this));
    // Has no handler, so choosing it uses no item.
    alert->addButton("取消", nullptr);
    alert->show();
}

void EditerGameBottomHubLayer::usePreBooster_1(VTSystemAlert*, VTSystemAlertButton*) {
    usePreBooster(1);
}

void EditerGameBottomHubLayer::usePreBooster_2(VTSystemAlert*, VTSystemAlertButton*) {
    usePreBooster(2);
}

void EditerGameBottomHubLayer::usePreBooster_3(VTSystemAlert*, VTSystemAlertButton*) {
    usePreBooster(3);
}

void EditerGameBottomHubLayer::usePreBooster(int item) const {
    // The item number, 1 to 3 in the order of the alert's buttons, is passed on unchanged. Without
    // a callback the choice has no effect.
    if (preBoosterCallback) preBoosterCallback(item);
}

void EditerGameBottomHubLayer::seedMenuItemAction(MenuItem*) {
    // The seed is read once, so the alert and the pasteboard hold the same number.
    const std::string seed = std::to_string(ElementRandom::getInstance()->getRandomSeed());
    VTSystemAlert::create("本局随机种子", seed + "\n iOS已复制到剪切板，直接黏贴即可。\n Android请手动输入")->show();
    CommonUtil::copyTextToPasteboard(seed);
}

void EditerGameBottomHubLayer::saveLevelMenuItem(MenuItem*) {
    // The work is left to the callback; while none is set, the button does nothing.
    if (saveLevelCallback) saveLevelCallback();
}

// ---- The booster buttons

EditerGameBoosterMenuItem* EditerGameBoosterMenuItem::createWithType(BoosterType type, bool guide) {
    auto* button = make<EditerGameBoosterMenuItem>();
    return button->initWithType(type, guide) ? button : nullptr;
}

}  // namespace plumvale
