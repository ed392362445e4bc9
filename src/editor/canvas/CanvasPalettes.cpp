// The palettes of the canvas's categories: rows of choices above the bottom edge, each bound to one tool value.

#include "board/views/elements/ElementRes.h"
#include "board/views/tiles/WallNode.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/PaletteIcons.h"
#include "editor/canvas/PaletteItems.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/input/Menu.h"
#include "engine/text/EditBox.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/TileWallCfg.h"
#include "level/tiles/TileWall.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

// Heights of the rows above the bottom inset.
constexpr float kTypeRowY = 20;
constexpr float kSingleRowY = 30;
constexpr float kEditBoxY = 60;
constexpr float kValueRowY = 75;

constexpr float kNarrowStep = 40;
constexpr float kWideStep = 50;
constexpr float kRowStartX = 25;
// Also serves as the step between the two choices of createModeRow.
constexpr float kTitleRowStartX = 50;
constexpr float kScrollBoxWidth = 150;
constexpr float kScrollBoxHeight = 30;
constexpr float kScrollBoxFontSize = 15;
constexpr float kScrollBoxX = 370;
// Shares a row with the UFO values 1 and 2, so it must differ from both. CanvasMarks.cpp holds its
// own constant for the same ufoFlag value, and the two must stay equal, or the marks would not
// appear when the choice is picked.
constexpr int kUfoTargetsFlag = 7;
constexpr float kUfoTargetsX = 105;

/// Where a wall sits in its palette item: far from any board, so that it meets no other wall.
constexpr int kWallSampleCell = -10;

// Pairs each tag with a new text item. The tag is what ends up in the bound tool value, so the
// order of the entries affects only the layout.
std::vector<PaletteChoice> titles(std::initializer_list<std::pair<int, const char*>> entries) {
    std::vector<PaletteChoice> choices;
    for (const auto& [tag, title] : entries) choices.push_back({tag, createMenuItemWithTitle(title)});
    return choices;
}

void addButton(Menu* menu, MenuItem* item, Vec2 position) {
    item->setPosition(position);
    menu->addChild(item);
}

// A wall tag packs two numbers: the tens are the type and the units the value. Tag 23 gives type
// 2, value 3, so a value has to stay below 10.
MenuItem* wallItem(LevelCfg* level, int tag) {
    const auto type = static_cast<WallType>(tag / 10);
    const auto value = static_cast<WallValue>(tag % 10);
    // The direction is only that of the sample picture. The one used for drawing is picked in a
    // separate row of the wall palette.
    TileWallCfg* cfg = TileWallCfg::create(kWallSampleCell, kWallSampleCell, type, value, TileDirection::Left);
    return createMenuItemWithNode(WallNode::create(TileWall::create(cfg), level));
}

}  // namespace

// Makes the node that holds one category's palette and registers it in categoryMenus. Returns null
// if the category already has one; builders take that as "already built" and stop, so a second
// call adds no duplicate rows.
Node* LevelEditerLayer::createCategoryContainer(CanvasCategory category) {
    if (categoryMenus.contains(toInt(category))) return nullptr;
    Node* container = Node::create();
    // Only the tile palette starts visible. The others stay hidden until something else shows
    // their container.
    container->setVisible(category == CanvasCategory::Tile);
    addChild(container);
    categoryMenus.put(toInt(category), container);
    return container;
}

// Palette heights are given relative to the bottom inset, so every row moves together when
// safeBottomEdge differs.
float LevelEditerLayer::rowY(float aboveBottom) const {
    return safeBottomEdge + aboveBottom;
}

