/*
 * Makes the controls that palettes are assembled from and ties them to the values they edit. Items
 * are built on one tile-sized square, with the picture or label laid over it. Radio rows and
 * number boxes show the bound value when they are created and write to it on a tap or at the end
 * of typing. They do not watch the value afterwards, so a change made elsewhere does not show by
 * itself. The bound values must outlive the controls, because the callbacks keep pointers to them.
 */
#include "editor/canvas/PaletteItems.h"

#include <charconv>

#include "board/views/TilePositionUtil.h"
#include "editor/canvas/CanvasText.h"
#include "engine/action/Actions.h"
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

// The face is a child of the item itself and not of its normal or selected image, so one node
// serves both looks.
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
    // The scale is multiplied, not replaced, to keep what the caller set. The item is scaled again
    // in squareItem: a view at 0.5 becomes 0.425 here and shows at about 0.36.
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
        // A null item still uses up its index, so the others keep their places: with x 25 and step
        // 40 the third choice stands at 105 even if the second is missing.
        if (!item) continue;
        item->setTag(choices[i].tag);
        item->setPosition({layout.x + layout.step * static_cast<float>(i), layout.y});
        item->setCallback([member, then](MenuItem* sender) {
            // Read before the store, since afterwards the old value is gone and `then` could not
            // be given it.
            const int previous = member.get();
            member.set(sender->getTag());
            if (then) then(previous);
        });
        row->addChild(item);
        // When no tag equals the member's value, this loop makes no item current.
        if (choices[i].tag == member.get()) row->setCurrentMenuItem(item);
    }
    return row;
}

MenuItemToggle* createTextToggle(const std::string& first, const std::string& second, bool showSecond,
                                 MenuCallback callback) {
    const auto label = [](const std::string& text) {
        return MenuItemSprite::create(canvasLabel(text, kTitleFontSize), nullptr, nullptr, nullptr);
    };
    MenuItemToggle* toggle = MenuItemToggle::create({label(first), label(second)}, std::move(callback));
    toggle->setSelectedIndex(showSecond ? 1 : 0);
    return toggle;
}

int leadingNumber(const std::string& text) {
    int number = 0;
    const char* start = text.data();
    while (start < text.data() + text.size() && *start == ' ') ++start;
    // from_chars does not skip spaces itself, hence the loop above. It leaves the number untouched
    // when it fails, so "abc" and a number too large for an int both give 0, while "12abc" gives
    // 12.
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
        title->setAnchorPoint({1, 0.5f});
        title->setPosition(position - Vec2(width / 2 + kTitleGap, 0));
        parent->addChild(title);
    }
    int* bound = &member;
    box->onEditingBegan = [blockTouches](EditBox*) {
        if (blockTouches) blockTouches(true);
    };
    box->onEditingEnded = [bound, range, blockTouches](EditBox* edited) {
        // An empty or unreadable text counts as 0 and is then raised to the lower limit.
        int number = std::max(leadingNumber(edited->getString()), range.low);
        // The upper limit is asked for at the end of each edit, so it can follow the level. If it
        // falls below the lower one, the lower one wins: with low 1 and high 0 the result is 1;
        // with high 5 a typed 9 becomes 5.
        if (range.high) number = std::min(number, std::max(range.high(), range.low));
        *bound = number;
        edited->setString(std::to_string(number));
        if (blockTouches) edited->run(act::after(kUnblockSeconds, [blockTouches] { blockTouches(false); }));
    };
    return box;
}

}  // namespace plumvale
