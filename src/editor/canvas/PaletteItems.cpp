#include "editor/canvas/PaletteItems.h"

#include <charconv>

#include "board/views/TilePositionUtil.h"
#include "editor/canvas/CanvasText.h"
#include "engine/action/Actions.h"
#include "engine/input/Menu.h"
#include "engine/text/EditBox.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kItemScale = 0.85f;
constexpr int kIconZ = 10;
constexpr float kTitleFontSize = 20;
constexpr float kTitleWidth = 50;
constexpr float kBoxHeight = 30;
constexpr float kBoxFontSize = 15;
constexpr float kUnblockSeconds = 0.2f;
constexpr float kTitleGap = 4;
constexpr char kBoxBackground[] = "EditerRes/editBg.png";

Node* square() {
    Node* node = Node::create();
    node->setContentSize({tileSize(), tileSize()});
    node->setCascadeColor(true);
    node->setCascadeOpacity(true);
    return node;
}

MenuItem* squareItem(Node* face) {
    Node* selected = square();
    if (SpriteExt* mark = SpriteExt::createWithSpriteFrameName("Item/selected.png")) {
        mark->setPosition(Vec2(tileSize(), tileSize()) / 2);
        selected->addChild(mark);
    }
    MenuItemSprite* item = MenuItemSprite::create(square(), selected, nullptr, nullptr);
    item->setCascadeColor(true);
    if (face) {
        face->setAnchorPoint({0.5f, 0.5f});
        face->setPosition(Vec2(tileSize(), tileSize()) / 2);
        item->addChild(face, kIconZ);
    }
    item->setScale(kItemScale);
    return item;
}

}  // namespace

MenuItem* createMenuItemWithNode(Node* node) {
    if (!node) return nullptr;
    node->setScale(Vec2(node->getScaleX(), node->getScaleY()) * kItemScale);
    return squareItem(node);
}

MenuItem* createMenuItemWithTitle(const std::string& title, MenuCallback callback) {
    LabelExt* label = canvasLabel(title, kTitleFontSize);
    label->setAlignment(HAlign::Center);
    label->setPerfectWidth(kTitleWidth);
    MenuItem* item = squareItem(label);
    item->setCallback(std::move(callback));
    return item;
}

VTRadioMenu* createRadioRow(Node* parent, const std::vector<PaletteChoice>& choices, const RowLayout& layout,
                            const RowBinding& member, std::function<void(int previous)> then) {
    VTRadioMenu* row = VTRadioMenu::create();
    row->setPosition({0, 0});
    parent->addChild(row);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        MenuItem* item = choices[i].item;
        if (!item) continue;
        item->setTag(choices[i].tag);
        item->setPosition({layout.x + layout.step * static_cast<float>(i), layout.y});
        item->setCallback([member, then](MenuItem* sender) {
            const int previous = member.get();
            member.set(sender->getTag());
            if (then) then(previous);
        });
        row->addChild(item);
        if (choices[i].tag == member.get()) row->setCurrentMenuItem(item);
    }
    return row;
}

MenuItemToggle* createTextToggle(const std::string& first, const std::string& second, bool showSecond,
                                 MenuCallback callback) {
    return createTextToggle({first, second}, showSecond ? 1 : 0, std::move(callback));
}

MenuItemToggle* createTextToggle(const std::vector<std::string>& labels, int shown, MenuCallback callback) {
    std::vector<Retained<MenuItem>> items;
    for (const std::string& text : labels) {
        items.push_back(MenuItemSprite::create(canvasLabel(text, kTitleFontSize), nullptr, nullptr, nullptr));
    }
    MenuItemToggle* toggle = MenuItemToggle::create(items, std::move(callback));
    toggle->setSelectedIndex(shown >= 0 && shown < static_cast<int>(labels.size()) ? shown : 0);
    return toggle;
}

int leadingNumber(const std::string& text) {
    int number = 0;
    const char* start = text.data();
    while (start < text.data() + text.size() && *start == ' ') ++start;
    std::from_chars(start, text.data() + text.size(), number);
    return number;
}

EditBox* createNumberBox(Node* parent, Vec2 position, float width, NumberRange range, int& member,
                         std::function<void(bool editing)> blockTouches, const NumberBoxText& text) {
    EditBox* box = EditBox::create({width, kBoxHeight}, kBoxFontSize, kBoxBackground);
    box->setAccepts(EditBox::Accepts::Number);
    box->setString(std::to_string(member));
    box->setPlaceholder(text.placeholder);
    box->setPosition(position);
    parent->addChild(box);
    if (!text.title.empty()) {
        LabelExt* title = canvasLabel(text.title, kBoxFontSize);
        // The title is the box's own, so that it shows and hides with it.
        if (text.place == NumberBoxText::Title::Above) {
            title->setPosition({width / 2, kBoxHeight + title->getContentSize().height / 2});
        } else {
            title->setAnchorPoint({1, 0.5f});
            title->setPosition({-kTitleGap, kBoxHeight / 2});
        }
        box->addChild(title);
    }
    int* bound = &member;
    box->onEditingBegan = [blockTouches](EditBox*) {
        if (blockTouches) blockTouches(true);
    };
    box->onEditingEnded = [bound, range, blockTouches](EditBox* edited) {
        int number = std::max(leadingNumber(edited->getString()), range.low);
        if (range.high) number = std::min(number, std::max(range.high(), range.low));
        *bound = number;
        edited->setString(std::to_string(number));
        if (blockTouches) edited->run(act::after(kUnblockSeconds, [blockTouches] { blockTouches(false); }));
    };
    return box;
}

VTRadioMenu* createPlacedRow(Node* parent, const std::vector<PlacedChoice>& choices, const RowBinding& member, float y,
                             std::function<void(int previous)> then) {
    std::vector<PaletteChoice> items;
    for (const PlacedChoice& choice : choices) items.push_back({choice.tag, createMenuItemWithTitle(choice.title)});
    VTRadioMenu* row = createRadioRow(parent, items, {0, 0, y}, member, std::move(then));
    for (std::size_t i = 0; i < choices.size(); ++i) items[i].item->setPositionX(choices[i].x);
    return row;
}

Node* createEmptyContainer(Node* parent) {
    Node* container = Node::create();
    container->setVisible(false);
    parent->addChild(container);
    return container;
}

Menu* createButtonMenu(Node* parent) {
    Menu* menu = Menu::create();
    menu->setPosition({0, 0});
    parent->addChild(menu);
    return menu;
}

MenuItem* addTitleButton(Node* parent, const char* title, Vec2 position, MenuCallback callback) {
    MenuItem* item = createMenuItemWithTitle(title, std::move(callback));
    item->setPosition(position);
    createButtonMenu(parent)->addChild(item);
    return item;
}

}  // namespace plumvale
