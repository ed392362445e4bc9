/*
 * Builds the developer menu that stands before the game: it picks language and definition, and
 * opens test screens, editors or the game itself. The list of definitions and the flag for a
 * chosen one belong to the process, so they outlast the layer, which is built anew on each visit.
 * The toggle's index is the common currency: 0 means automatic, and k means the definition at k -
 * 1. That index is also what the preferences keep, and a stored one is applied again once the menu
 * is complete.
 */
#include "editor/developer/TestLayer.h"

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/records/AppSettings.h"
#include "core/services/VTSystemMessage.h"
#include "core/time/VTDateOnline.h"
#include "editor/developer/Definitions.h"
#include "editor/developer/TestGameAlert.h"
#include "editor/developer/TestLanguageLayer.h"
#include "editor/developer/TestLayout.h"
#include "editor/developer/TestLevelGuide.h"
#include "editor/developer/TestResolutionLayer.h"
#include "editor/screens/AllLevelsEditerLayer.h"
#include "editor/screens/ChallengesLevelsEditerLayer.h"
#include "engine/base/Log.h"
#include "engine/input/Menu.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"
#include "engine/system/Preferences.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/services/VTAppHelper.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/screen/LoadingTransitionScene.h"
#include "ui/screen/SceneRouter.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr char kDefinitionIndexKey[] = "TestDefinitionIndex";
constexpr float kMenuFontSize = 22;
constexpr float kTitleBelowTop = 50;
constexpr float kStartY = 100;
constexpr float kFadeSeconds = 0.5f;

// For the whole process: the definitions that the game can be drawn in, and what the menu has chosen.
std::vector<VTDefinitionType> definitions;
// True while a single definition is forced. A newly built menu reads it to decide whether its
// toggle has to be moved off automatic.
bool definitionChosen = false;
bool exiting = false;

std::string languageText(const char* prefix) {
    return prefix + VTLanguageManager::getLanguageNameCN(VTLanguageManager::currentGameLanguage());
}

std::string machineResolutionText() {
    const Size frame = VTResolutionManager::sharedInstance()->getSystemFrameSize();
    // The casts match %d and drop any fraction: a width of 1334.5 reads 1334.
    return formatText("机器分辨率: (%dx%d)", static_cast<int>(frame.width), static_cast<int>(frame.height));
}

/// The merge board and the town need the server's time, and open without it all the same.
void warnWithoutServerTime() {
    // With the time known there is no message. Otherwise the message shows on each call, but a
    // request starts only when none is under way.
    if (VTDateOnline::isUpdated()) return;
    if (!VTDateOnline::isUpdating()) VTDateOnline::updateServerTime(VTDateOnline::kDefaultTimeout);
    VTSystemMessage::create("还没有请求到服务器时间！！！")->show();
}

}  // namespace

Scene* TestLayer::scene() {
    Scene* scene = Scene::create();
    if (TestLayer* layer = create()) scene->addChild(layer);
    return scene;
}

bool TestLayer::init() {
    const VTLanguageType saved = DataManager::sharedAppSettings()->getLanguageSetting();
    // The zero value counts as no saved language and leaves the current one in force. This comes
    // before the menu is built, because its labels are written in terms of the current language.
    if (saved != VTLanguageType{}) VTLanguageManager::sharedInstance()->setCurrentGameLanguage(saved);
    if (!TestLayerBase::init()) return false;
    // Has to be filled before createLayerForTest, which makes one toggle item for each entry.
    if (definitions.empty()) definitions = gameDefinitions();
    createLayerForTest();
    return true;
}

// The keys double as toggle indexes. Two definitions give keys 0, 1 and 2, with definitions[0]
// under 1 and definitions[1] under 2.
TestOptions TestLayer::definitionOptions() const {
    TestOptions options{{0, "清晰度: 自动"}};
    for (int k = 1; k <= std::ssize(definitions); ++k) {
        options[k] = "清晰度: " + definitionText(definitions[k - 1]);
    }
    return options;
}

