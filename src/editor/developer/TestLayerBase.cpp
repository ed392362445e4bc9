/*
 * Builds the frame shared by developer screens and the controls that tools put into it. init()
 * makes the veil, bars, back button and information labels once, empty or unplaced; reload() then
 * sizes, fills and stacks them, and can be called again when the window or language changes. The
 * menu item, toggle and list builders append to entries_, which init() creates last, so a derived
 * screen has to run this init() before it uses them. Taps, the back key and confirmed edit boxes
 * come back through virtual methods that a tool overrides.
 */
#include "editor/developer/TestLayerBase.h"

#include "engine/graphics/ColorLayer.h"
#include "engine/input/Menu.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/scene/View.h"
#include "engine/text/EditBox.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/layout/GridNode.h"
#include "ui/lists/DropdownNode.h"
#include "ui/screen/SceneRouter.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

// An alpha of 150 out of 255 lets what lies behind the veil and the bars show through.
constexpr Color kVeilColor{240, 82, 47, 150};
constexpr Color kUnsafeEdgeColor{0, 255, 0, 150};
constexpr float kBackFontSize = 25;
constexpr float kBackY = 80;
constexpr float kInformationFontSize = 14;
constexpr float kEntryFontSize = 20;
constexpr float kPlaceholderFontSize = 30;
constexpr float kEditBoxHeight = 25;
constexpr float kRowEditBoxWidth = 100;
constexpr float kRowSpacing = 2;
constexpr Size kDropdownItemSize{100, 25};
constexpr int kDropdownRows = 5;
/// Each list opens above the entries after it.
constexpr int kFirstDropdownZOrder = 500;
// The gap between a title and the toggle or list that hangs to its right.
constexpr float kBesideTitle = 10;
constexpr float kFadeSeconds = 0.5f;

// The casts drop fractions, so 375.5 by 812 reads "375x812".
std::string sizeText(Size size) {
    return std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
}

// A bar with no width or no height is hidden, as on a window whose safe top edge is 0; a later
// call with a real size shows it again.
void fitBar(ColorLayer* bar, Size size, Vec2 position) {
    bar->setContentSize(size);
    bar->setPosition(position);
    bar->setVisible(size.width > 0 && size.height > 0);
}

}  // namespace

// Derived classes hide this method with their own init() and call it first, stopping when it
// returns false.
bool TestLayerBase::init() {
    if (!Layer::init()) return false;
    background_ = ColorLayer::create(kVeilColor);
    addChild(background_, -1);
    // The loop goes over the addresses of the fields, so that it fills the fields themselves. The
    // lower left anchor matches the corner positions that fitVeil() passes.
    for (ColorLayer** bar : {&bottomBar_, &topBar_, &leftBar_, &rightBar_}) {
        *bar = ColorLayer::create(kUnsafeEdgeColor, {});
        (*bar)->setAnchorPoint({0, 0});
        addChild(*bar, -1);
    }

    baseMenu_ = Menu::create();
    baseMenu_->setPosition({0, 0});
    addChild(baseMenu_);
    // The lambda calls the virtual backAction(), so a tap reaches the override of the tool that is
    // open.
    backMenuItem_ = createLabelItem("返回", kBackFontSize, [this](MenuItem* sender) { backAction(sender); });
    backMenuItem_->setAnchorPoint({0.5f, 0});
    backMenuItem_->setPosition({View::size().width / 2, kBackY});
    baseMenu_->addChild(backMenuItem_);

    // Created empty and anchored at the lower right corner; setInformation() supplies the texts
    // and positions.
    for (LabelExt** label :
         {&machineLanguageLabel_, &gameLanguageLabel_, &fitResolutionLabel_, &machineResolutionLabel_}) {
        *label = createLabel("", kInformationFontSize);
        (*label)->setAnchorPoint({1, 0});
        addChild(*label);
    }
    // This needs the bars and labels above. The call is virtual: an override runs here before the
    // derived init() has built its own nodes, and while entries_ is still null, so it must cope
    // with both.
    reload();
    addBackKeyListener([this] { onBackKey(); });

    // Until here the size is the 1 of its initialiser. The builders read it at the moment they are
    // called, so a tool that changes it affects the entries it adds afterwards.
    entryFontSize_ = kEntryFontSize;
    entries_ = VTScrollMenu::create();
    entries_->setAnchorPoint({0, 0});
    entries_->setPosition({0, 0});
    addChild(entries_);
    return true;
}

void TestLayerBase::backAction(MenuItem*) {}

void TestLayerBase::editBoxReturn(EditBox*) {}

