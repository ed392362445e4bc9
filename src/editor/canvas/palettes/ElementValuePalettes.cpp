// The value palettes of the element kinds: above the kind row of an element category, the row from which a tap on the
// board takes its colour, value or direction, with the toggles and number boxes that some kinds add.

#include "core/text/Format.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/PaletteIcons.h"
#include "editor/canvas/PaletteItems.h"
#include "engine/input/Menu.h"
#include "engine/text/EditBox.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr float kValueRowY = 75;
constexpr float kRowStartX = 25;
constexpr float kStep = 40;
constexpr float kNumberBoxWidth = 50;
/// A tag that no value of a palette takes.
constexpr int kNoTag = -1000;

/// What the items of a palette picture.
enum class ValueItems {
    Colors,      // the kind in each colour
    Values,      // the kind at each value
    Directions,  // the kind at value 2 facing each direction
    Frames,      // a sprite frame named by the value
    Titles,      // the value as a number
};

/// A toggle that stores its shown label's position plus `offset` in a member.
struct ValueToggle {
    float x = 0;
    int EditerToolState::*member = nullptr;
    std::vector<std::string> labels;
    int offset = 1;
};

/// A box of numbers for a member, clamped to [low, high].
struct ValueBox {
    float x = 0;
    float width = kNumberBoxWidth;
    int EditerToolState::*member = nullptr;
    int low = 1;
    int high = 1;
    int maxLength = 1;
    NumberBoxText text;
};

/// A text button that opens something of the canvas's own.
struct ValueButton {
    float x = 0;
    const char* title = "";
    void (LevelEditerLayer::*action)(MenuItem* sender) = nullptr;
};

/// A row of text choices at positions of their own.
struct ValueTitles {
    int EditerToolState::*member = nullptr;
    std::vector<PlacedChoice> choices;
};

/// One kind's palette: its row of values in order, the member that they set, and its extras.
struct ValuePalette {
    CanvasCategory category;
    ElementType kind;
    ValueItems items;
    std::vector<int> values;
    int EditerToolState::*member;
    float startX = kRowStartX;
    /// One value shown as a text in place of a picture ("无", "删除").
    int textTag = kNoTag;
    const char* text = "";
    const char* frameFormat = "";
    std::vector<ValueToggle> toggles;
    std::vector<ValueBox> boxes;
    std::vector<ValueTitles> titleRows;
    std::vector<ValueButton> buttons;
};

std::vector<int> range(int first, int last) {
    std::vector<int> values;
    for (int value = first; value <= last; ++value) values.push_back(value);
    return values;
}

std::vector<std::string> levelLabels() {
    return {"1级", "2级", "3级"};
}

