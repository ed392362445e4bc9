/*
 * Lets the user pick which generator rule a tile uses and edit that rule in place. Each rule has a
 * radio button tagged with its ID; choosing one stores the ID in the tile and rebuilds the panel
 * below from the rule. The panel spans three parents: infoNode for the fixed parts,
 * generatorRowsNode for the rows of chosen specials, and container_ itself for the initial element
 * cells. The last two can therefore be redrawn alone, but must also be removed separately. Number
 * boxes write to the rule at once and return what it then holds.
 */
#include "editor/dialogs/TileGeneratorEditerAlert.h"

#include <algorithm>

#include "board/views/TilePositionUtil.h"
#include "board/views/elements/ElementRes.h"
#include "core/services/VTSystemMessage.h"
#include "editor/dialogs/EditerGeneratorDirectionAlert.h"
#include "editor/dialogs/GeneratorTypes.h"
#include "editor/dialogs/InitialElementViews.h"
#include "editor/dialogs/InitialElementsEditerAlert.h"
#include "level-document/EditerLevelCfg.h"
#include "level-document/EditerTileCfgs.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kButtonStep = 50;
constexpr float kRuleScale = 0.85f;
constexpr int kRuleLabelZ = 10;
constexpr int kRulesPerRow = 7;
constexpr float kPieceScale = 0.7f;
constexpr float kTypeScale = 0.65f;
constexpr int kTypesPerRow = 14;
constexpr float kRowStep = 30;
constexpr int kSequencePerRow = 10;
constexpr float kSequenceStep = 35;
constexpr float kSequenceScale = 0.8f;

// The columns of the type rows.
constexpr float kPictureX = 20;
constexpr float kWeightX = 70;
constexpr float kSpawnCountX = 140;
constexpr float kMaxCountX = 210;
constexpr float kValueX = 280;
constexpr float kDirectionX = 350;

void showMessage(const std::string& message, const std::string& title) {
    VTSystemMessage::create(title + "\n" + message)->show();
}

std::string ruleTitle(int generatorID) {
    return generatorID == 0 ? "默认" : "规则" + std::to_string(generatorID);
}

}  // namespace

bool TileGeneratorEditerAlert::initWithLevelCfg(EditerLevelCfg* level, EditerTileDataCfg* tile) {
    if (!EditerAlertBase::init()) return false;
    levelCfg = level;
    tileData = tile;
    const float w = size().width;
    addTextButton("增加", {w - kButtonStep, 0}, {1, 0}, [this](MenuItem* sender) { addAction(sender); });
    addTextButton("复制", {w - 2 * kButtonStep, 0}, {1, 0}, [this](MenuItem* sender) { copyAction(sender); });
    addTextButton("删除", {w - 3 * kButtonStep, 0}, {1, 0}, [this](MenuItem* sender) { deleteAction(sender); });

    ruleMenu = VTRadioMenu::create();
    ruleMenu->setAnchorPoint({0, 0});
    ruleMenu->setPosition({0, 0});
    container_->addChild(ruleMenu);
    infoNode = Node::create();
    infoNode->setContentSize(size());
    container_->addChild(infoNode);

    if (!levelCfg || !tileData) return true;
    // Rule 0 is the default that deleteAction falls back on and refuses to delete, so the level is
    // asked for a new rule when it lacks one.
    if (!levelCfg->getTileGeneratorCfgWithID(0)) levelCfg->createNewTileGeneratorCfg();
    for (const auto& [id, rule] : levelCfg->getTileGeneratorCfgMap()) addRuleButton(id);
    placeRuleButtons();
    // Opens on the rule the tile already uses. If no button carries that ID, nothing is chosen and
    // the panel stays empty.
    for (Node* child : ruleMenu->getChildren()) {
        if (child->getTag() == tileData->getGeneratorID()) chooseRuleButton(static_cast<MenuItem*>(child));
    }
    return true;
}

EditBox* TileGeneratorEditerAlert::getGeneratorBox(Column column, GeneratorType type) const {
    const std::map<GeneratorType, EditBox*>* boxes = nullptr;
    switch (column) {
        case Column::Weight: boxes = &generatorWeightBoxes; break;
        case Column::SpawnCount: boxes = &generatorSpawnCountBoxes; break;
        case Column::MaxCount: boxes = &generatorMaxCountBoxes; break;
        case Column::Value: boxes = &generatorValueBoxes; break;
    }
    const auto found = boxes->find(type);
    // Null when the type is not among the rule's chosen ones, or when its row has no box in that
    // column.
    return found == boxes->end() ? nullptr : found->second;
}