void LevelEditerLayer::buildCategoryMenu(CanvasCategory category) {
    using enum CanvasCategory;
    switch (category) {
        case Tile: return createTileTypeMenu();
        case Cover: return createTileCoverMenu();
        case Element1: return createElementTypeMenu_1();
        case Element2: return createElementTypeMenu_2();
        case Element3: return createElementTypeMenu_3();
        case Element4: return createElementTypeMenu_4();
        case Element5: return createElementTypeMenu_5();
        case Effect: return createEffectTypeMenu();
        case Popsicle: return createPopsicleMenu();
        case Lock: return createLockedTypeMenu();
        case Portal: return createPortalMenu();
        case Path: return createPathMenu();
        case Gravity: return createGravityMenu();
        case Wall: return createWallMenu();
        case Special: return createSpecialMenu();
        // A category without a palette is ignored, and no container is registered for it.
        default: return;
    }
}

void LevelEditerLayer::createTileTypeMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Tile);
    if (!container) return;
    createRadioRow(container, titles({{0, "空"}, {1, "入口"}, {2, "出口"}, {3, "普通"}}),
                   {kTitleRowStartX, kNarrowStep, rowY(kSingleRowY)}, tools_.selectedTileType);
    Menu* buttons = createButtonMenu(container);
    addButton(buttons, createTextToggle("显示", "隐藏", isHiddenCover(), [this](MenuItem*) { setHiddenCover(); }),
              {250, rowY(kSingleRowY)});
    addButton(buttons, createMenuItemWithTitle("增加一行", [this](MenuItem*) { addRowMenuItemAction(); }),
              {330, rowY(kSingleRowY)});
    addButton(buttons, createMenuItemWithTitle("删除一行", [this](MenuItem*) { deleteRowMenuItemAction(); }),
              {410, rowY(kSingleRowY)});

    scrollRowsEditBox =
        EditBox::create({kScrollBoxWidth, kScrollBoxHeight}, kScrollBoxFontSize, "EditerRes/editBg.png");
    scrollRowsEditBox->setPlaceholder("滚动行数，逗号分隔");
    scrollRowsEditBox->setString(levelCfg->getScrollIndexInfo());
    scrollRowsEditBox->setPosition({kScrollBoxX, rowY(kEditBoxY)});
    // While the box is being edited, editBoxEditing stays raised. The end handler does not lower
    // it directly but leaves that side to unblockTouchesSoon.
    scrollRowsEditBox->onEditingBegan = [this](EditBox*) { editBoxEditing = true; };
    scrollRowsEditBox->onEditingEnded = [this](EditBox* box) {
        // The text goes into the level first and is then read back, so the box ends up showing
        // what the level holds and not necessarily what was typed.
        levelCfg->updateScrollIndex(box->getString());
        box->setString(levelCfg->getScrollIndexInfo());
        unblockTouchesSoon();
    };
    container->addChild(scrollRowsEditBox);
}

void LevelEditerLayer::createTileCoverMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Cover);
    if (!container) return;
    // One table feeds both the row of types and the value row of each type. The table is local,
    // but member points into tools_, so the rows bound through it stay valid after this method
    // returns.
    struct CoverRow {
        CoverType type;
        std::vector<int> values;
        int* member;
    };
    const CoverRow rows[] = {{CoverType::Ice, {0, 1, 2, 3}, &tools_.coverIceValue},
                             {CoverType::Carpet, {0, 1}, &tools_.coverCarpetValue},
                             {CoverType::Water, {0, 1}, &tools_.coverWaterValue},
                             {CoverType::Cloud, {0, 1, 2, 3}, &tools_.coverCloudValue},
                             {CoverType::Grass, {0, 1, 2}, &tools_.coverGrassValue}};
    std::vector<PaletteChoice> types;
    // Each type is pictured at value 1, which every list of values above contains.
    for (const CoverRow& row : rows) types.push_back({toInt(row.type), createCoverItem(row.type, 1)});
    // By the time the callback runs, selectedCoverType already holds the new tag; previous is the
    // one it replaced. Both are needed to hide one value row and show the other.
    createRadioRow(container, types, {kTitleRowStartX, kNarrowStep, rowY(kTypeRowY)}, tools_.selectedCoverType,
                   [this](int previous) { switchValueRows(coverValueMenus, previous, tools_.selectedCoverType); });
    Menu* buttons = createButtonMenu(container);
    addButton(buttons, createMenuItemWithTitle("全屏铺", [this](MenuItem*) { autoAddCoverAction(); }),
              {330, rowY(kTypeRowY)});
    addButton(buttons, createMenuItemWithTitle("全部清除", [this](MenuItem*) { autoClearCoverAction(); }),
              {410, rowY(kTypeRowY)});

    for (const CoverRow& row : rows) {
        Node* values = createEmptyContainer(container);
        std::vector<PaletteChoice> choices;
        for (int value : row.values) choices.push_back({value, createCoverItem(row.type, value)});
        createRadioRow(values, choices, {kRowStartX, kNarrowStep, rowY(kValueRowY)}, *row.member);
        // The key is the cover type's number, the same as the tag in the row of types, which is
        // how switchValueRows finds the row.
        coverValueMenus.put(toInt(row.type), values);
    }
    // No row has been shown yet, so -1 stands for "nothing to hide". This call reveals one row and
    // hides none, so the value containers have to start out hidden.
    switchValueRows(coverValueMenus, -1, tools_.selectedCoverType);
}

