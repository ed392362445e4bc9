/*
 * Shows the main levels as a scrolling table, one section at a time, and sends a chosen level to
 * the canvas or a whole section to a screenshot run. The current section is the shared state: the
 * section bar sets it, and the table's row count, its cells and the screenshot range are worked
 * out from it. The table asks the layer for rows through the data source methods, and cells that
 * scroll away are filled again with other levels. Anything that changes the number of levels must
 * refresh the bar, which limits the section, before the table is loaded again.
 */
#include "editor/screens/AllLevelsEditerLayer.h"

#include <algorithm>

#include "editor/canvas/LevelEditerLayer.h"
#include "editor/screens/EditerGameLayer.h"
#include "editor/screens/EditorListLayout.h"
#include "editor/screens/TypedNumber.h"
#include "engine/base/Log.h"
#include "engine/input/Menu.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/text/EditBox.h"
#include "level-document/EditerLevel.h"
#include "level-document/EditerLevelManager.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/values/VTResValues.h"
#include "ui/layout/GridNode.h"
#include "ui/screen/LoadingTransitionScene.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

constexpr float kBarSpacing = 20;
constexpr float kOpenBoxWidth = 100;
constexpr float kOpenRowSpacing = 2;
// Tells the open-by-number box apart in editBoxReturn, which ignores boxes with another tag.
constexpr int kOpenBoxTag = 0;
/// In pixels of the 480 × 854 screen: how far the row's buttons stand above its foot, twice over.
constexpr float kButtonsRise = 30;

EditerLevelManager& levels() {
    return *EditerLevelManager::getInstance();
}

// Rounds up, so 100 levels give one section and 101 give two. With no levels the division yields 0
// and the result is still 1, which keeps the current section at 1 or more.
int sectionCount() {
    return (levels().totalLevelCount() - 1) / AllLevelsEditerLayer::kLevelsPerSection + 1;
}

/// By its difficulty; none for a difficulty that no level has.
LevelButtonLook lookOf(const EditerLevelCfg& cfg) {
    const int id = cfg.getLevelID();
    switch (cfg.getLevelDifficulty()) {
        case LevelDifficulty::Normal: return markedLook(cfg, {formatText("关卡%d", id)});
        case LevelDifficulty::Hard: return markedLook(cfg, {formatText("困难关卡%d", id), {179, 72, 255}});
        case LevelDifficulty::SuperHard: return markedLook(cfg, {formatText("超难关卡%d", id), {212, 32, 96}});
    }
    // Reached when the stored difficulty matches none of the cases; the look then starts from
    // default text and colour.
    return markedLook(cfg, {});
}

}  // namespace

// ---- A level's button

EditAllLevelsCellButton* EditAllLevelsCellButton::create(EditerLevelCfg* cfg) {
    auto* button = make<EditAllLevelsCellButton>();
    return button->init(cfg) ? button : nullptr;
}

bool EditAllLevelsCellButton::init(EditerLevelCfg* cfg) {
    // The empty label only gives the base class a picture to start with; reload puts the real one
    // in place.
    if (!MenuItemSprite::init(makeListLabel("", listFontSize()), nullptr, nullptr, nullptr)) return false;
    reload(cfg);
    return true;
}

void EditAllLevelsCellButton::reload(EditerLevelCfg* cfg) {
    // The flag matters on the first call: levelCfg starts as null, so a button created without a
    // level would otherwise return here and never be hidden.
    if (loaded && cfg == levelCfg) return;
    loaded = true;
    levelCfg = cfg;
    const LevelButtonLook look = cfg ? lookOf(*cfg) : LevelButtonLook{};
    LabelExt* label = makeListLabel(look.text, listFontSize());
    label->setTextColor(look.color);
    setNormalImage(label);
    // Set on both paths, because a reused button may go from no level to a level and must then
    // appear again.
    setVisible(cfg != nullptr);
}

// ---- A row