void TestLayerBase::reload() {
    fitVeil();
    setInformation();
}

// The side bars fill just the height between the top and bottom bars, so the translucent greens do
// not overlap at the corners. With a window 1040 high, a top edge of 44 and a bottom edge of 34,
// between is 962: the side bars run from 34 to 996, where the top bar begins.
void TestLayerBase::fitVeil() {
    const Size window = View::size();
    const float top = VTResolutionManager::getSafeTopEdge();
    const float bottom = VTResolutionManager::getSafeBottomEdge();
    const float left = VTResolutionManager::getSafeLeftEdge();
    const float right = VTResolutionManager::getSafeRightEdge();
    const float between = window.height - top - bottom;
    background_->setContentSize(window);
    fitBar(bottomBar_, {window.width, bottom}, {0, 0});
    fitBar(topBar_, {window.width, top}, {0, window.height - top});
    fitBar(leftBar_, {left, between}, {0, bottom});
    fitBar(rightBar_, {right, between}, {window.width - right, bottom});
}

// Stacked up from the safe bottom edge, at the right.
void TestLayerBase::setInformation() {
    VTResolutionManager* resolutions = VTResolutionManager::sharedInstance();
    machineLanguageLabel_->setString("机器语言: " +
                                     VTLanguageManager::getLanguageNameCN(VTLanguageManager::systemLanguage()));
    gameLanguageLabel_->setString("游戏语言: " +
                                  VTLanguageManager::getLanguageNameCN(VTLanguageManager::currentGameLanguage()));
    fitResolutionLabel_->setString("适配分辨率: " + VTResolution::getDescription(resolutions->getResolutionType()) +
                                   "(" + VTResolution::getDescription(resolutions->getFitResolutionType()) + ")");
    machineResolutionLabel_->setString("机器分辨率: " + sizeText(resolutions->getSystemFrameSize()));
    float y = VTResolutionManager::getSafeBottomEdge();
    // The texts have to be set before this, because the step up is the height of the label just
    // placed. From a bottom edge of 34 and labels 16 high, they stand at 34, 50, 66 and 82.
    for (LabelExt* label : {machineLanguageLabel_, gameLanguageLabel_, fitResolutionLabel_, machineResolutionLabel_}) {
        label->setPosition({View::size().width, y});
        y += label->getContentSize().height;
    }
}

LabelExt* TestLayerBase::createLabel(const std::string& text, float fontSize) {
    return LabelExt::createWithSystemFont(text, kFontName, fontSize);
}

// The label serves as the item's normal image, which is where labelOf() finds it again.
MenuItemSprite* TestLayerBase::createLabelItem(const std::string& text, float fontSize, MenuCallback callback) {
    return MenuItemSprite::create(createLabel(text, fontSize), nullptr, nullptr, std::move(callback));
}

// Both casts may fail: a null item, another kind of item, or one whose image is not a label gives
// null, so callers check the result unless they made the item with createLabelItem().
LabelExt* TestLayerBase::labelOf(const MenuItem* item) {
    const auto* sprite = dynamic_cast<const MenuItemSprite*>(item);
    return sprite ? dynamic_cast<LabelExt*>(sprite->getNormalImage()) : nullptr;
}

void TestLayerBase::returnToMenu() {
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, SceneRouter::scene(route::DeveloperMenu{})));
}

// Blank items without a callback take up room among the entries. A count of 0 or less adds none.
void TestLayerBase::createPlaceholderMenuItem(int count) {
    for (int i = 0; i < count; ++i) entries_->addChild(createLabelItem("    ", kPlaceholderFontSize, nullptr));
}

MenuItem* TestLayerBase::createMenuItem(const std::string& title, MenuCallback callback) {
    MenuItem* item = createLabelItem(title, entryFontSize_, std::move(callback));
    entries_->addChild(item);
    return item;
}

// The box is returned without a parent, so the caller has to add it to a node. Boxes of a screen
// share editBoxReturn(), where the tag tells them apart.
EditBox* TestLayerBase::createEditBox(const std::string& placeholder, long value, float width, int tag) {
    EditBox* box = EditBox::create({width, kEditBoxHeight}, entryFontSize_);
    box->setAccepts(EditBox::Accepts::Number);
    box->setPlaceholder(placeholder);
    box->setString(std::to_string(value));
    box->setTag(tag);
    box->onEditingEnded = [this](EditBox* edited) { editBoxReturn(edited); };
    return box;
}