// Shared builder for the element categories, which differ in their list of kinds and in the tool
// field that they write. Each list begins with Item, the plain piece, whose colours sit in a row
// common to all of them.
void LevelEditerLayer::createElementTypeMenu(CanvasCategory category) {
    Node* container = createCategoryContainer(category);
    if (!container) return;
    using enum ElementType;
    std::vector<ElementType> kinds;
    switch (category) {
        case CanvasCategory::Element1:
            kinds = {Item,     Drink,        Paw,    Windmill,    Crate,       Coconut,
                     GrapeJam, PeachPlatter, Cherry, ItemSpawner, FireBalloon, Firecracker};
            break;
        case CanvasCategory::Element2:
            kinds = {Item,         Bowknot, Plane,     BubbleSpawner, Jar,   Vacuum,
                     DrinkSpawner, Bucket,  FlowerBud, Pinata,        Candy, Rabbit};
            break;
        case CanvasCategory::Element3:
            kinds = {Item, MysteryBox, Soda,     Watch, Spool,    BoomBox,
                     Hose, CrackerBox, MagicOrb, Paint, HoneyJar, ColoredBox};
            break;
        case CanvasCategory::Element4:
            kinds = {Item, Birdhouse,     Dice,           FireworkBox,   Mirror, Popper, DoughnutPlatter,
                     Key,  ChemicalShelf, ChemicalBeaker, PlantSculpture};
            break;
        // Any category not named above gets this list, so a new element category needs its own
        // case.
        default: kinds = {Item, BigFishBox, SmallFishBox, ChickKnight}; break;
    }
    std::vector<PaletteChoice> choices;
    for (ElementType kind : kinds) choices.push_back({toInt(kind), createMenuItemWithElementType(kind)});
    // This refers to the tool's own field, not to a local copy. The callback below keeps using it
    // long after this method has returned, so it must not become a plain int.
    int& selected = *tools_.selectedElementType(category);
    const BoardMap<Node>* values = elementValueMenus(category);
    createRadioRow(container, choices, {kRowStartX, kNarrowStep, rowY(kTypeRowY)}, selected,
                   [this, values, &selected](int previous) {
                       // The selection has already changed here, so selected is the new kind and
                       // previous the old one.
                       switchValueRows(*values, previous, selected);
                       // The colour row is created only after this callback is set up, hence the
                       // test. Tag 0 is the plain piece, the one kind that uses the colours.
                       if (itemColorMenu) itemColorMenu->setVisible(selected == 0);
                       // What was picked or drawn for the kind before goes with it.
                       dropElementSelection();
                       // Has to come before showDefaultTargetMarks, which adds marks without
                       // clearing. Going from Paint to Hose, for example, wipes the paint targets
                       // and adds nothing back.
                       removeTargetMarks();
                       clearAddPoints();
                       showDefaultTargetMarks();
                   });
    // The plain piece of every element category shows this row.
    createItemColorMenu();
    // The value rows must be in the map before switchValueRows runs below; a row that is not found
    // is skipped silently and would stay hidden.
    createElementValuePalettes(category, container);
    createElementModePalettes(category, container);
    switchValueRows(*values, -1, selected);
}