void TestLayer::createLayerForTest() {
    const Size window = View::size();
    titleLabel_ = createLabel("选择语言分辨率测试", kMenuFontSize);
    // Measured down from the top and below the safe edge: a height of 1136 with an edge of 44 puts
    // the title at 1042.
    titleLabel_->setPosition(
        {window.width / 2, window.height - kTitleBelowTop - VTResolutionManager::getSafeTopEdge()});
    addChild(titleLabel_);

    Menu* menu = Menu::create();
    languageMenuItem_ = createLabelItem(languageText("当前语言 : "), kMenuFontSize,
                                        [this](MenuItem* sender) { languageSelectedAction(sender); });
    menu->addChild(languageMenuItem_);
    std::vector<Retained<MenuItem>> items;
    // The items have no action of their own; the toggle's single callback reads the selected index
    // instead.
    for (const auto& [tag, text] : definitionOptions())
        items.emplace_back(createLabelItem(text, kMenuFontSize, nullptr));
    definitionToggle_ =
        MenuItemToggle::create(std::move(items), [this](MenuItem* sender) { definitionSelectedAction(sender); });
    menu->addChild(definitionToggle_);
    resolutionMenuItem_ = createLabelItem(machineResolutionText(), kMenuFontSize,
                                          [this](MenuItem* sender) { resolutionSelectedAction(sender); });
    menu->addChild(resolutionMenuItem_);
    menu->addChild(createLabelItem("测试工具GM", kMenuFontSize, [this](MenuItem* item) { testToolLayerAction(item); }));
    menu->addChild(createLabelItem("广告测试", kMenuFontSize, [this](MenuItem* item) { testAdsAction(item); }));
    menu->addChild(
        createLabelItem("测试弹出框界面", kMenuFontSize, [this](MenuItem* item) { testGameAlertAction(item); }));
    // The entry exists only when the router has a scene for the route, since testMergeAction asks
    // for that scene without checking. The town's entry below follows the same rule.
    if (SceneRouter::has<route::MergeBoard>())
        menu->addChild(createLabelItem("合成主界面", kMenuFontSize, [this](MenuItem* item) { testMergeAction(item); }));
    if (SceneRouter::has<route::Town>())
        menu->addChild(createLabelItem("小镇主界面", kMenuFontSize, [this](MenuItem* item) { testTownAction(item); }));
    menu->addChild(
        createLabelItem("关卡引导测试", kMenuFontSize, [this](MenuItem* item) { testLevelGuideAction(item); }));
    menu->addChild(createLabelItem("关卡编辑器", kMenuFontSize, [this](MenuItem* item) { levelEditAction(item); }));
    menu->addChild(
        createLabelItem("副本编辑器", kMenuFontSize, [this](MenuItem* item) { challengeLevelEditAction(item); }));
    alignInColumns(*menu, 1);
    addChild(menu);

    if (definitionChosen) {
        const auto found = std::ranges::find(definitions, VTResolutionManager::sharedInstance()->getDefinition());
        // A definition found at offset 2 selects index 3, past the automatic item. One that is not
        // in the list shows as automatic.
        definitionToggle_->setSelectedIndex(found == definitions.end() ? 0 : 1 + (found - definitions.begin()));
    }
    // On this screen backAction starts the game, so the back item is labelled for that.
    backMenuItem_->setNormalImage(createLabel("开始游戏", kMenuFontSize));
    backMenuItem_->setPosition({window.width / 2, kStartY});

    const int stored = Preferences::getInt(kDefinitionIndexKey);
    // With three definitions, 1 to 3 are applied; 0 needs no action, and 4, perhaps stored when
    // the list was longer, is passed over.
    if (stored > 0 && stored <= std::ssize(definitions)) {
        definitionToggle_->setSelectedIndex(stored);
        // The action takes its choice from the toggle, so the index is set first. It ends in
        // reload, which relabels menu items, so this step stays after they are all built.
        definitionSelectedAction(definitionToggle_);
    }
}

void TestLayer::definitionSelectedAction(MenuItem*) {
    const int item = definitionToggle_->getSelectedIndex();
    // Automatic with an empty list has nothing to apply, so neither the definitions nor the stored
    // index are touched.
    if (item == 0 && definitions.empty()) {
        definitionChosen = false;
        return;
    }
    applyDefinition(item);
    Preferences::setInt(kDefinitionIndexKey, item);
}

void TestLayer::applyDefinition(int item) {
    definitionChosen = item > 0;
    if (item > std::ssize(definitions)) return;
    // Item 2 passes a list holding only definitions[1]; item 0 passes the whole list. The bounds
    // check above keeps the index within the list.
    useDefinitions(item > 0 ? std::vector{definitions[item - 1]} : definitions);
    reload();
}

void TestLayer::reload() {
    TestLayerBase::reload();
    // The toggle is null until createLayerForTest has made it, and before that there are no items
    // to relabel.
    if (!definitionToggle_) return;
    languageMenuItem_->setNormalImage(createLabel(languageText("当前语言: "), kMenuFontSize));
    // The definitions are found once for the process, so the toggle's items stay as they are.
    resolutionMenuItem_->setNormalImage(createLabel(machineResolutionText(), kMenuFontSize));
}

void TestLayer::languageSelectedAction(MenuItem*) {
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, TestLanguageLayer::scene()));
}

void TestLayer::resolutionSelectedAction(MenuItem*) {
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, TestResolutionLayer::scene()));
}

void TestLayer::testLevelGuideAction(MenuItem*) {
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, TestLevelGuide::scene()));
}

void TestLayer::testGameAlertAction(MenuItem*) {
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, TestGameAlert::scene()));
}

void TestLayer::levelEditAction(MenuItem*) {
    // The configuration is initialised before the editor's scene is created; the challenge editor
    // and the game's start keep the same order.
    DataConfig::shareInstance()->initConfig();
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, AllLevelsEditerLayer::scene(-1)));
}

void TestLayer::challengeLevelEditAction(MenuItem*) {
    DataConfig::shareInstance()->initConfig();
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, ChallengesLevelsEditerLayer::scene(1)));
}

void TestLayer::testToolLayerAction(MenuItem*) {}

void TestLayer::testAdsAction(MenuItem*) {}

void TestLayer::testMergeEditerAction(MenuItem*) {}

void TestLayer::testMergeAction(MenuItem*) {
    warnWithoutServerTime();
    Stage::replaceScene(LoadingTransitionScene::create(SceneRouter::scene(route::MergeBoard{})));
}

void TestLayer::testTownAction(MenuItem*) {
    warnWithoutServerTime();
    Stage::replaceScene(LoadingTransitionScene::create(SceneRouter::scene(route::Town{})));
}

void TestLayer::backAction(MenuItem* sender) {
    enterGameAction(sender);
}

void TestLayer::enterGameAction(MenuItem*) {
    DataConfig::shareInstance()->initConfig();
    Stage::replaceScene(LoadingTransitionScene::create(SceneRouter::scene(route::FirstScene{})));
}

void TestLayer::exitGame() {
    // exchange returns the earlier value, so the first call gets false and goes on, while each
    // later one returns here. The flag is not reset, so saving and leaving happen once per
    // process.
    if (std::exchange(exiting, true)) return;
    // Saving comes before the exit call, because nothing after that call can be relied on to run.
    DataManager::saveBeforeLeaving();
    VTAppHelper::exitGame();
}

}  // namespace plumvale
