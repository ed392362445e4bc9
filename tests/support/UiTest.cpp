/*
 * Puts a bare screen on stage at a chosen window size and language, for tests to fill, tap and
 * photograph. `setWindow` builds that screen anew, so whatever a test showed before is gone after
 * it, and the helpers that go through windows call the test's function again for each. Content
 * reported missing along the way fails the running test. Language is shared by the whole process,
 * so the fixture puts back the one it found.
 */
#include "support/UiTest.h"

#include <cstdlib>

#include "core/events/VTEventCenter.h"
#include "engine/base/Log.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Surface.h"
#include "engine/input/Input.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "engine/text/EditBox.h"
#include "host/player/SceneSearch.h"
#include "support/LanguagesAndWindows.h"
#include "ui/Kit.h"
#include "ui/screen/DisplaySetup.h"

namespace plumvale {
namespace {

struct WindowShape {
    const char* name;
    Size size;
};
// The first shape is also the window that each test starts with.
constexpr WindowShape kShapes[] = {{"9x16", {720, 1280}}, {"9x21", {720, 1680}}, {"3x4", {720, 960}}};
constexpr Color kBackdrop{96, 150, 110};

}  // namespace

UiTest::UiTest() : foundLanguage_(VTLanguageManager::currentGameLanguage()) {
    failOnMissingContent();
    // PLUMVALE_SHOTS_LANGUAGE=de shoots every look in German, to see that no longer text overflows.
    if (const char* code = std::getenv("PLUMVALE_SHOTS_LANGUAGE")) {
        const VTLanguageType language = VTLanguageManager::getLanguageFromPlatformLanguage(code);
        VTLanguageManager::sharedInstance()->addSupportLanguage(language);
        setLanguage(language);
    }
    setWindow(kShapes[0].size);
}

UiTest::~UiTest() {
    Log::setMissingContentWatcher(nullptr);
    if (VTLanguageManager::currentGameLanguage() != foundLanguage_) setLanguage(foundLanguage_);
}

void UiTest::failOnMissingContent() {
    Log::setMissingContentWatcher([](std::string_view line) { ADD_FAILURE() << line; });
}

void UiTest::setWindow(Size size) {
    View::setFrameSize(size);
    setUpDisplay();
    ResourceManager::loadTextureForKey(kCommonSheet);
    showBareScreen();
}

void UiTest::showBareScreen() {
    screen_ = make<LayerBoard>();
    scene_ = LayerBoard::builtSceneWith(screen_);
    Stage::replaceScene(scene_);
    screen_->addChild(ColorLayer::create(kBackdrop), -1);
    screen_->enableLayer();
    Stage::step();
}

void UiTest::openAlert(AlertBoard* alert) {
    ASSERT_NE(alert, nullptr);
    // Holds the dialog through the wait, as the condition below keeps only a bare pointer to it.
    const Retained<AlertBoard> alive = alert;
    alert->showInNode(screen_);
    EXPECT_TRUE(player::waitUntil([alert] { return alert->isEnabled(); }, 10)) << "The dialog never took input";
}

void UiTest::showNode(Node* node) {
    // A button goes into the screen's menu, anything else onto the screen itself.
    place(node, dynamic_cast<MenuItem*>(node) ? static_cast<Node*>(screen_->getMenu()) : screen_.get());
}

void UiTest::tap(std::string_view what) {
    const Node* node = player::find(what);
    ASSERT_NE(node, nullptr) << "Nothing on screen is called " << what;
    player::tap(*node);
    player::wait(1);
}

void UiTest::retype(EditBox* box, const std::string& text) {
    ASSERT_NE(box, nullptr);
    player::tap(*box);
    // A character takes a byte at the least.
    for (std::size_t left = box->getString().size(); left > 0; --left) Input::editKey(EditKey::Backspace);
    Input::typeText(text);
    Input::editKey(EditKey::Enter);
    player::wait(0.1);
}

void UiTest::setLanguage(VTLanguageType language) {
    VTLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
    // Posted after the change, so that listeners which ask for the language get the new one.
    VTEventCenter::post(kCustomEvent_UpdatedLanguage);
}

void UiTest::inEveryLanguageAndWindow(const std::function<void()>& look) {
    for (const Size window : kPhoneWindows) {
        setWindow(window);
        inEveryLanguage(look);
    }
}

// The screen is not rebuilt between languages, so `look` finds what its last call left there. The
// last language stays set afterwards, until the test sets another or the fixture ends.
void UiTest::inEveryLanguage(const std::function<void()>& look) {
    const Size window = View::frameSize();
    for (const VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        SCOPED_TRACE(formatText("%.0fx%.0f, %s", window.width, window.height,
                                VTLanguageManager::getLanguageCode(language).c_str()));
        setLanguage(language);
        look();
    }
}

std::vector<std::string> UiTest::buttonWordsOnTwoLines() {
    std::vector<std::string> found;
    for (const Label* label : player::findAll<Label>()) {
        // Counts only labels that sit directly in a button, not those deeper inside it.
        if (label->lineCount() < 2 || !dynamic_cast<const MenuItem*>(label->getParent())) continue;
        std::string lines;
        for (const std::string& line : player::linesAsSet(*label)) lines += (lines.empty() ? "" : "| ") + line;
        found.push_back(lines);
    }
    return found;
}

void UiTest::shoot(const std::string& name) {
    const char* folder = std::getenv("PLUMVALE_SHOTS");
    // Without PLUMVALE_SHOTS no picture is taken, so tests can keep their calls in ordinary runs.
    if (!folder) return;
    const auto image = Surface::screenshot();
    EXPECT_TRUE(image && Files::createFolder(folder) && image->savePng(std::string(folder) + "/" + name + ".png"));
}

void UiTest::shootAtEveryShape(const std::string& name, const std::function<void()>& arrange) {
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        setWindow(shape.size);
        // Has to follow `setWindow`, which would clear away what it arranges. For the name "shop"
        // the pictures are shop-9x16, shop-9x21 and shop-3x4.
        arrange();
        shoot(name + "-" + shape.name);
    }
}

}  // namespace plumvale