void LevelEditerLayer::createItemColorMenu() {
    // The first element category to be built creates the row, and later ones reuse it.
    if (itemColorMenu) return;
    std::vector<PaletteChoice> choices;
    // Colour 7 is placed first, but the tag and not the place in the row is what goes into
    // itemColor.
    for (int color : {7, 0, 1, 2, 3, 4, 5, 6}) {
        choices.push_back({color, createMenuItem(ElementType::Item, static_cast<ColorValue>(color))});
    }
    // The parent is the layer and not a category container, because the row serves several
    // categories. Hiding a category's container therefore does not hide it; its visibility has to
    // be set separately.
    itemColorMenu = createRadioRow(this, choices, {kRowStartX, kNarrowStep, rowY(kValueRowY)}, tools_.itemColor);
    itemColorMenu->setVisible(false);
}

void LevelEditerLayer::createEffectTypeMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Effect);
    if (!container) return;
    std::vector<PaletteChoice> choices = titles({{0, "无"}});
    // Tag 0 is the "none" choice added above, so the effects start at 1. Red serves only as the
    // sample colour for the pictures.
    for (int effect = 1; effect <= 6; ++effect) {
        const std::string frame =
            ElementRes::getEffectElementFrameName(static_cast<EffectType>(effect), ColorValue::Red);
        choices.push_back({effect, createMenuItemWithNode(SpriteExt::createWithSpriteFrameName(frame))});
    }
    createRadioRow(container, choices, {kTitleRowStartX, kNarrowStep, rowY(kSingleRowY)}, tools_.selectedEffectType);
}

// Builds the add/remove pair for a bool tool value. The flipped callback is optional and runs
// after the flag has changed.
void LevelEditerLayer::createModeRow(Node* container, bool& flag, std::function<void()> flipped) {
    // "增加" stands for the flag set, "删除" for it cleared.
    createRadioRow(container, titles({{1, "增加"}, {0, "删除"}}), {kTitleRowStartX, kTitleRowStartX, rowY(kSingleRowY)},
                   flag, [flipped](int) {
                       // An empty std::function throws when called, and some palettes pass
                       // nullptr.
                       if (flipped) flipped();
                   });
}

void LevelEditerLayer::createPopsicleMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Popsicle);
    if (!container) return;
    createModeRow(container, tools_.addPopsicleFlag, nullptr);
    Menu* buttons = createButtonMenu(container);
    addButton(buttons, createTextToggle("向上", "向左", false, [this](MenuItem*) { setPopsicleDirection(); }),
              {150, rowY(kSingleRowY)});
    // The tags are codes and do not follow the size: 4 is 2x2, while 3 is 3x4. Reordering the
    // titles is harmless, renumbering them is not.
    createRadioRow(container, titles({{1, "1x2"}, {2, "2x3"}, {3, "3x4"}, {4, "2x2"}, {5, "3x3"}, {6, "4x4"}}),
                   {200, kWideStep, rowY(kSingleRowY)}, tools_.popsicleType);
}

