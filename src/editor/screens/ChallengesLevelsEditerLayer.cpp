/*
 * Lists the challenges in a bar and shows the levels of the chosen one as a fixed grid of buttons.
 * The chosen challenge number is the state that everything follows: the bar marks it and the
 * buttons are looked up by it. The bar is refreshed before the buttons, because that step limits
 * the number to the challenges that exist. Pressing a button that has a level opens it on the
 * canvas.
 */
#include "editor/screens/ChallengesLevelsEditerLayer.h"

#include "editor/screens/EditorListLayout.h"
#include "engine/base/Log.h"
#include "engine/input/Menu.h"
#include "engine/scene/View.h"
#include "level-document/EditerLevelManager.h"
#include "liveops/modes/ChallengeStages.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kBarSpacing = 30;
constexpr int kButtonsPerRow = 3;
/// In points: the first row below the window's top, and the rows apart.
constexpr float kFirstRowBelowTop = 200;
constexpr float kRowSpacing = 40;

EditerLevelManager& levels() {
    return *EditerLevelManager::getInstance();
}

}  // namespace

// ---- A level's button

EditChallengeLevelButton* EditChallengeLevelButton::create(EditerChallengeLevelCfg* cfg) {
    auto* button = make<EditChallengeLevelButton>();
    return button->init(cfg) ? button : nullptr;
}

// The text is fixed here and the button has no way to reload it, so showing a changed level takes
// a new button. Without a level the default look is used and levelCfg stays null, which
// levelAction checks.
bool EditChallengeLevelButton::init(EditerChallengeLevelCfg* cfg) {
    levelCfg = cfg;
    // Challenge levels show no difficulty.
    const LevelButtonLook look = cfg ? markedLook(*cfg, {formatText("关卡%d", cfg->getLevelID())}) : LevelButtonLook{};
    LabelExt* label = makeListLabel(look.text, listFontSize());
    label->setTextColor(look.color);
    return MenuItemSprite::init(label, nullptr, nullptr, nullptr);
}

// ---- The list

Scene* ChallengesLevelsEditerLayer::scene(int challenge) {
    Scene* scene = Scene::create();
    if (ChallengesLevelsEditerLayer* layer = create(challenge)) scene->addChild(layer);
    return scene;
}

ChallengesLevelsEditerLayer* ChallengesLevelsEditerLayer::create(int challenge) {
    auto* layer = make<ChallengesLevelsEditerLayer>();
    // Must be set before init, which builds the bar and the buttons from it.
    layer->currentChallenge = challenge;
    return layer->init() ? layer : nullptr;
}

bool ChallengesLevelsEditerLayer::init() {
    if (!TestLayerBase::init()) return false;
    fontSize = listFontSize();
    lineHeight = listLineHeight();
    const float titleY = listTitleY(lineHeight);

    titleLabel = makeListLabel("副本关卡", fontSize);
    titleLabel->setAnchorPoint({0, 0.5f});
    titleLabel->setPosition({listMargin(), titleY});
    addChild(titleLabel);
    placeHeaderButtons(*baseMenu_, titleY,
                       {{"新建副本", [this](MenuItem* sender) { createNewChallengeAction(sender); }},
                        {"重新加载", [this](MenuItem* sender) { reloadAction(sender); }}});

    challengeBar.emplace(lineHeight, fontSize, kBarSpacing,
                         [this](MenuItem* sender) { sectionMenuItemAction(sender); });
    challengeBar->addTo(*this, titleY - 2 * lineHeight);
    // Comes before the buttons are built, since it may lower the challenge number they are looked
    // up with.
    updateSectionScrollLayer();

    levelButtonMenu = Menu::create();
    levelButtonMenu->setPosition({0, 0});
    addChild(levelButtonMenu);
    updateChallengeLevelButtons();
    return true;
}

void ChallengesLevelsEditerLayer::updateSectionScrollLayer() {
    const int count = levels().totalChallengeCount();
    // Keeps the selection within the existing challenges, for a number passed in from outside or
    // after a reload that found fewer. With none, it becomes 0 and the bar gets no texts.
    currentChallenge = std::min(currentChallenge, count);
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k) texts.push_back(formatText("副本_%d", k));
    challengeBar->rebuild(texts, currentChallenge);
}

void ChallengesLevelsEditerLayer::updateChallengeLevelButtons() {
    // The old buttons are dropped and the whole grid is built again, so calling this repeatedly
    // never stacks buttons on each other.
    levelButtonMenu->removeAllChildren();
    const Size window = View::size();
    // Level numbers start at 1, while columns and rows count from 0. Button 5 has column 1 and row
    // 1: it stands at half the width, 240 below the top.
    for (int i = 1; i <= kChallengeLevelCount; ++i) {
        EditChallengeLevelButton* button =
            EditChallengeLevelButton::create(levels().getChallengeLevelCfg(currentChallenge, i));
        const int column = (i - 1) % kButtonsPerRow;
        const int row = (i - 1) / kButtonsPerRow;
        button->setPosition({window.width / 6 * static_cast<float>(2 * column + 1),
                             window.height - kFirstRowBelowTop - kRowSpacing * static_cast<float>(row)});
        button->setCallback([this](MenuItem* sender) { levelAction(sender); });
        levelButtonMenu->addChild(button);
    }
}

// ---- Actions

void ChallengesLevelsEditerLayer::sectionMenuItemAction(MenuItem* sender) {
    // A choice the bar does not accept leaves the buttons untouched.
    if (!challengeBar->choose(sender)) return;
    currentChallenge = sender->getTag();
    updateChallengeLevelButtons();
}

void ChallengesLevelsEditerLayer::levelAction(MenuItem* sender) {
    const auto* button = dynamic_cast<EditChallengeLevelButton*>(sender);
    // A place without a level still has a button in the menu, so a press there arrives here and is
    // ignored.
    if (button && button->getLevelCfg()) openCanvas(button->getLevelCfg());
}

void ChallengesLevelsEditerLayer::createNewChallengeAction(MenuItem*) {
    levels().createNewChallenge();
    // Selects the highest number after the creation, so the count must be read again at this
    // point.
    currentChallenge = levels().totalChallengeCount();
    updateSectionScrollLayer();
    updateChallengeLevelButtons();
}

void ChallengesLevelsEditerLayer::reloadAction(MenuItem*) {
    levels().reloadAllChallengeLevelCfgs();
    currentChallenge = std::min(currentChallenge, levels().totalChallengeCount());
    updateSectionScrollLayer();
    // Needed even when the selection stays the same, because the existing buttons keep the text
    // they were created with.
    updateChallengeLevelButtons();
}

void ChallengesLevelsEditerLayer::backAction(MenuItem*) {
    returnToMenu();
}

}  // namespace plumvale
