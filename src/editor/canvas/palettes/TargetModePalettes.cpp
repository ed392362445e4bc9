// The paint and the popper: placed in one mode, and in the others a picked one's targets, or the level's default
// targets, are set by taps and rectangles. Both run one mode machine; they differ in how a mode is chosen, which
// controls each mode shows, and the copy list that carries targets from one of them to another.

#include "core/text/Format.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/PaletteIcons.h"
#include "editor/canvas/PaletteItems.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/input/Menu.h"
#include "engine/text/EditBox.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/TargetingCfgs.h"
#include "ui/menus/VTRadioMenu.h"

namespace plumvale {
namespace {

constexpr float kRowY = 75;
constexpr float kRowStartX = 25;
constexpr float kRowStep = 40;
constexpr float kCountBoxWidth = 40;
constexpr int kCountBoxLength = 3;
constexpr float kSmallTitleScale = 0.7f;

constexpr int kPlaceMode = 0;
constexpr int kDefaultTargetsMode = 7;
/// The paint's modes share the row of its colours, above every colour tag.
constexpr int kPaintModeTags = 100;

struct TargetModeSetting {
    ElementType kind;
    int EditerToolState::*flag;
    /// The modes in which the copy list's buttons show; the placing controls show in the place mode alone.
    std::vector<int> copyModes;
};

const TargetModeSetting kPaint{ElementType::Paint, &EditerToolState::paintFlag, {3, 6, 7}};
const TargetModeSetting kPopper{ElementType::Popper, &EditerToolState::popperFlag, {3}};

const TargetModeSetting& settingOf(ElementType kind) {
    return kind == ElementType::Paint ? kPaint : kPopper;
}

MenuItem* smallTitle(const char* title, MenuCallback callback = nullptr) {
    MenuItem* item = createMenuItemWithTitle(title, std::move(callback));
    item->setScale(kSmallTitleScale);
    return item;
}

}  // namespace

void LevelEditerLayer::createPaintMenu(Node* categoryContainer) {
    Node* container = createKindContainer(CanvasCategory::Element3, ElementType::Paint, categoryContainer);
    if (!container) return;
    const float y = rowY(kRowY);
    std::vector<PaletteChoice> choices;
    for (int color = 1; color <= 6; ++color) {
        choices.push_back({color, createMenuItem(ElementType::Paint, static_cast<ColorValue>(color))});
    }
    const PlacedChoice modes[] = {{103, "编辑", 265}, {106, "目标点", 305}, {107, "默认\n目标点", 345}};
    for (const PlacedChoice& mode : modes) choices.push_back({mode.tag, smallTitle(mode.title)});
    // A colour places paints of that colour; a mode item edits targets.
    const RowBinding binding{
        [this] { return tools_.paintFlag == kPlaceMode ? tools_.paintColor : tools_.paintFlag + kPaintModeTags; },
        [this](int tag) {
            if (tag < kPaintModeTags) {
                tools_.paintColor = tag;
                changeTargetMode(ElementType::Paint, kPlaceMode);
            } else {
                changeTargetMode(ElementType::Paint, tag - kPaintModeTags);
            }
        }};
    paintColorMenu = createRadioRow(container, choices, {kRowStartX, kRowStep, y}, binding);
    for (std::size_t i = 0; i < std::size(modes); ++i) choices[6 + i].item->setPositionX(modes[i].x);

    TargetModeControls& controls = paintControls_;
    controls.placing = Node::create();
    container->addChild(controls.placing);
    MenuItemToggle* level = createTextToggle({"1级", "2级", "3级"}, tools_.paintValue - 1, [this](MenuItem* sender) {
        if (auto* toggle = dynamic_cast<MenuItemToggle*>(sender)) tools_.paintValue = toggle->getSelectedIndex() + 1;
    });
    level->setPosition({405, y});
    createButtonMenu(controls.placing)->addChild(level);
    createNumberBox(controls.placing, {445, y}, kCountBoxWidth, {3, [] { return 7; }}, tools_.paintCount,
                    [this](bool editing) { editBoxEditing = editing; }, {"数量", "数量", NumberBoxText::Title::Above})
        ->setMaxLength(kCountBoxLength);
    controls.copying = createTargetCopyButtons(container, ElementType::Paint, {425, 465});
    showTargetModeControls(ElementType::Paint);
}

void LevelEditerLayer::createPopperMenu(Node* categoryContainer) {
    Node* container = createKindContainer(CanvasCategory::Element4, ElementType::Popper, categoryContainer);
    if (!container) return;
    const float y = rowY(kRowY);
    createPlacedRow(
        container, {{0, "增加", 25}, {3, "编辑", 85}, {6, "目标点", 145}, {7, "默认\n目标点", 205}},
        {[this] { return tools_.popperFlag; }, [this](int tag) { changeTargetMode(ElementType::Popper, tag); }}, y);
    TargetModeControls& controls = popperControls_;
    controls.placing = createNumberBox(container, {425, y}, kCountBoxWidth, {1, [] { return 6; }}, tools_.popperCount,
                                       [this](bool editing) { editBoxEditing = editing; },
                                       {"数量", "数量", NumberBoxText::Title::Above});
    static_cast<EditBox*>(controls.placing)->setMaxLength(kCountBoxLength);
    controls.copying = createTargetCopyButtons(container, ElementType::Popper, {345, 425});
    showTargetModeControls(ElementType::Popper);
}

Node* LevelEditerLayer::createTargetCopyButtons(Node* container, ElementType kind, std::pair<float, float> x) {
    const float y = rowY(kRowY);
    Menu* menu = createButtonMenu(container);
    MenuItem* set = smallTitle("设置\n默认", [this, kind](MenuItem*) { copyTargetPoints(kind); });
    set->setPosition({x.first, y});
    menu->addChild(set);
    MenuItem* use = smallTitle("使用\n默认", [this, kind](MenuItem*) { applyTargetPoints(kind); });
    use->setPosition({x.second, y});
    menu->addChild(use);
    return menu;
}

void LevelEditerLayer::changeTargetMode(ElementType kind, int mode) {
    int& flag = tools_.*settingOf(kind).flag;
    if (flag == kDefaultTargetsMode) removeTargetMarks();
    flag = mode;
    if (mode == kPlaceMode || mode == kDefaultTargetsMode) {
        dropElementSelection();
        removeTargetMarks();
    }
    if (mode == kDefaultTargetsMode) showDefaultTargetMarks();
    showTargetModeControls(kind);
}

void LevelEditerLayer::showTargetModeControls(ElementType kind) {
    const TargetModeSetting& setting = settingOf(kind);
    const TargetModeControls& controls = kind == ElementType::Paint ? paintControls_ : popperControls_;
    const int mode = tools_.*setting.flag;
    if (controls.placing) controls.placing->setVisible(mode == kPlaceMode);
    if (controls.copying)
        controls.copying->setVisible(std::ranges::find(setting.copyModes, mode) != setting.copyModes.end());
}

ThrowerDataCfg* LevelEditerLayer::selectedThrower(ElementType kind) const {
    auto* thrower = dynamic_cast<ThrowerDataCfg*>(selectedElementCfg.get());
    return thrower && thrower->getElementType() == kind ? thrower : nullptr;
}

void LevelEditerLayer::copyTargetPoints(ElementType kind) {
    const ThrowerDataCfg* thrower = selectedThrower(kind);
    if (!thrower || thrower->getTargetPoints().empty()) return;
    (kind == ElementType::Paint ? paintDefaultTargetPoints : popperDefaultTargetPoints) = thrower->getTargetPoints();
}

void LevelEditerLayer::applyTargetPoints(ElementType kind) {
    ThrowerDataCfg* thrower = selectedThrower(kind);
    const TilePoints& copied = kind == ElementType::Paint ? paintDefaultTargetPoints : popperDefaultTargetPoints;
    if (!thrower || copied.empty()) return;
    const TilePoints old = thrower->getTargetPoints();
    for (TilePoint point : old) thrower->deleteTargetPoint(point);
    for (TilePoint point : copied) thrower->addTargetPoint(point);
    removeTargetMarks();
    targetMarks_->add(copied);
}

}  // namespace plumvale