MenuItem* TestLayerBase::createMenuItemWithEditBox(const std::string& title, int value, int tag,
                                                   MenuCallback callback) {
    // Title and box together form the image of one menu item, so labelOf() finds no label on it.
    Node* row = GridNode::create(kRowSpacing, createLabel(title, entryFontSize_),
                                 createEditBox("数量", value, kRowEditBoxWidth, tag));
    MenuItem* item = MenuItemSprite::create(row, nullptr, nullptr, std::move(callback));
    entries_->addChild(item);
    return item;
}

// The options come from a map and therefore appear in ascending order of tag, whatever order they
// were written in. Tags 7 and 3 give the item tagged 3 at index 0 and the one tagged 7 at index 1,
// so a selected index is a place, not a tag.
MenuItemToggle* TestLayerBase::makeToggle(const TestOptions& options, MenuCallback callback) const {
    std::vector<Retained<MenuItem>> items;
    for (const auto& [tag, text] : options) {
        MenuItem* item = createLabelItem(text, entryFontSize_, nullptr);
        item->setTag(tag);
        items.emplace_back(item);
    }
    return MenuItemToggle::create(std::move(items), std::move(callback));
}

MenuItemToggle* TestLayerBase::createToggleMenuItem(const TestOptions& options, MenuCallback callback) {
    MenuItemToggle* toggle = makeToggle(options, std::move(callback));
    entries_->addChild(toggle);
    return toggle;
}

// The toggle hangs on the title item inside a menu of its own, with a callback separate from the
// title's. For a title 90 wide and 24 high that menu sits at (90, 12), and the toggle's left edge
// is 10 further, at 100.
MenuItem* TestLayerBase::createMenuItemWithToogle(const std::string& title, MenuCallback callback,
                                                  const TestOptions& options, MenuCallback toggleCallback) {
    MenuItem* item = createMenuItem(title, std::move(callback));
    MenuItemToggle* toggle = makeToggle(options, std::move(toggleCallback));
    VTScrollMenu* beside = VTScrollMenu::create();
    beside->setPosition({item->width(), item->getContentSize().height / 2});
    toggle->setAnchorPoint({0, 0.5f});
    toggle->setPosition({kBesideTitle, 0});
    beside->addChild(toggle);
    item->addChild(beside);
    return item;
}

// Options are listed in ascending order of tag, and selectedIndex counts places in that order.
// Adding the list to dropdowns_ also lowers the z order that the next one gets.
DropdownNode* TestLayerBase::makeDropdown(const TestOptions& options, DropdownCallback callback, int selectedIndex) {
    DropdownNode* list = DropdownNode::create(kDropdownItemSize, kDropdownRows);
    std::vector<DropdownOption> entries;
    for (const auto& [tag, text] : options) entries.push_back({text, tag});
    // The list reports its first option as it is filled, so it hears the user only afterwards.
    list->addOptions(entries);
    list->setSelectedIndex(selectedIndex, false);
    list->selectCallback = std::move(callback);
    dropdowns_.emplace_back(list);
    return list;
}

DropdownNode* TestLayerBase::createDropdownNode(const TestOptions& options, DropdownCallback callback,
                                                int selectedIndex) {
    // Taken before makeDropdown() adds to dropdowns_: the first list gets 500, the second 499, and
    // so on down, so an opened list covers the ones below it.
    const int zOrder = kFirstDropdownZOrder - static_cast<int>(dropdowns_.size());
    DropdownNode* list = makeDropdown(options, std::move(callback), selectedIndex);
    entries_->addChild(list, zOrder);
    return list;
}

MenuItem* TestLayerBase::createMenuItemWithDropdown(const std::string& title, MenuCallback callback,
                                                    const TestOptions& options, DropdownCallback dropdownCallback,
                                                    int selectedIndex) {
    // The list is a child of its title item, so it is the item that needs the z order among the
    // entries. The count is shared with createDropdownNode(): after one plain list, this item gets
    // 499.
    const int zOrder = kFirstDropdownZOrder - static_cast<int>(dropdowns_.size());
    MenuItem* item = createLabelItem(title, entryFontSize_, std::move(callback));
    entries_->addChild(item, zOrder);
    DropdownNode* list = makeDropdown(options, std::move(dropdownCallback), selectedIndex);
    Menu* beside = Menu::create();
    // This menu stays at the item's origin, so the offset past the title goes into the list's own
    // position.
    beside->setPosition({0, 0});
    list->setAnchorPoint({0, 0.5f});
    list->setPosition({item->width() + kBesideTitle, item->getContentSize().height / 2});
    beside->addChild(list);
    item->addChild(beside);
    return item;
}

}  // namespace plumvale
