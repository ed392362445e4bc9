/*
 * Captures tutorial bubbles as pictures, for the current settings or for whole lists of them. The
 * buttons pass lists of definitions and languages to run_, which reports back through the
 * callbacks set in init(). For a pair, startTestLevelGuide() writes its pictures in one go and
 * then, after a pause, asks run_ to move on. The toggles change a setting by hand and also follow
 * the run; their indexes are places in languages_ and definitions_, so those lists must keep the
 * order in which the toggles were filled.
 */
#include "editor/developer/TestLevelGuide.h"

#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "core/services/VTSystemAlert.h"
#include "editor/developer/Definitions.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Surface.h"
#include "engine/input/Menu.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "level/config/LevelCfg.h"
#include "liveops/guide/GuideCfg.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/text/LabelExt.h"
#include "ui/tips/GuideInfoNode.h"

namespace plumvale {
namespace {

constexpr float kTitleFontSize = 20;
constexpr float kItemFontSize = 18;
constexpr float kToggleX = 120;
constexpr float kRowStep = 30;
// An upper bound for the search; a guide normally ends sooner, at the first step without a
// configuration.
constexpr int kMostGuideSteps = 999;
/// Bubbles that no guide level reaches, checked all the same.
constexpr std::pair<int, int> kExtraGuides[] = {{19, 1}, {24, 1}, {28, 1}};
// In seconds.
constexpr float kPauseBetweenPairs = 1;

/// Where the bubbles of the language and definition in force go.
std::string captureFolder() {
    // Worked out afresh for each picture, so the files follow the settings as the run changes
    // them. The folder is created here because the picture is saved into it straight afterwards.
    std::string folder = Files::writableFolder() + "TestLevelGuide/";
    const VTDefinitionType definition = VTResolutionManager::sharedInstance()->getDefinition();
    folder += definitionText(definition) + "/";
    folder += VTLanguageManager::getLanguageName(VTLanguageManager::currentGameLanguage()) + "/";
    Files::createFolder(folder);
    return folder;
}

}  // namespace

Scene* TestLevelGuide::scene() {
    Scene* scene = Scene::create();
    // If the layer cannot be built, the scene is returned empty.
    if (TestLevelGuide* layer = create()) scene->addChild(layer);
    return scene;
}

bool TestLevelGuide::init() {
    if (!TestLayerBase::init()) return false;
    setContentSize(View::size());
    controlMenu_ = Menu::create();
    controlMenu_->setAnchorPoint({0, 0});
    controlMenu_->setPosition({0, 0});
    addChild(controlMenu_);

    // Rows are counted down from the safe top edge. In a window 800 high with a top edge of 40,
    // top is 760: the toggles stand at 730 and 700, the buttons at 730, 700 and 670 on the right.
    const float top = View::size().height - VTResolutionManager::getSafeTopEdge();
    languages_ = VTLanguageManager::sharedInstance()->getAllSupportLanguage();
    std::vector<std::string> languageNames;
    for (VTLanguageType language : languages_) languageNames.push_back(VTLanguageManager::getLanguageNameCN(language));
    languageToggle_ = addToggle("当前语言:", top - kRowStep, languageNames,
                                [this](MenuItem* sender) { selectLanguageAction(sender); });
    languageToggle_->setSelectedIndex(placeOf(languages_, VTLanguageManager::currentGameLanguage()));

    definitions_ = gameDefinitions();
    std::vector<std::string> definitionNames;
    for (VTDefinitionType definition : definitions_) definitionNames.push_back(definitionText(definition));
    definitionToggle_ = addToggle("当前分辨率:", top - 2 * kRowStep, definitionNames,
                                  [this](MenuItem* sender) { definitionSelectedAction(sender); });
    definitionToggle_->setSelectedIndex(placeOf(definitions_, VTResolutionManager::sharedInstance()->getDefinition()));

    // The run changes the settings itself, so the information labels and the toggle are brought
    // into line here. A definition that the toggle does not offer leaves it where it was.
    run_.definitionApplied = [this](VTDefinitionType definition) {
        reload();
        if (const int place = placeOf(definitions_, definition); place >= 0) definitionToggle_->setSelectedIndex(place);
    };
    run_.languageApplied = [this](VTLanguageType language) {
        reload();
        if (const int place = placeOf(languages_, language); place >= 0) languageToggle_->setSelectedIndex(place);
    };
    run_.testPair = [this] { startTestLevelGuide(); };
    run_.finished = [] { VTSystemAlert::create("测试完毕", "关卡引导测试完毕")->show(); };

    const std::pair<const char*, void (TestLevelGuide::*)(MenuItem*)> buttons[] = {
        {"测试全部分辨率", &TestLevelGuide::testAllResolutionAction},
        {"测试全部语言", &TestLevelGuide::testAllLanguageAction},
        {"测试全部语言及分辨率", &TestLevelGuide::testAllAction}};
    for (int row = 1; const auto& [text, action] : buttons) {
        // The member pointer is copied into the callback, because buttons is a local array that is
        // gone by the time of a tap.
        MenuItem* button = createLabelItem(text, kTitleFontSize,
                                           [this, action = action](MenuItem* sender) { (this->*action)(sender); });
        button->setAnchorPoint({1, 0.5f});
        button->setPosition({View::size().width, top - kRowStep * row++});
        controlMenu_->addChild(button);
    }
    return true;
}

// y is the vertical centre of both the title and the toggle. The items have no callbacks of their
// own; the toggle's callback reads the selected index, which matches the place in the given list.
MenuItemToggle* TestLevelGuide::addToggle(const std::string& title, float y, const std::vector<std::string>& items,
                                          MenuCallback callback) {
    LabelExt* label = createLabel(title, kTitleFontSize);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({0, y});
    addChild(label);
    std::vector<Retained<MenuItem>> options;
    for (const std::string& item : items) options.emplace_back(createLabelItem(item, kItemFontSize, nullptr));
    MenuItemToggle* toggle = MenuItemToggle::create(std::move(options), std::move(callback));
    toggle->setAnchorPoint({0, 0.5f});
    toggle->setPosition({kToggleX, y});
    controlMenu_->addChild(toggle);
    return toggle;
}

void TestLevelGuide::selectLanguageAction(MenuItem*) {
    const int place = languageToggle_->getSelectedIndex();
    // The index is checked because it is used directly on the vector.
    if (place < 0 || place >= std::ssize(languages_)) return;
    TestRun::useLanguage(languages_[place]);
    reload();
}

void TestLevelGuide::definitionSelectedAction(MenuItem*) {
    const int place = definitionToggle_->getSelectedIndex();
    if (place < 0 || place >= std::ssize(definitions_)) return;
    TestRun::useDefinition(definitions_[place]);
    reload();
}

// A setting that is not to be varied goes in as a list of one, the value in force now. With 3
// definitions and 10 languages, (true, false) covers 3 pairs and (true, true) covers 30.
void TestLevelGuide::testAllLevelGuide(bool allDefinitions, bool allLanguages) {
    run_.start(allDefinitions ? definitions_ : std::vector{VTResolutionManager::sharedInstance()->getDefinition()},
               allLanguages ? languages_ : std::vector{VTLanguageManager::currentGameLanguage()});
}

// The guide texture is loaded before the first bubble is built.
void TestLevelGuide::startTestLevelGuide() {
    ResourceManager::loadTextureForKey("GameLayer/GuideNode");
    DataConfig* config = DataConfig::shareInstance();
    for (int levelID = 1; levelID <= kMaxLevelID; ++levelID) {
        const LevelCfg* level = config->getLevelCfg(levelID);
        // A level that is missing or has no guide leaves this null, and the loop below then does
        // nothing. A guide with steps 1 to 3 gives three pictures and stops when step 4 is not
        // found.
        const GuideCfg* guide = level && level->isGuide() ? config->getGuideCfg(levelID) : nullptr;
        for (int step = 1; guide && step <= kMostGuideSteps && guide->getGuideStepCfg(step); ++step)
            testGuide(levelID, step);
    }
    for (const auto& [levelID, step] : kExtraGuides) testGuide(levelID, step);
    // The pause runs as an action on this layer, so the method returns and frames go on before the
    // next pair starts.
    run(act::after(kPauseBetweenPairs, [this] { startTestNextLanguage(); }));
}

// One key names both the content and the file: level 12, step 1 gives "Guide_12_1" and
// "Guide_12_1.png". A picture that cannot be made or saved is logged, and the run continues with
// the next bubble.
void TestLevelGuide::testGuide(int levelID, int step) {
    const std::string key = formatText("Guide_%d_%d", levelID, step);
    GuideInfoNode* bubble = GuideInfoNode::createWithContent(key, false);
    const Size size = bubble->getContentSize();
    // The bubble stands in a picture twice its height, where its own position puts it.
    const std::optional<Image> picture = Surface::picture(*bubble, {size.width, 2 * size.height});
    if (!picture || !picture->savePng(captureFolder() + key + ".png")) Log::error("cannot capture " + key);
}

void TestLevelGuide::backAction(MenuItem*) {
    returnToMenu();
}

}  // namespace plumvale
