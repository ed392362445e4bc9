/*
 * Lets a tester run the game at the frame size of another device. The menus are filled once in
 * init(), with tags that lead from an item back to its size. A tap recolours the items through
 * select() and then goes to useFrameSize(), which sets the size on the shared resolution manager,
 * refits the game and reloads the screen. Since the window may have a new shape after that,
 * reload() also places the menus again.
 */
#include "editor/developer/TestResolutionLayer.h"

#include "editor/developer/TestLayout.h"
#include "engine/base/Log.h"
#include "engine/input/Menu.h"
#include "engine/scene/View.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/screen/DisplaySetup.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kFontSize = 22;
constexpr float kCurrentDeviceBelowTop = 30;
constexpr Color kUnselectedColor{150, 150, 150, 255};
/// The definitions that it offers, each in a column at that share of the window's width.
constexpr std::pair<VTDefinitionType, float> kDefinitionColumns[] = {
    {kDefinition480P, 0.25f}, {kDefinition720P, 0.5f}, {kDefinition1080P, 0.75f}};
constexpr float kDefinitionsHeight = 0.4f;
constexpr Vec2 kPhonesAt{0.5f, 0.7f};

std::string sizeText(Size size) {
    return formatText("%dx%d", static_cast<int>(size.width), static_cast<int>(size.height));
}

VTResolutionManager& resolutions() {
    return *VTResolutionManager::sharedInstance();
}

}  // namespace

Scene* TestResolutionLayer::scene() {
    Scene* scene = Scene::create();
    if (TestResolutionLayer* layer = create()) scene->addChild(layer);
    return scene;
}

bool TestResolutionLayer::init() {
    if (!TestLayerBase::init()) return false;
    Menu* menu = Menu::create();
    menu->setPosition({0, 0});
    addChild(menu);
    // The empty size stands for no test size; the item's action passes the same value to
    // useFrameSize().
    currentDeviceMenuItem_ = addSizeItem(*menu, "当前设备: " + sizeText(View::frameSize()), {},
                                         [this](MenuItem* sender) { currentDeviceResolutionAction(sender); });

    for (const auto& [definition, share] : kDefinitionColumns) {
        Menu* column = Menu::create();
        const std::vector<VTResolutionType> types = VTResolution::getResolutions(definition);
        for (int i = 0; i < std::ssize(types); ++i) {
            const Size size = VTResolution::create(types[i])->getResolutionSize();
            // The tag is the place within this column and repeats in the others, so the callback
            // carries the definition along with it.
            addSizeItem(*column, sizeText(size), size, [this, definition = definition](MenuItem* sender) {
                useResolutionOf(definition, sender);
            })->setTag(i);
        }
        // Alignment measures the items, so it has to follow the loop that adds them.
        alignInColumns(*column, 1);
        definitionMenus_.push_back(column);
        addChild(column);
    }

    phoneSizes_ = {{"iPhone XS Max", {1242, 2688}},
                   {"iPhone XS", {1125, 2436}},
                   {"iPhone 8", {750, 1334}},
                   {"iPhone 5", {640, 1136}},
                   {"iPhone 4", {640, 960}}};
    phoneMenu_ = Menu::create();
    // Each tagged with its place in the table.
    for (int place = 0; const auto& [name, size] : phoneSizes_) {
        addSizeItem(*phoneMenu_, name + "(" + sizeText(size) + ")", size, [this](MenuItem* sender) {
            resolutioniOSAction(sender);
        })->setTag(place++);
    }
    alignInColumns(*phoneMenu_, 1);
    addChild(phoneMenu_);
    // The reload() inside the base init() came too early to place anything, so the finished menus
    // are placed here.
    placeMenus();
    return true;
}

// An item whose size equals the test size in force becomes the selected one and keeps its label's
// colour; others are greyed. The item is returned so that the caller can tag it.
MenuItem* TestResolutionLayer::addSizeItem(Menu& menu, const std::string& text, Size size, MenuCallback callback) {
    MenuItem* item = createLabelItem(text, kFontSize, std::move(callback));
    menu.addChild(item);
    if (resolutions().getEnableTestFrameSize() == size) {
        selectedItem_ = item;
    } else {
        labelOf(item)->setTextColor(kUnselectedColor);
    }
    return item;
}

void TestResolutionLayer::select(MenuItem* item) {
    // Nothing is selected yet when the test size matches no item. Tapping the selected item again
    // skips the greying.
    if (selectedItem_ && selectedItem_ != item) labelOf(selectedItem_)->setTextColor(kUnselectedColor);
    selectedItem_ = item;
    labelOf(item)->setTextColor(color::kWhite);
}

void TestResolutionLayer::currentDeviceResolutionAction(MenuItem* sender) {
    select(sender);
    useFrameSize({});
}

void TestResolutionLayer::useResolutionOf(VTDefinitionType definition, MenuItem* sender) {
    // select() uses the label without a check, so an item without one is turned away here.
    if (!labelOf(sender)) return;
    select(sender);
    // The list is fetched again in the order that init() used for the tags, so tag 2 in the 720P
    // column means types[2].
    const std::vector<VTResolutionType> types = VTResolution::getResolutions(definition);
    const int index = sender->getTag();
    if (index >= 0 && index < std::ssize(types)) useFrameSize(VTResolution::create(types[index])->getResolutionSize());
}

void TestResolutionLayer::resolutioniOSAction(MenuItem* sender) {
    if (!labelOf(sender)) return;
    select(sender);
    // Counts forward in the same iteration order that gave out the tags: tag 0 is the first entry
    // the loop in init() met.
    if (sender->getTag() >= 0 && sender->getTag() < std::ssize(phoneSizes_))
        useFrameSize(std::next(phoneSizes_.begin(), sender->getTag())->second);
}

// The order matters: the test size is set before the fit, and reload() comes last because it
// measures the window that results.
void TestResolutionLayer::useFrameSize(Size size) {
    resolutions().enableTestFrameSize(size);
    fitResolution();
    reload();
}

void TestResolutionLayer::reload() {
    TestLayerBase::reload();
    placeMenus();
}

void TestResolutionLayer::placeMenus() {
    // phoneMenu_ is the last menu that init() creates, so while it is null the screen is
    // unfinished. This is the case when the base init() calls reload().
    if (!phoneMenu_) return;
    const Size window = View::size();
    currentDeviceMenuItem_->setPosition(
        {window.width / 2, window.height - kCurrentDeviceBelowTop - VTResolutionManager::getSafeTopEdge()});
    // The menus were added in the order of kDefinitionColumns, so one index serves both. In a
    // window of 480 by 800 the columns stand at x 120, 240 and 360 with y 320, and the phones at
    // (240, 560).
    for (std::size_t i = 0; i < definitionMenus_.size(); ++i) {
        definitionMenus_[i]->setPosition(
            {window.width * kDefinitionColumns[i].second, window.height * kDefinitionsHeight});
    }
    phoneMenu_->setPosition({window.width * kPhonesAt.x, window.height * kPhonesAt.y});
}

void TestResolutionLayer::backAction(MenuItem*) {
    returnToMenu();
}

}  // namespace plumvale
