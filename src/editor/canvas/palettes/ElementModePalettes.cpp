// The editing modes of the kinds that are edited in more than one step: what a tap on the board does (place, remove, or
// edit an element already placed), the controls that each mode shows, and the buttons that act at once.

#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/PaletteIcons.h"
#include "editor/canvas/PaletteItems.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/text/EditBox.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"
#include "level/config/kinds/TargetingCfgs.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/pictures/SpriteExt.h"

namespace plumvale {
namespace {

constexpr float kModeRowY = 75;
constexpr float kRowStartX = 25;
constexpr float kRowStep = 40;
constexpr float kNumberBoxWidth = 50;
constexpr float kButtonStep = 50;
/// A drink spawn placed here sends one to five drinks, each with a target list of its own.
constexpr int kMostDrinks = 5;

/// What a mode row's kind asks of the canvas beyond storing its mode.
enum class ModeEffect {
    None,
    DropSelection,  // the selection and the kind's marks go, unless the mode keeps them
    DropPath,       // the path being drawn goes
};

/// One kind's mode row: its modes, the member that holds the mode, and the modes in which the element picked for
/// editing and its marks stay.
struct ModePalette {
    CanvasCategory category;
    ElementType kind;
    // A pointer to member lets the shared table name the field without having a canvas; it is
    // applied to tools_ when a row is built or its mode changes.
    int EditerToolState::*member;
    std::vector<PlacedChoice> modes;
    ModeEffect effect = ModeEffect::None;
    // Mode numbers from the same row. When empty, the table keeps the selection in no mode;
    // MysteryBox has a further rule of its own in modeChanged.
    std::vector<int> keepSelection;
};

// These numbers must agree with the tags in the table below, since the row stores the tag as the
// mode. Mode 3 is "编辑" for some kinds, but "设置" for DoughnutPlatter and "数量" for ChemicalShelf.
constexpr int kAddMode = 0;
constexpr int kEditMode = 3;
constexpr int kShelfPriorityMode = 4;
/// The pinata's "编辑" shares the row of its values.
constexpr int kPinataEditTag = 100;
constexpr float kPinataEditX = 170;

const std::vector<ModePalette>& modePalettes() {
    using enum ElementType;
    using C = CanvasCategory;
    using S = EditerToolState;
    // Each choice is the mode stored, its label and its x position. The table is built on the
    // first call and lives until the program ends, so pointers into it stay valid.
    static const std::vector<ModePalette> palettes = {
        {C::Element2,
         DrinkSpawner,
         &S::drinkSpawnFlag,
         {{0, "增加", 25}, {1, "删除", 65}, {3, "编辑", 105}},
         ModeEffect::DropSelection,
         {kEditMode}},
        {C::Element3,
         MysteryBox,
         &S::mysteryBoxFlag,
         {{0, "增加", 25}, {1, "删除", 65}, {3, "编辑", 105}},
         ModeEffect::DropSelection},
        {C::Element3,
         Soda,
         &S::addSodaFlag,
         {{0, "增加", 50}, {1, "删除", 100}, {3, "编辑", 150}},
         ModeEffect::DropPath},
        {C::Element3, Spool, &S::spoolFlag, {{0, "增加", 65}, {1, "删除", 105}}},
        {C::Element3, Hose, &S::hoseFlag, {{0, "增加", 50}, {1, "删除", 100}}, ModeEffect::DropPath},
        {C::Element4, DoughnutPlatter, &S::doughnutFlag, {{0, "新增", 25}, {1, "删除", 65}, {3, "设置", 105}}},
        {C::Element4,
         ChemicalShelf,
         &S::chemicalShelfFlag,
         {{0, "增加", 25}, {1, "删除", 65}, {3, "数量", 105}, {4, "优先\n级", 145}}},
    };
    return palettes;
}

// Null for a kind that has no row in the table, such as Pinata, whose menu is built by hand.
const ModePalette* modePaletteOf(ElementType kind) {
    for (const ModePalette& palette : modePalettes()) {
        if (palette.kind == kind) return &palette;
    }
    return nullptr;
}

}  // namespace

void LevelEditerLayer::createElementModePalettes(CanvasCategory category, Node* categoryContainer) {
    if (category == CanvasCategory::Element2) createPinataValueMenu(categoryContainer);
    if (category == CanvasCategory::Element3) createPaintMenu(categoryContainer);
    if (category == CanvasCategory::Element4) createPopperMenu(categoryContainer);
    for (const ModePalette& palette : modePalettes()) {
        if (palette.category != category) continue;
        Node* container = createKindContainer(category, palette.kind, categoryContainer);
        if (!container) continue;
        const ElementType kind = palette.kind;
        // The row stores the new mode before it calls back, so modeChanged can read it from
        // tools_.
        createPlacedRow(container, palette.modes, bindMember(tools_.*palette.member), rowY(kModeRowY),
                        [this, kind](int) { modeChanged(kind); });
        // The controls must exist before showModeControls runs, which then hides those that the
        // stored mode does not use.
        createModeControls(kind, container);
        showModeControls(kind);
    }
}

void LevelEditerLayer::createPinataValueMenu(Node* categoryContainer) {
    Node* container = createKindContainer(CanvasCategory::Element2, ElementType::Pinata, categoryContainer);
    if (!container) return;
    const float y = rowY(kModeRowY);
    std::vector<PaletteChoice> choices;
    for (int value = 1; value <= 3; ++value) choices.push_back({value, createMenuItem(ElementType::Pinata, value)});
    MenuItem* edit = createMenuItemWithTitle("编辑");
    choices.push_back({kPinataEditTag, edit});
    // A value places pinatas of that value; "编辑" edits the targets of the one tapped.
    const RowBinding binding{[this] { return tools_.pinataEditFlag ? kPinataEditTag : tools_.pinataValue; },
                             [this](int tag) {
                                 // "编辑" only raises the flag and leaves pinataValue as it was, so
                                 // the value last placed is not lost. Choosing a value ends the
                                 // editing: the selected pinata and its marks go before the new
                                 // value is stored.
                                 if (tag == kPinataEditTag) {
                                     tools_.pinataEditFlag = true;
                                     return;
                                 }
                                 unselectElementDataCfg();
                                 pinataMarks_->clear();
                                 tools_.pinataValue = tag;
                                 tools_.pinataEditFlag = false;
                             }};
    createRadioRow(container, choices, {kRowStartX, kRowStep, y}, binding);
    // Done after the row is made, because the row puts this fourth item at 25 + 3 * 40 = 145; the
    // move to 170 sets it apart from the values.
    edit->setPositionX(kPinataEditX);
    addTitleButton(container, "设置\n默认", {290, y}, [this](MenuItem*) { setPinataSetDefaultPoints(); });
    addTitleButton(container, "使用\n默认", {370, y}, [this](MenuItem*) { setPinataUseDefaultPoints(); });
    // The toggle's callback flips this flag and does not look at which label is shown. Both must
    // therefore start out agreeing: true here and "是" there, each time the menu is built.
    tools_.pinataUseDefault = true;
    MenuItemToggle* useDefault =
        createTextToggle("是", "否", false, [this](MenuItem*) { tools_.pinataUseDefault = !tools_.pinataUseDefault; });
    useDefault->setPosition({410, y});
    createButtonMenu(container)->addChild(useDefault);
}

PinataDataCfg* LevelEditerLayer::selectedPinata() const {
    // The class alone does not settle it: the type is compared as well, so a record of this class
    // with another type gives null, as does having nothing selected.
    auto* pinata = dynamic_cast<PinataDataCfg*>(selectedElementCfg.get());
    return pinata && pinata->getElementType() == ElementType::Pinata ? pinata : nullptr;
}

void LevelEditerLayer::setPinataSetDefaultPoints() {
    // Without a selected pinata the default list stays as it was.
    if (const PinataDataCfg* pinata = selectedPinata()) pinataDefaultTargetPoints = pinata->getTargetPoints();
}

void LevelEditerLayer::setPinataUseDefaultPoints() {
    PinataDataCfg* pinata = selectedPinata();
    if (!pinata) return;
    // A copy, because deleting points while walking the record's own list would change it under
    // the loop.
    const TilePoints old = pinata->getTargetPoints();
    for (TilePoint point : old) pinata->deleteTargetPoint(point);
    for (TilePoint point : pinataDefaultTargetPoints) pinata->addTargetPoint(point);
    pinataMarks_->clear();
    // The marks are drawn from the record and not from the default list, so they show what the
    // pinata really holds now. An empty default list leaves it with no targets and no marks.
    pinataMarks_->add(pinata->getTargetPoints());
}

void LevelEditerLayer::createModeControls(ElementType kind, Node* container) {
    const float y = rowY(kModeRowY);
    // Raises the canvas flag while a number box is being edited; the box lowers it again a moment
    // after the typing ends.
    const auto blockTouches = [this](bool editing) { editBoxEditing = editing; };
    switch (kind) {
        case ElementType::DrinkSpawner: {
            // The list buttons and the count box overlap, with buttons from 185 to 385 and the box
            // at 360. This works because the buttons show only in the edit mode and the box only
            // in the add mode.
            drinkSpawnTargetMenu = createPlacedRow(
                container,
                {{0, "备用", 185}, {1, "1", 225}, {2, "2", 265}, {3, "3", 305}, {4, "4", 345}, {5, "5", 385}},
                bindMember(tools_.drinkSpawnTargetIndex), y, [this](int) { showDrinkSpawnTargets(); });
            drinkSpawnCountEditBox =
                createNumberBox(container, {360, y}, kNumberBoxWidth, {1, [] { return kMostDrinks; }},
                                tools_.drinkSpawnCount, blockTouches, {"数量", "数量", NumberBoxText::Title::Above});
            // One digit is enough, as the count is limited to five.
            drinkSpawnCountEditBox->setMaxLength(1);
            loadDrinkSpawnTargetPoints();
            break;
        }
        case ElementType::MysteryBox: {
            std::vector<PaletteChoice> values;
            for (int value = 1; value <= 5; ++value) {
                const std::string frame = "MysteryBox/mysteryBox_" + std::to_string(value) + ".png";
                values.push_back({value, createMenuItemWithNode(SpriteExt::createWithSpriteFrameName(frame))});
            }
            // These values and the menu below both start at x 250, so they too depend on being
            // shown in different modes.
            mysteryBoxValueMenu = createRadioRow(container, values, {250, 40, y}, tools_.mysteryBoxValue);
            mysteryBoxTargetMenu = createPlacedRow(
                container, {{0, "概率", 250}, {1, "增加\n目标", 310}, {2, "删除\n目标", 370}},
                bindMember(tools_.mysteryBoxEditerType), y, [this](int) { mysteryBoxEditerTypeChanged(); });
            break;
        }
        case ElementType::Soda:
        case ElementType::Hose: {
            const bool soda = kind == ElementType::Soda;
            // The mode row of Soda reaches x 150 and that of Hose x 100, so the buttons of Soda
            // start further right: "完成" and "取消" stand at 250 and 300 for Soda, at 200 and 250 for
            // Hose.
            const float done = soda ? 250 : 200;
            addTitleButton(container, "完成", {done, y}, [this, kind](MenuItem*) { addPathElementDone(kind); });
            addTitleButton(container, "取消", {done + kButtonStep, y}, [this](MenuItem*) { clearAddPoints(); });
            break;
        }
        case ElementType::ChemicalShelf: {
            // This box has no upper limit of its own; the length of three characters keeps it to
            // 999. It shares its place with the priority box below, and showModeControls shows at
            // most one of them.
            chemicalShelfCollectEditBox =
                createNumberBox(container, {425, y}, kNumberBoxWidth, {1, nullptr}, tools_.chemicalShelfCollectCount,
                                blockTouches, {"收集", "数量", NumberBoxText::Title::Above});
            chemicalShelfCollectEditBox->setMaxLength(3);
            // The limit follows the number of shelves in the level at the time of the edit: with
            // four shelves a typed 9 becomes 4. With no shelf at all the lower limit holds and the
            // result is 1.
            chemicalShelfPriorityEditBox = createNumberBox(
                container, {425, y}, kNumberBoxWidth,
                {1, [this] { return static_cast<int>(levelCfg->getChemicalShelfDataCfgs().size()); }},
                tools_.chemicalShelfPriority, blockTouches, {"优先级", "优先级", NumberBoxText::Title::Above});
            chemicalShelfPriorityEditBox->setMaxLength(3);
            break;
        }
        default: break;
    }
}

void LevelEditerLayer::showModeControls(ElementType kind) {
    const auto show = [](Node* node, bool shown) {
        // A control that has not been created is passed over.
        if (node) node->setVisible(shown);
    };
    switch (kind) {
        case ElementType::DrinkSpawner:
            // In the delete mode neither of the two is shown; the same goes for MysteryBox.
            show(drinkSpawnTargetMenu, tools_.drinkSpawnFlag == kEditMode);
            show(drinkSpawnCountEditBox, tools_.drinkSpawnFlag == kAddMode);
            break;
        case ElementType::MysteryBox:
            show(mysteryBoxValueMenu, tools_.mysteryBoxFlag == kAddMode);
            show(mysteryBoxTargetMenu, tools_.mysteryBoxFlag == kEditMode);
            break;
        case ElementType::ChemicalShelf: {
            // The capacity is for placing and for setting it; the priority for its own mode; deleting needs neither.
            const int mode = tools_.chemicalShelfFlag;
            show(chemicalShelfCollectEditBox, mode == kAddMode || mode == kEditMode);
            show(chemicalShelfPriorityEditBox, mode == kShelfPriorityMode);
            break;
        }
        default: break;
    }
}

void LevelEditerLayer::modeChanged(ElementType kind) {
    showModeControls(kind);
    // A kind outside the table has no path or selection to drop, so there is nothing more to do.
    const ModePalette* palette = modePaletteOf(kind);
    if (!palette) return;
    const int mode = tools_.*palette->member;
    switch (palette->effect) {
        case ModeEffect::DropPath: clearAddPoints(); break;
        case ModeEffect::DropSelection: {
            // For DrinkSpawner a change to mode 3 keeps the picked element and its marks, while a
            // change to 0 or 1 drops both. MysteryBox lists no mode to keep, as its answer also
            // depends on the second menu.
            const bool keeps = std::ranges::find(palette->keepSelection, mode) != palette->keepSelection.end() ||
                               (kind == ElementType::MysteryBox && keepsMysteryBoxSelection());
            if (keeps) break;
            // DrinkSpawner and MysteryBox are the two kinds with this effect, and the line below
            // picks between their marks. Another kind given the effect would need its own marks
            // chosen there.
            unselectElementDataCfg();
            (kind == ElementType::DrinkSpawner ? drinkSpawnMarks_ : mysteryBoxMarks_)->clear();
            break;
        }
        case ModeEffect::None: break;
    }
}

bool LevelEditerLayer::keepsMysteryBoxSelection() const {
    // Entry 0 of the second menu is "概率", which does not work on targets; the two target entries
    // need the picked box and its marks to stay.
    return tools_.mysteryBoxFlag == kEditMode && tools_.mysteryBoxEditerType != 0;
}

void LevelEditerLayer::mysteryBoxEditerTypeChanged() {
    // Switching between adding and deleting targets therefore leaves the box selected, while going
    // to "概率" lets it go.
    if (keepsMysteryBoxSelection()) return;
    unselectElementDataCfg();
    mysteryBoxMarks_->clear();
}

void LevelEditerLayer::showDrinkSpawnTargets() {
    // Clearing comes first so that two lists are never shown together. For lists 1 to 5 with no
    // drink spawn selected, the board is left without these marks.
    drinkSpawnMarks_->clear();
    const int list = tools_.drinkSpawnTargetIndex;
    if (list == 0) {
        drinkSpawnMarks_->add(drinkSpawnTargetPoints);
    } else if (auto* spawn = dynamic_cast<DrinkSpawnDataCfg*>(selectedElementCfg.get())) {
        drinkSpawnMarks_->add(spawn->getTargetPoints(list));
    }
}

void LevelEditerLayer::loadDrinkSpawnTargetPoints() {
    // The spare list is list 0 of the last drink spawn met, row by row.
    for (int row = 0; row < levelCfg->getTileMapHeight(); ++row) {
        for (int col = 0; col < levelCfg->getTileMapWidth(); ++col) {
            if (auto* spawn = dynamic_cast<DrinkSpawnDataCfg*>(levelCfg->getElementDataCfg(row, col))) {
                // Each spawn found overwrites the one before. A level without any leaves the list
                // as it was.
                drinkSpawnTargetPoints = spawn->getTargetPoints(0);
            }
        }
    }
}

void LevelEditerLayer::addPathElementDone(ElementType kind) {
    const auto path = kind == ElementType::Soda ? PendingPath::Kind::Soda : PendingPath::Kind::Hose;
    // Only a path of this button's own kind is stored. If another kind is being drawn, nothing is
    // added, but the drawing is still dropped below.
    if (pendingPath.kind() == path) {
        edits_->addPathElement(dynamic_cast<PathElementCfg*>(pendingPath.record()));
        redrawEdits();
    }
    // Last, because the record being added above belongs to the path that this drops.
    clearAddPoints();
}

}  // namespace plumvale