EditAllLevelsCell* EditAllLevelsCell::create(EditerLevelCfg* cfg1, EditerLevelCfg* cfg2, EditerLevelCfg* cfg3) {
    auto* cell = make<EditAllLevelsCell>();
    return cell->init(cfg1, cfg2, cfg3) ? cell : nullptr;
}

bool EditAllLevelsCell::init(EditerLevelCfg* cfg1, EditerLevelCfg* cfg2, EditerLevelCfg* cfg3) {
    if (!VTTableLayerCell::init(kIdentifier)) return false;
    VTScrollMenu* menu = VTScrollMenu::create();
    menu->setPosition({0, 0});
    addChild(menu);
    const float width = View::size().width;
    const float y = VTResNumber::createFloatValue(kButtonsRise, kResolution480x854) / 2;
    const std::array cfgs{cfg1, cfg2, cfg3};
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i] = EditAllLevelsCellButton::create(cfgs[i]);
        // Centres each button in its third of the row: at a width of 600 the three stand at 100,
        // 300 and 500.
        buttons[i]->setPosition({width * static_cast<float>(2 * i + 1) / 6, y});
        menu->addChild(buttons[i]);
    }
    return true;
}

void EditAllLevelsCell::reload(EditerLevelCfg* cfg1, EditerLevelCfg* cfg2, EditerLevelCfg* cfg3) {
    buttons[0]->reload(cfg1);
    buttons[1]->reload(cfg2);
    buttons[2]->reload(cfg3);
}

// ---- The list

Scene* AllLevelsEditerLayer::scene(int levelID) {
    Scene* scene = Scene::create();
    // The scene is returned even when the layer fails to initialise; it is then empty.
    if (AllLevelsEditerLayer* layer = create(levelID)) scene->addChild(layer);
    return scene;
}

AllLevelsEditerLayer* AllLevelsEditerLayer::create(int levelID) {
    auto* layer = make<AllLevelsEditerLayer>();
    // Must be set before init, which picks the section and the scroll position from it.
    layer->initialLevelID = levelID;
    return layer->init() ? layer : nullptr;
}

bool AllLevelsEditerLayer::init() {
    if (!TestLayerBase::init()) return false;
    fontSize = listFontSize();
    lineHeight = listLineHeight();
    // Set before createHeader, which shows this number in the box. The last level is therefore the
    // one offered first.
    openLevelID = levels().totalLevelCount();
    const float titleY = listTitleY(lineHeight);
    createHeader(titleY);

    sectionBar.emplace(lineHeight, fontSize, kBarSpacing, [this](MenuItem* sender) { sectionMenuItemAction(sender); });
    sectionBar->addTo(*this, titleY - 2 * lineHeight);
    // Level 200 gives 199 / 100 + 1 = 2 and level 201 gives 3. A number past the last level is
    // brought back by the limit in updateSectionScrollLayer.
    if (initialLevelID > 0) currentSection = (initialLevelID - 1) / kLevelsPerSection + 1;
    updateSectionScrollLayer();

    createTable(titleY);
    if (initialLevelID > 0) scrollToInitialLevel();
    return true;
}

void AllLevelsEditerLayer::createHeader(float titleY) {
    totalLabel = makeListLabel("", fontSize);
    totalLabel->setAnchorPoint({0, 0.5f});
    totalLabel->setPosition({listMargin(), titleY});
    addChild(totalLabel);
    updateTitle();

    placeHeaderButtons(*baseMenu_, titleY,
                       {{"新建关卡", [this](MenuItem* sender) { createNewLevelAction(sender); }},
                        {"重新加载", [this](MenuItem* sender) { reloadAction(sender); }},
                        {"自动截图", [this](MenuItem* sender) { levelSnapshootAction(sender); }}});

    EditBox* box = createEditBox("关卡", openLevelID, kOpenBoxWidth, kOpenBoxTag);
    Node* row = GridNode::create(kOpenRowSpacing, makeListLabel("打开关卡", fontSize), box);
    // The label and the box together form the picture of one menu item, so pressing the row opens
    // the number last accepted by editBoxReturn.
    MenuItemSprite* open =
        MenuItemSprite::create(row, nullptr, nullptr, [this](MenuItem* sender) { openLevelAction(sender); });
    open->setAnchorPoint({0, 0.5f});
    open->setPosition({listMargin(), titleY - lineHeight});
    baseMenu_->addChild(open);
}