const std::vector<ValuePalette>& valuePalettes() {
    using enum ElementType;
    using C = CanvasCategory;
    using V = ValueItems;
    using S = EditerToolState;
    static const std::vector<ValuePalette> palettes = {
        {C::Element1, Paw, V::Colors, range(0, 6), &S::pawColor},
        {C::Element1, Windmill, V::Colors, range(0, 6), &S::windmillColor},
        {C::Element1, Crate, V::Values, range(1, 5), &S::crateValue},
        {C::Element1, Coconut, V::Values, range(1, 3), &S::coconutValue},
        {C::Element1, Cherry, V::Values, range(1, 5), &S::cherryValue},
        {C::Element1, ItemSpawner, V::Colors, range(1, 6), &S::itemSpawnColor},
        {.category = C::Element1,
         .kind = Firecracker,
         .items = V::Directions,
         .values = {1, 4, 3, 2, 5, 6, 7, 8},
         .member = &S::firecrackerDirection,
         .titleRows = {{&S::firecrackerLevel, {{1, "一级", 385}, {2, "二级", 425}}}}},
        {C::Element2, Bowknot, V::Values, range(1, 5), &S::bowknotValue},
        {.category = C::Element2,
         .kind = Plane,
         .items = V::Colors,
         .values = {7, 1, 2, 4, 3, 5, 6},
         .member = &S::planeColor,
         .textTag = 7,
         .text = "无",
         .toggles = {{310, &S::planeDirection, {"向上", "向左", "向下", "向右"}}},
         .boxes =
             {{360, kNumberBoxWidth, &S::planeCollectCount, 1, 999, 3, {"收集", "收集", NumberBoxText::Title::Above}}}},
        {.category = C::Element2,
         .kind = Jar,
         .items = V::Frames,
         .values = {7, 1, 2, 3, 4, 5, 6},
         .member = &S::jarColor,
         .frameFormat = "Item/Jar_{0}.png",
         .toggles = {{350, &S::jarValue, levelLabels()}}},
        {C::Element2, Vacuum, V::Directions, {1, 4, 3, 2}, &S::vacuumDirection},
        {C::Element2, Bucket, V::Values, range(1, 3), &S::bucketValue},
        {C::Element2, Rabbit, V::Values, range(1, 2), &S::rabbitValue},
        {C::Element3, Watch, V::Values, range(1, 9), &S::watchMoves, kRowStartX + kStep},
        {C::Element3, BoomBox, V::Values, range(1, 3), &S::boomBoxValue},
        {.category = C::Element3,
         .kind = CrackerBox,
         .items = V::Values,
         .values = range(1, 3),
         .member = &S::crackerBoxValue,
         .toggles = {{350, &S::crackerBoxStatus, {"开", "关"}, 0}}},
        {C::Element3, HoneyJar, V::Values, range(1, 3), &S::honeyJarValue},
        {.category = C::Element3,
         .kind = ColoredBox,
         .items = V::Colors,
         .values = range(1, 6),
         .member = &S::coloredBoxColor,
         .toggles = {{405, &S::coloredBoxValue, levelLabels()}}},
        {.category = C::Element4,
         .kind = Dice,
         .items = V::Colors,
         .values = range(0, 6),
         .member = &S::diceColor,
         .boxes = {{450, kNumberBoxWidth, &S::diceCount, 1, 6, 1, {"数量", "数量", NumberBoxText::Title::Above}}},
         .buttons = {{350, "编辑", &LevelEditerLayer::setDiceColorCfg}}},
        {.category = C::Element4,
         .kind = FireworkBox,
         .items = V::Values,
         .values = range(1, 4),
         .member = &S::fireworkBoxValue,
         .boxes =
             {{450, kNumberBoxWidth, &S::fireworkBoxCount, 3, 5, 1, {"数量", "数量", NumberBoxText::Title::Above}}}},
        {C::Element4, Mirror, V::Values, range(1, 3), &S::mirrorValue},
        {C::Element4, Key, V::Values, range(1, 2), &S::keyValue},
        {C::Element4, ChemicalBeaker, V::Values, range(1, 2), &S::chemicalBeakerValue},
        {C::Element4, PlantSculpture, V::Values, range(1, 4), &S::plantSculptureValue},
        {.category = C::Element5,
         .kind = BigFishBox,
         .items = V::Values,
         .values = range(0, 10),
         .member = &S::bigFishBoxValue,
         .textTag = 0,
         .text = "删除"},
        {.category = C::Element5,
         .kind = SmallFishBox,
         .items = V::Titles,
         .values = range(-1, 10),
         .member = &S::smallFishBoxValue,
         .textTag = -1,
         .text = "删除"},
        {C::Element5, ChickKnight, V::Values, range(1, 3), &S::chickKnightValue},
    };
    return palettes;
}

MenuItem* valueItem(const ValuePalette& palette, int value) {
    if (value == palette.textTag) return createMenuItemWithTitle(palette.text);
    switch (palette.items) {
        case ValueItems::Colors: return createMenuItem(palette.kind, static_cast<ColorValue>(value));
        case ValueItems::Values: return createMenuItem(palette.kind, value);
        case ValueItems::Directions: return createMenuItem(palette.kind, 2, static_cast<DirectionType>(value));
        case ValueItems::Frames:
            return createMenuItemWithNode(
                SpriteExt::createWithSpriteFrameName(util::Format(palette.frameFormat, value)));
        case ValueItems::Titles: return createMenuItemWithTitle(std::to_string(value));
    }
    return nullptr;
}

}  // namespace

Node* LevelEditerLayer::createKindContainer(CanvasCategory category, ElementType kind, Node* categoryContainer) {
    auto* menus = const_cast<BoardMap<Node>*>(elementValueMenus(category));
    if (!menus || menus->contains(toInt(kind))) return nullptr;
    Node* container = createEmptyContainer(categoryContainer);
    menus->put(toInt(kind), container);
    return container;
}