void LevelEditerLayer::createLockedTypeMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Lock);
    if (!container) return;
    // Works like the table of covers: the rows are bound to fields of tools_ through member, so
    // they outlive this local table.
    struct LockRow {
        LockedType type;
        std::vector<int> values;
        int* member;
    };
    // Two fields are named unlike their lock: ToughGrass writes iceboundValue and Grass writes
    // jellyValue.
    const LockRow rows[] = {{LockedType::Chain, {1, 2}, &tools_.chainValue1},
                            {LockedType::CrossChain, {1, 2}, &tools_.chainValue2},
                            {LockedType::ToughGrass, {1, 2, 3, 4, 5}, &tools_.iceboundValue},
                            {LockedType::Grass, {1, 2, 3, 4, 5}, &tools_.jellyValue},
                            {LockedType::Ice, {1, 2}, &tools_.lockedIceValue},
                            {LockedType::Ufo, {1, 2}, &tools_.ufoValue}};
    // Type 0, "none", gets no entry in lockValueMenus, so picking it hides the old value row and
    // shows no other.
    std::vector<PaletteChoice> types = titles({{0, "无"}});
    for (const LockRow& row : rows) types.push_back({toInt(row.type), createLockItem(row.type, 1)});
    createRadioRow(container, types, {kTitleRowStartX, kNarrowStep, rowY(kSingleRowY)}, tools_.selectedLockType,
                   [this](int previous) {
                       switchValueRows(lockValueMenus, previous, tools_.selectedLockType);
                       // Runs for every change of lock type, not only for UFO: when another type
                       // is picked, this call is what clears the UFO marks.
                       showUfoMarks();
                   });
    for (const LockRow& row : rows) {
        Node* values = createEmptyContainer(container);
        std::vector<PaletteChoice> choices;
        for (int value : row.values) choices.push_back({value, createLockItem(row.type, value)});
        if (row.type == LockedType::Ufo) {
            // The cells that no UFO may reach are edited from the same row.
            choices.push_back({kUfoTargetsFlag, createMenuItemWithTitle("禁止移\n动点位")});
            // Two fields stand behind this one row, so it cannot be bound to member like the
            // others. With ufoValue 2, picking the targets choice sets ufoFlag to 7 and the row
            // reads 7, while ufoValue stays 2. Picking 1 then sets ufoValue to 1 and ufoFlag to 0,
            // and the row reads 1.
            const RowBinding ufo{
                [this] { return tools_.ufoFlag == kUfoTargetsFlag ? kUfoTargetsFlag : tools_.ufoValue; },
                [this](int tag) {
                    if (tag == kUfoTargetsFlag) {
                        tools_.ufoFlag = kUfoTargetsFlag;
                    } else {
                        tools_.ufoValue = tag;
                        // Without this reset the getter would go on returning the targets choice,
                        // whatever value was picked.
                        tools_.ufoFlag = 0;
                    }
                }};
            // The marks depend on ufoFlag, which the binding has just changed, so they are drawn
            // again after each pick.
            createRadioRow(values, choices, {kRowStartX, kNarrowStep, rowY(kValueRowY)}, ufo,
                           [this](int) { showUfoMarks(); });
            // The targets choice was pushed last, so it is the back one. It is placed after
            // createRadioRow, which lays out the row.
            choices.back().item->setPositionX(kUfoTargetsX);
        } else {
            createRadioRow(values, choices, {kRowStartX, kNarrowStep, rowY(kValueRowY)}, *row.member);
        }
        lockValueMenus.put(toInt(row.type), values);
    }
    switchValueRows(lockValueMenus, -1, tools_.selectedLockType);
}

void LevelEditerLayer::createPortalMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Portal);
    if (container) createModeRow(container, tools_.addPortalFlag, nullptr);
}

void LevelEditerLayer::createPathMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Path);
    if (!container) return;
    // Switching to removal drops the points gathered for an unfinished path. Switching back to
    // adding leaves everything as it is.
    createModeRow(container, tools_.addPathFlag, [this] {
        if (!tools_.addPathFlag) clearAddPoints();
    });
    Menu* buttons = createButtonMenu(container);
    addButton(buttons, createMenuItemWithTitle("完成", [this](MenuItem*) { addPathDone(); }), {150, rowY(kSingleRowY)});
}