EditBox* TileGeneratorEditerAlert::getColorWeightBox(ColorValue color) const {
    const auto found = colorWeightBoxes.find(color);
    return found == colorWeightBoxes.end() ? nullptr : found->second;
}

MenuItem* TileGeneratorEditerAlert::addRuleButton(int generatorID) {
    MenuItem* button = MenuItemSprite::create(createTileSquare(), createSelectedSquare(), nullptr,
                                              [this](MenuItem* sender) { setCurrentTileGenerator(sender); });
    LabelExt* title = dialogLabel(ruleTitle(generatorID));
    title->setAnchorPoint({0.5f, 0.5f});
    title->setPosition(Vec2(tileSize(), tileSize()) / 2);
    button->addChild(title, kRuleLabelZ);
    button->setScale(kRuleScale);
    button->setAnchorPoint({0.5f, 0.5f});
    // The tag is the link back to the rule: choosing, deleting and the opening selection all go by
    // it.
    button->setTag(generatorID);
    ruleMenu->addChild(button);
    return button;
}

// Positions follow the order of the menu's children, so calling this after a deletion closes the
// gap. Slot 8 is column 1 of row 1: x = 75, y = h - 60.
void TileGeneratorEditerAlert::placeRuleButtons() {
    const float h = size().height;
    int slot = 0;
    for (Node* button : ruleMenu->getChildren()) {
        button->setPosition({20 + 55.0f * static_cast<float>(slot % kRulesPerRow),
                             h - 20 - 40.0f * static_cast<float>(slot / kRulesPerRow)});
        ++slot;
    }
}

// Marks the button and then loads its rule directly. Should the rule be loaded already, the second
// step returns without rebuilding anything.
void TileGeneratorEditerAlert::chooseRuleButton(MenuItem* button) {
    ruleMenu->setCurrentMenuItem(button);
    setCurrentTileGenerator(button);
}

void TileGeneratorEditerAlert::setCurrentTileGenerator(MenuItem* sender) {
    if (!sender) return;
    // The level hands out rules by a more general type; one that is not an editable rule is
    // ignored, as is an unknown ID.
    auto* rule = dynamic_cast<EditerTileGeneratorCfg*>(levelCfg->getTileGeneratorCfgWithID(sender->getTag()));
    // Tapping the current rule again must not rebuild the panel, which would throw away its boxes
    // for nothing.
    if (!rule || rule == currentGeneratorCfg.get()) return;
    // Set before the panel is shown, because everything below reads the rule from this member.
    currentGeneratorCfg = rule;
    tileData->setGeneratorID(rule->getGeneratorID());
    showTileGeneratorCfgInfo();
}

void TileGeneratorEditerAlert::addAction(MenuItem*) {
    // When the level returns no rule, no button is added and the current choice stays.
    if (EditerTileGeneratorCfg* rule = levelCfg->createNewTileGeneratorCfg()) {
        chooseRuleButton(addRuleButton(rule->getGeneratorID()));
        placeRuleButtons();
    }
}

void TileGeneratorEditerAlert::copyAction(MenuItem*) {
    // The copy becomes the current rule, so edits after this go to it and leave the one copied
    // from as it was.
    if (EditerTileGeneratorCfg* rule = levelCfg->copyTileGeneratorCfg(currentGeneratorCfg)) {
        chooseRuleButton(addRuleButton(rule->getGeneratorID()));
        placeRuleButtons();
    }
}

void TileGeneratorEditerAlert::deleteAction(MenuItem*) {
    if (!currentGeneratorCfg) return;
    // Read before the deletion, since the ID is needed afterwards to find the button.
    const int deleted = currentGeneratorCfg->getGeneratorID();
    if (deleted == 0) {
        showMessage("这个是默认规则，无法完成删除！~！~", "无法删除");
        return;
    }
    levelCfg->deleteTileGeneratorCfg(deleted);
    // Cleared while the button still exists, so the menu is not left with a removed button as its
    // current one.
    ruleMenu->setCurrentMenuItem(nullptr);
    while (Node* button = ruleMenu->getChildByTag(deleted)) button->removeFromParent();
    // Choosing rule 0 also moves the tile to it and rebuilds the panel. The check for the same
    // rule lets it through, as the current rule is still the deleted one.
    if (auto* fallback = static_cast<MenuItem*>(ruleMenu->getChildByTag(0))) chooseRuleButton(fallback);
    placeRuleButtons();
}