void AllLevelsEditerLayer::createTable(float titleY) {
    // The open row is one line below the title and the section bar two, so the table starts half a
    // line below the bar's centre.
    const float tableTop = titleY - 2.5f * lineHeight;
    const float backTop = backMenuItem_->getPosition().y + backMenuItem_->height();
    // Only whole rows are counted between the back button and the bar, so no row is cut at rest.
    // The minimum of one keeps the table's height above zero in a short window.
    const float rows = std::max(1.f, std::floor((tableTop - backTop) / lineHeight));
    levelTable = VTTableLayer::create({View::size().width, lineHeight * rows}, this);
    levelTable->setRowHeight(lineHeight);
    levelTable->setAnchorPoint({0.5f, 1});
    levelTable->setPosition({View::size().width / 2, tableTop});
    addChild(levelTable);
}

// Brings the row of the level near the middle of the table.
void AllLevelsEditerLayer::scrollToInitialLevel() {
    // The table is loaded first because the offset below is worked out from its scroll size.
    levelTable->reloadData();
    const int inSection = initialLevelID - kLevelsPerSection * (currentSection - 1);
    const float visible = levelTable->getBoundSize().height;
    // Depth is measured from the top of the content. Level 250 in section 3 has place 50, so 50 /
    // 3 = 16 and the depth is 15.5 lines.
    float depth = static_cast<float>(inSection / kLevelsPerRow) * lineHeight - lineHeight / 2;
    // Near the top there is nothing above to scroll to; this depth makes the offset visible -
    // content, which shows the first row at the top edge.
    if (depth <= visible / 2) depth = visible / 2;
    const float content = levelTable->getScrollSize().height;
    // Offsets run from visible - content at the top up to 0 at the bottom, and the minimum stops
    // at that lower end. With 34 rows of content, 10 visible and a depth of 15.5, the offset is 5
    // - 18.5 = -13.5 lines.
    levelTable->setContentOffset({0, std::min(0.f, visible / 2 - (content - depth))}, false);
}

void AllLevelsEditerLayer::updateTitle() {
    totalLabel->setString(formatText("总关数(%d)", levels().totalLevelCount()));
}

void AllLevelsEditerLayer::updateSectionScrollLayer() {
    const int sections = sectionCount();
    // After a reload there may be fewer sections than before, so the selection falls back to the
    // last one.
    currentSection = std::min(currentSection, sections);
    std::vector<std::string> texts;
    for (int k = 1; k <= sections; ++k) {
        // The second text is 101-200. The last one names its full hundred too, even when the
        // levels end earlier.
        texts.push_back(formatText("%d-%d", kLevelsPerSection * k - (kLevelsPerSection - 1), kLevelsPerSection * k));
    }
    sectionBar->rebuild(texts, currentSection);
}

// ---- The table

int AllLevelsEditerLayer::tableLayerNumberOfRows(VTTableLayer*) {
    const int shown =
        std::min(levels().totalLevelCount() - kLevelsPerSection * (currentSection - 1), kLevelsPerSection);
    // Rounds up to whole rows: with 250 levels, section 3 shows 50 and needs 52 / 3 = 17 rows. A
    // count of zero or less gives no rows.
    return (std::max(shown, 0) + kLevelsPerRow - 1) / kLevelsPerRow;
}

