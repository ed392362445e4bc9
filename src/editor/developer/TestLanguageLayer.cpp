/*
 * Lists the supported languages in two columns and applies the tapped one at once. Each item
 * carries its language as its tag, which both the tap handler and the highlighting read back. A
 * change goes first to the language manager, then to the settings, and only then to the texts,
 * because those ask the manager for the current language.
 */
#include "editor/developer/TestLanguageLayer.h"

#include "app/DataManager.h"
#include "app/records/AppSettings.h"
#include "editor/developer/TestLayout.h"
#include "engine/input/Menu.h"
#include "engine/scene/View.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kFontSize = 20;
constexpr Vec2 kTitleFromTopLeft{20, 50};
constexpr Color kOtherLanguageColor{128, 128, 128, 255};

std::string titleText() {
    return "当前语言: " + VTLanguageManager::getLanguageNameCN(VTLanguageManager::currentGameLanguage());
}

}  // namespace

Scene* TestLanguageLayer::scene() {
    Scene* scene = Scene::create();
    if (TestLanguageLayer* layer = create()) scene->addChild(layer);
    return scene;
}

bool TestLanguageLayer::init() {
    if (!TestLayerBase::init()) return false;
    titleLabel_ = createLabel(titleText(), kFontSize);
    titleLabel_->setAnchorPoint({0, 1});
    titleLabel_->setPosition({kTitleFromTopLeft.x, View::size().height - kTitleFromTopLeft.y});
    addChild(titleLabel_);

    Menu* menu = Menu::create();
    for (VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        MenuItem* item = createLabelItem(VTLanguageManager::getLanguageNameCN(language), kFontSize,
                                         [this](MenuItem* sender) { selectLanguageAction(sender); });
        // The tag is the only link from an item back to its language; the items' order is not used
        // for it.
        item->setTag(static_cast<int>(language));
        languageItems_.emplace_back(item);
        menu->addChild(item);
    }
    // Every row is full.
    if (languageItems_.size() % 2 == 1) menu->addChild(createLabelItem("", kFontSize, nullptr));
    // With five languages the blank item makes six, so three rows of two. The blank is not in
    // languageItems_, so showLanguages leaves it alone.
    alignInColumns(*menu, 2);
    addChild(menu);
    showLanguages();
    return true;
}

void TestLanguageLayer::showLanguages() {
    for (const MenuItem* item : languageItems_) {
        const auto language = static_cast<VTLanguageType>(item->getTag());
        LabelExt* label = labelOf(item);
        label->setString(VTLanguageManager::getLanguageNameCN(language));
        label->setTextColor(language == VTLanguageManager::currentGameLanguage() ? color::kWhite : kOtherLanguageColor);
    }
}

void TestLanguageLayer::selectLanguageAction(MenuItem* sender) {
    // An item without a label is ignored before its tag is taken for a language.
    if (!labelOf(sender)) return;
    const auto language = static_cast<VTLanguageType>(sender->getTag());
    if (language != VTLanguageManager::currentGameLanguage()) {
        VTLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
        DataManager::sharedAppSettings()->setLanguageSetting(language);
        titleLabel_->setString(titleText());
        showLanguages();
        reload();
    }
    // Runs for the language already in use too, where nothing else is done.
    DataManager::saveAppData();
}

void TestLanguageLayer::backAction(MenuItem*) {
    returnToMenu();
}

}  // namespace plumvale