void TileGeneratorEditerAlert::showTileGeneratorCfgInfo() {
    if (!currentGeneratorCfg) return;
    // This node hangs on container_, so clearing infoNode would not remove it. Setting the pointer
    // to null makes updateGeneratorInfo create a new one.
    if (generatorRowsNode) generatorRowsNode->removeFromParent();
    generatorRowsNode = nullptr;
    infoNode->removeAllChildren();
    // The boxes were children of infoNode and have just been removed, so the map must not keep
    // pointing at them.
    colorWeightBoxes.clear();
    const float h = size().height;

    infoNode->addChild(dialogLabel("基础元素概率:"));
    infoNode->getChildren().back()->setAnchorPoint({0, 0.5f});
    infoNode->getChildren().back()->setPosition({0, h - 100});
    addColorWeights();

    LabelExt* specials = dialogLabel("特殊元素概率:");
    specials->setAnchorPoint({0, 0.5f});
    specials->setPosition({0, h - 190});
    infoNode->addChild(specials);
    addTypeGrid();
    updateGeneratorInfo();

    LabelExt* visible = dialogLabel("是否显示:");
    visible->setAnchorPoint({0, 0.5f});
    visible->setPosition({0, h - 440});
    infoNode->addChild(visible);
    Menu* controls = Menu::create();
    controls->setPosition({0, 0});
    infoNode->addChild(controls);
    // The flag is negated because the "shown" text comes first: a visible rule passes false.
    MenuItemToggle* shown = dialogTextToggle("显示", "隐藏", !currentGeneratorCfg->isVisible(),
                                             [this](MenuItem* sender) { setGeneratorVisable(sender); });
    shown->setAnchorPoint({0, 0.5f});
    shown->setPosition({120, h - 440});
    controls->addChild(shown);

    LabelExt* sequence = dialogLabel("初始元素序列:");
    sequence->setAnchorPoint({0, 0.5f});
    sequence->setPosition({0, h - 460});
    infoNode->addChild(sequence);
    MenuItem* edit = dialogTextItem("编辑", [this](MenuItem* sender) { eidterInitialElementsAction(sender); });
    edit->setAnchorPoint({0, 0.5f});
    edit->setPosition({120, h - 460});
    controls->addChild(edit);
    updateInitialElements();
}

void TileGeneratorEditerAlert::addColorWeights() {
    const float h = size().height;
    float x = 20;
    // Only the colours the level starts with get a box. A colour without a picture still gets its
    // box and its 50 units of width.
    for (const ColorValue color : levelCfg->getInitItemColors()) {
        if (SpriteExt* piece = SpriteExt::createWithSpriteFrameName(ElementRes::getNormalElementFrameName(color))) {
            piece->setScale(kPieceScale);
            piece->setPosition({x, h - 130});
            infoNode->addChild(piece);
        }
        // The callbacks hold the rule they were built for rather than the member, so a box writes
        // to that rule even though the member changes with the selection.
        EditerTileGeneratorCfg* rule = currentGeneratorCfg;
        colorWeightBoxes[color] =
            addNumberBox(infoNode, {x, h - 160}, "权值", rule->getColorSpawnWeight(color), [rule, color](int typed) {
                rule->setColorSpawnWeight(color, typed);
                return rule->getColorSpawnWeight(color);
            });
        x += 50;
    }
}

void TileGeneratorEditerAlert::addTypeGrid() {
    const float h = size().height;
    Menu* grid = Menu::create();
    grid->setPosition({0, 0});
    infoNode->addChild(grid);
    const std::vector<GeneratorType> chosen = currentGeneratorCfg->getGeneratorTypes();
    int slot = 0;
    for (const GeneratorTypeRow& row : generatorTypeRows()) {
        const int i = slot++;
        // Two pictures are needed because a node can have only one parent; the second carries the
        // check mark for the chosen state.
        Node* off = getTileGeneratorTypeElementNode(row.type);
        Node* on = getTileGeneratorTypeElementNode(row.type);
        // The slot has been counted by now, so a type without a picture leaves a gap and the
        // others keep their places. Slot 15, for example, is always column 1 of row 1: x = 51, y =
        // h - 254.
        if (!off || !on) continue;
        addCheckMark(on);
        MenuItemToggle* toggle = MenuItemToggle::create({MenuItemSprite::create(off, nullptr, nullptr, nullptr),
                                                         MenuItemSprite::create(on, nullptr, nullptr, nullptr)},
                                                        [this](MenuItem* sender) { chooseSpawnType(sender); });
        toggle->setSelectedIndex(std::ranges::find(chosen, row.type) != chosen.end() ? 1 : 0);
        toggle->setScale(kTypeScale);
        toggle->setAnchorPoint({0.5f, 0.5f});
        toggle->setTag(toInt(row.type));
        toggle->setPosition({17 + 34.0f * static_cast<float>(i % kTypesPerRow),
                             h - 220 - 34.0f * static_cast<float>(i / kTypesPerRow)});
        grid->addChild(toggle);
    }
}