VTTableLayerCell* AllLevelsEditerLayer::tableLayerCellForRow(VTTableLayer* table, int row) {
    const int base = kLevelsPerSection * (currentSection - 1) + kLevelsPerRow * row;
    const int sectionEnd = kLevelsPerSection * currentSection;
    std::array<EditerLevelCfg*, kLevelsPerRow> cfgs{};
    for (int i = 0; i < kLevelsPerRow; ++i) {
        const int levelID = base + i + 1;
        // The last row of a full section has places left over: row 33 of section 1 covers 100, 101
        // and 102, and the latter two become null so that their buttons are hidden.
        cfgs[i] = levelID <= sectionEnd ? levels().getLevelCfg(levelID) : nullptr;
    }
    if (auto* reused = dynamic_cast<EditAllLevelsCell*>(
            table->dequeueReusableCellWithIdentifier(EditAllLevelsCell::kIdentifier))) {
        // A reused cell keeps the callbacks it was given when created, so only its levels are
        // replaced.
        reused->reload(cfgs[0], cfgs[1], cfgs[2]);
        return reused;
    }
    EditAllLevelsCell* cell = EditAllLevelsCell::create(cfgs[0], cfgs[1], cfgs[2]);
    for (EditAllLevelsCellButton* button : {cell->button1(), cell->button2(), cell->button3()}) {
        // The callback holds no level. levelAction reads it from the pressed button, which stays
        // right after the cell is reused for another row.
        button->setCallback([this](MenuItem* sender) { levelAction(sender); });
    }
    return cell;
}

// ---- Actions

void AllLevelsEditerLayer::sectionMenuItemAction(MenuItem* sender) {
    // When the bar does not accept the choice, the section and the table's scroll position stay as
    // they are.
    if (!sectionBar->choose(sender)) return;
    currentSection = sender->getTag();
    levelTable->reloadData();
}

void AllLevelsEditerLayer::levelAction(MenuItem* sender) {
    const auto* button = dynamic_cast<EditAllLevelsCellButton*>(sender);
    if (button && button->getLevelCfg()) openCanvas(button->getLevelCfg());
}

void AllLevelsEditerLayer::createNewLevelAction(MenuItem*) {
    openCanvas(levels().createNewLevelCfg());
}

void AllLevelsEditerLayer::openLevelAction(MenuItem*) {
    if (EditerLevelCfg* cfg = levels().getLevelCfg(openLevelID)) openCanvas(cfg);
}

void AllLevelsEditerLayer::editBoxReturn(EditBox* box) {
    if (box->getTag() != kOpenBoxTag) return;
    const int total = levels().totalLevelCount();
    const std::int64_t typed = typedNumber(box->getString());
    // The limit is applied in 64 bits before narrowing to int, so a very long number still ends at
    // the last level. With 250 levels, 0 becomes 1 and 999 becomes 250. Without levels the total
    // itself is used, because std::clamp needs a lower bound no greater than the upper.
    openLevelID = total < 1 ? total : static_cast<int>(std::clamp<std::int64_t>(typed, 1, total));
    // Writes the accepted number back, so the box shows what the open button will use.
    box->setString(std::to_string(openLevelID));
}

void AllLevelsEditerLayer::reloadAction(MenuItem*) {
    // The levels are loaded first, as the title, the bar and the table all read their count. The
    // bar follows before the table because it may lower the current section.
    levels().reloadAllLevelCfgs();
    updateTitle();
    updateSectionScrollLayer();
    levelTable->reloadData();
}

void AllLevelsEditerLayer::levelSnapshootAction(MenuItem*) {
    const int start = kLevelsPerSection * (currentSection - 1) + 1;
    // The last section may be partly filled: with 250 levels, section 3 runs from 201 to 250.
    const int end = std::min(kLevelsPerSection * currentSection, levels().totalLevelCount());
    levels().setSnapshootStartID(start);
    levels().setSnapshootEndID(end);
    // An empty section has no level to start from, so the list stays on screen.
    if (!levels().getLevelCfg(start)) return;
    EditerLevel* level = EditerLevel::createWithLevelID(start);
    if (!level) return;
    Stage::replaceScene(LoadingTransitionScene::create(EditerGameLayer::sceneWithLevel(level, true)));
}

void AllLevelsEditerLayer::backAction(MenuItem*) {
    returnToMenu();
}

}  // namespace plumvale