void LevelEditerLayer::createGravityMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Gravity);
    if (!container) return;
    // Down is 0 here, so "none" needs -1. The numbering differs from that of the wall directions,
    // where down is 4 and up is 1; the two must not be mixed.
    createRadioRow(container, titles({{-1, "无"}, {0, "向下"}, {1, "向左"}, {2, "向上"}, {3, "向右"}}),
                   {kTitleRowStartX, kWideStep, rowY(kSingleRowY)}, tools_.selectedGravityType);
    Menu* buttons = createButtonMenu(container);
    addButton(buttons,
              createTextToggle("自动", "手动", !tools_.autoGravityFlag,
                               [this](MenuItem*) { tools_.autoGravityFlag = !tools_.autoGravityFlag; }),
              {350, rowY(kSingleRowY)});
    // The state of drawings_ is read while the menu is being built, so drawings_ must exist before
    // this palette is created.
    addButton(
        buttons,
        createTextToggle("显示", "隐藏", !drawings_->isShowGravityDrawNode(),
                         [this](MenuItem*) { drawings_->setShowGravityDrawNode(!drawings_->isShowGravityDrawNode()); }),
        {400, rowY(kSingleRowY)});
}

void LevelEditerLayer::createWallMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Wall);
    if (!container) return;
    std::vector<PaletteChoice> kinds = titles({{0, "空"}});
    // Tag 11 is type 1 with value 1; tags 21 to 24 are type 2 with values 1 to 4. Tag 0 clears
    // both parts.
    for (int tag : {11, 21, 22, 23, 24}) kinds.push_back({tag, wallItem(levelCfg, tag)});
    // Joins two tool fields into one tag and splits it again: 2 and 3 read as 23, and picking 23
    // writes 2 and 3 back. The packing must match the one in wallItem, or the picture and the wall
    // drawn would differ.
    const RowBinding wall{[this] { return tools_.wallType * 10 + tools_.wallValue; },
                          [this](int tag) {
                              tools_.wallType = tag / 10;
                              tools_.wallValue = tag % 10;
                          }};
    createRadioRow(container, kinds, {kTitleRowStartX, kWideStep, rowY(kSingleRowY)}, wall);
    // Each direction is a separate bit: up 1, left 2, down 4, right 8. The row stores one of them
    // at a time and is independent of the kind of wall chosen above.
    createRadioRow(container, titles({{4, "下"}, {2, "左"}, {1, "上"}, {8, "右"}}),
                   {kTitleRowStartX, kWideStep, rowY(kValueRowY)}, tools_.wallDirection);
}

void LevelEditerLayer::createSpecialMenu() {
    Node* container = createCategoryContainer(CanvasCategory::Special);
    if (!container) return;
    createRadioRow(
        container,
        titles(
            {{0, "毯子"}, {1, "油布"}, {2, "窗帘"}, {3, "传送\n带"}, {4, "移动\n格子"}, {5, "泡泡"}, {6, "保险\n箱"}}),
        {kRowStartX, kNarrowStep, rowY(kTypeRowY)}, tools_.selectedSpecialType,
        [this](int previous) { switchValueRows(specialMenus, previous, tools_.selectedSpecialType); });
    // The option rows have to be created before the switch below, which can only show a row that
    // it finds in specialMenus.
    createSpecialOptionMenus(container);
    switchValueRows(specialMenus, -1, tools_.selectedSpecialType);
}

// Shows the row that belongs to the new choice and hides the one before. A key without a row is
// skipped, which covers both the -1 of the first call and choices that have no values.
void LevelEditerLayer::switchValueRows(const BoardMap<Node>& rows, int previous, int now) {
    // Hiding comes first so that a row stays visible when previous and now are the same; the other
    // order would leave it hidden.
    if (Node* old = rows.find(previous)) old->setVisible(false);
    if (Node* shown = rows.find(now)) shown->setVisible(true);
}

}  // namespace plumvale