void LevelEditerLayer::createElementValuePalettes(CanvasCategory category, Node* categoryContainer) {
    if (category == CanvasCategory::Element2) createFlowerMenu(categoryContainer);
    const float y = rowY(kValueRowY);
    const auto blockTouches = [this](bool editing) { editBoxEditing = editing; };
    for (const ValuePalette& palette : valuePalettes()) {
        if (palette.category != category) continue;
        Node* container = createKindContainer(category, palette.kind, categoryContainer);
        if (!container) continue;

        std::vector<PaletteChoice> choices;
        for (int value : palette.values) choices.push_back({value, valueItem(palette, value)});
        VTRadioMenu* row = createRadioRow(container, choices, {palette.startX, kStep, y}, tools_.*palette.member);
        keepColorRow(palette.kind, row);

        for (const ValueToggle& toggle : palette.toggles) {
            int* member = &(tools_.*toggle.member);
            MenuItemToggle* item =
                createTextToggle(toggle.labels, *member - toggle.offset, [member, toggle](MenuItem* sender) {
                    if (auto* shown = dynamic_cast<MenuItemToggle*>(sender)) {
                        *member = shown->getSelectedIndex() + toggle.offset;
                    }
                });
            item->setPosition({toggle.x, y});
            createButtonMenu(container)->addChild(item);
        }
        for (const ValueBox& box : palette.boxes) {
            const int high = box.high;
            EditBox* edit = createNumberBox(container, {box.x, y}, box.width, {box.low, [high] { return high; }},
                                            tools_.*box.member, blockTouches, box.text);
            edit->setMaxLength(box.maxLength);
        }
        for (const ValueTitles& titles : palette.titleRows) {
            createPlacedRow(container, titles.choices, bindMember(tools_.*titles.member), y);
        }
        for (const ValueButton& button : palette.buttons) {
            addTitleButton(container, button.title, {button.x, y},
                           [this, action = button.action](MenuItem* sender) { (this->*action)(sender); });
        }
    }
}

void LevelEditerLayer::createFlowerMenu(Node* categoryContainer) {
    Node* container = createKindContainer(CanvasCategory::Element2, ElementType::FlowerBud, categoryContainer);
    if (!container) return;
    // A bud or a flower, in two colours: each position names both.
    struct Flower {
        ElementType kind;
        ColorValue color;
    };
    static constexpr Flower kFlowers[] = {{ElementType::FlowerBud, ColorValue{1}},
                                          {ElementType::Flower, ColorValue{1}},
                                          {ElementType::FlowerBud, ColorValue{4}},
                                          {ElementType::Flower, ColorValue{4}}};
    std::vector<PaletteChoice> choices;
    for (int i = 0; i < static_cast<int>(std::size(kFlowers)); ++i) {
        choices.push_back({i, createMenuItem(kFlowers[i].kind, kFlowers[i].color)});
    }
    const RowBinding binding{[this] {
                                 for (int i = 0; i < static_cast<int>(std::size(kFlowers)); ++i) {
                                     if (toInt(kFlowers[i].kind) == tools_.flowerElementType &&
                                         toInt(kFlowers[i].color) == tools_.flowerValue) {
                                         return i;
                                     }
                                 }
                                 return kNoTag;
                             },
                             [this](int tag) {
                                 if (tag < 0 || tag >= static_cast<int>(std::size(kFlowers))) return;
                                 tools_.flowerElementType = toInt(kFlowers[tag].kind);
                                 tools_.flowerValue = toInt(kFlowers[tag].color);
                             }};
    createRadioRow(container, choices, {kRowStartX, kStep, rowY(kValueRowY)}, binding);
}

void LevelEditerLayer::keepColorRow(ElementType kind, VTRadioMenu* row) {
    switch (kind) {
        case ElementType::Paw: pawColorMenu = row; break;
        case ElementType::Windmill: windmillColorMenu = row; break;
        case ElementType::ItemSpawner: itemSpawnColorMenu = row; break;
        case ElementType::Plane: planeColorMenu = row; break;
        case ElementType::Jar: jarColorMenu = row; break;
        case ElementType::ColoredBox: coloredBoxColorMenu = row; break;
        case ElementType::Dice: diceColorMenu = row; break;
        default: break;
    }
}

}  // namespace plumvale