void TileGeneratorEditerAlert::chooseSpawnType(MenuItem* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (!toggle || !currentGeneratorCfg) return;
    const auto type = static_cast<GeneratorType>(toggle->getTag());
    // Index 1 is the picture with the check mark, so it means the type has just been switched on.
    if (toggle->getSelectedIndex() == 1) {
        if (currentGeneratorCfg->getGeneratorTypes().size() >= EditerTileGeneratorCfg::kMaxGeneratorCount) {
            // At the limit the toggle is put back to its unchecked picture, since the rule was not
            // changed. The rows need no redraw either, hence the early return.
            toggle->setSelectedIndex(0);
            showMessage("已经超出3个了", "只支持配置3种特殊元素概率，请珍惜!~!~");
            return;
        }
        currentGeneratorCfg->addNewGenerator(type);
    } else {
        currentGeneratorCfg->deleteGenerator(type);
    }
    // Rebuilds all rows, which moves the remaining ones up after a type is switched off.
    updateGeneratorInfo();
}

void TileGeneratorEditerAlert::updateGeneratorInfo() {
    // The node is reused after a toggle and created anew after a change of rule, when
    // showTileGeneratorCfgInfo has dropped it.
    if (generatorRowsNode) {
        generatorRowsNode->removeAllChildren();
    } else {
        generatorRowsNode = Node::create();
        generatorRowsNode->setContentSize(size());
        container_->addChild(generatorRowsNode);
    }
    // These maps point to boxes that went with the old rows, so they are emptied before the new
    // rows fill them.
    generatorWeightBoxes.clear();
    generatorSpawnCountBoxes.clear();
    generatorMaxCountBoxes.clear();
    generatorValueBoxes.clear();
    const std::vector<GeneratorType> types = currentGeneratorCfg->getGeneratorTypes();
    // With no special chosen, the column titles are left out too.
    if (types.empty()) return;
    const float y = size().height - 320;
    const std::pair<const char*, float> headers[] = {
        {"概率", kWeightX}, {"掉落数量", kSpawnCountX}, {"数量", kMaxCountX}, {"等级", kValueX}};
    for (const auto& [title, x] : headers) {
        LabelExt* header = dialogLabel(title);
        header->setAnchorPoint({0.5f, 0.5f});
        header->setPosition({x, y});
        generatorRowsNode->addChild(header);
    }
    float rowY = y;
    // The step is subtracted before the call, so the first row lies 30 below the titles: h - 350,
    // then h - 380 and h - 410. A fourth would land on the visibility line at h - 440.
    for (const GeneratorType type : types) addGeneratorRow(type, rowY -= kRowStep);
}

void TileGeneratorEditerAlert::addGeneratorRow(GeneratorType type, float y) {
    // Null for a type that the rule holds but the dialog does not offer. Such a row still gets its
    // weight and spawn count boxes, without picture, count limit or value.
    const GeneratorTypeRow* row = generatorTypeRow(type);
    if (Node* picture = getTileGeneratorTypeElementNode(type)) {
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setScale(kTypeScale);
        picture->setPosition({kPictureX, y});
        generatorRowsNode->addChild(picture);
    }
    EditerTileGeneratorCfg* rule = currentGeneratorCfg;
    generatorWeightBoxes[type] =
        addNumberBox(generatorRowsNode, {kWeightX, y}, "概率", rule->getGeneratorWeight(type), [rule, type](int n) {
            rule->setGeneratorWeight(type, n);
            return rule->getGeneratorWeight(type);
        });
    generatorSpawnCountBoxes[type] = addNumberBox(generatorRowsNode, {kSpawnCountX, y}, "掉落数量",
                                                  rule->getGeneratorSpawnCount(type), [rule, type](int n) {
                                                      rule->setGeneratorSpawnCount(type, n);
                                                      return rule->getGeneratorSpawnCount(type);
                                                  });
    if (row && row->hasMaxCount) {
        generatorMaxCountBoxes[type] = addNumberBox(generatorRowsNode, {kMaxCountX, y}, "数量",
                                                    rule->getGeneratorMaxCount(type), [rule, type](int n) {
                                                        rule->setGeneratorMaxCount(type, n);
                                                        return rule->getGeneratorMaxCount(type);
                                                    });
    }
    if (row && row->valueCap > 0) {
        generatorValueBoxes[type] =
            addNumberBox(generatorRowsNode, {kValueX, y}, "等级", rule->getGeneratorValue(type), [rule, type](int n) {
                // The dialog's cap comes first, then the rule's setter; the value read back is
                // what the box is given.
                rule->setGeneratorValue(type, capGeneratorValue(type, n));
                return rule->getGeneratorValue(type);
            });
    }
    // Only firecrackers have a direction to edit. The button's tag carries the type to the
    // handler, which takes it from there.
    if (type == GeneratorType::Firecracker) {
        Menu* menu = Menu::create();
        menu->setPosition({0, 0});
        generatorRowsNode->addChild(menu);
        MenuItem* direction = dialogTextItem("方向", [this](MenuItem* sender) { eidterGeneratorDirection(sender); });
        direction->setAnchorPoint({0.5f, 0.5f});
        direction->setPosition({kDirectionX, y});
        direction->setTag(toInt(type));
        menu->addChild(direction);
    }
}

void TileGeneratorEditerAlert::setGeneratorVisable(MenuItem*) {
    // Flips the flag without looking at the toggle, which was set from that same flag when the
    // panel was built.
    if (currentGeneratorCfg) currentGeneratorCfg->setVisable(!currentGeneratorCfg->isVisible());
}

void TileGeneratorEditerAlert::updateInitialElements() {
    // The cells sit on container_, so neither clearing infoNode nor dropping the rows removes
    // them; each is detached here before the list lets go of it.
    for (const Retained<Node>& cell : initialElementNodes) cell->removeFromParent();
    initialElementNodes.clear();
    if (!currentGeneratorCfg) return;
    const float h = size().height;
    int n = 0;
    for (const auto& cfg : currentGeneratorCfg->getInitialElementCfgs()) {
        Node* cell = createInitialElementCell(*cfg, kSequenceScale);
        // Ten to a row: cell 12 is column 2 of row 1, at x = 20 + 2 * 35 = 90 and y = h - 525.
        cell->setPosition({20 + kSequenceStep * static_cast<float>(n % kSequencePerRow),
                           h - 490 - kSequenceStep * static_cast<float>(n / kSequencePerRow)});
        container_->addChild(cell);
        initialElementNodes.emplace_back(cell);
        ++n;
    }
}

void TileGeneratorEditerAlert::eidterInitialElementsAction(MenuItem*) {
    if (!currentGeneratorCfg) return;
    InitialElementsEditerAlert* alert = InitialElementsEditerAlert::create(currentGeneratorCfg);
    if (!alert) return;
    // The other dialog edits the rule directly, so the only thing left to do when it closes is to
    // redraw the sequence here.
    alert->didDismissCallback = [this](VTAlertBase* dismissed) { alertDidDismiss(dismissed); };
    alert->showInNode(this);
}

void TileGeneratorEditerAlert::eidterGeneratorDirection(MenuItem* sender) {
    if (!sender || !currentGeneratorCfg) return;
    const auto type = static_cast<GeneratorType>(sender->getTag());
    // The direction dialog works on the generator entry for this type. It gets no dismiss
    // callback, as nothing in the rows shows the direction.
    if (EditerGeneratorDirectionAlert* alert =
            EditerGeneratorDirectionAlert::create(currentGeneratorCfg->getGeneratorCfg(type))) {
        alert->showInNode(this);
    }
}

void TileGeneratorEditerAlert::alertDidDismiss(VTAlertBase* alert) {
    // The cast tells which dialog was closed; other kinds leave the display alone.
    if (dynamic_cast<InitialElementsEditerAlert*>(alert)) updateInitialElements();
}

}  // namespace plumvale
