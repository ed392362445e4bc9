/*
 * Builds the level editor's canvas and runs its main buttons and its switching between tool
 * categories. A scene factory hands a level document to initWithLevelCfg, which loads textures,
 * hooks up touches, lays out the buttons, and then creates the board together with the drawing and
 * editing helpers that share that document. Picking a category changes mapType, builds that
 * category's palette on first use, clears whatever the previous tool left half done, and shows the
 * value menu that fits the choice kept in tools_. Edits reach the screen when redrawEdits passes
 * the changes noted by the edit helper to the drawing helper.
 */
#include "editor/canvas/LevelEditerLayer.h"

#include "board/views/TilePositionUtil.h"
#include "core/services/VTSystemAlert.h"
#include "editor/canvas/CanvasDrawings.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/CanvasText.h"
#include "editor/canvas/EditerTileBoardLayer.h"
#include "editor/canvas/PaletteItems.h"
#include "editor/canvas/TargetMarks.h"
#include "engine/graphics/LineNode.h"
#include "engine/input/Listener.h"
#include "engine/input/Menu.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "level-document/EditerLevelCfg.h"
#include "level-document/EditerLevelManager.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/menus/VTRadioMenu.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/pictures/SpriteExt.h"
#include "ui/text/LabelExt.h"

namespace plumvale {
namespace {

// Positions and gaps are in view units. kCategoryTop and kCategoryRowStep are distances downwards
// from top(), so they are subtracted from it.
constexpr float kFontSize = 20;
constexpr float kHomeX = 150;
constexpr float kButtonGap = 10;
constexpr float kCategoryLeft = 20;
constexpr float kCategoryStep = 48;
constexpr float kCategoryTop = 50;
constexpr float kCategoryRowStep = 40;
constexpr int kCategoriesPerRow = 10;

// The category travels in the menu item's tag, and setMapType casts it back, so the order of the
// table affects the layout and which button is marked at the start, not which category a button
// opens.
struct CategoryButton {
    const char* title;
    CanvasCategory category;
};

/// The buttons in the order in which they stand on the screen.
constexpr CategoryButton kCategoryButtons[] = {
    {"地形", CanvasCategory::Tile},      {"玻璃", CanvasCategory::Cover},     {"元素1", CanvasCategory::Element1},
    {"元素2", CanvasCategory::Element2}, {"元素3", CanvasCategory::Element3}, {"元素4", CanvasCategory::Element4},
    {"元素5", CanvasCategory::Element5}, {"特效", CanvasCategory::Effect},    {"棒冰", CanvasCategory::Popsicle},
    {"锁", CanvasCategory::Lock},        {"传送门", CanvasCategory::Portal},  {"规则", CanvasCategory::Rule},
    {"寻路", CanvasCategory::Path},      {"风向", CanvasCategory::Gravity},   {"墙", CanvasCategory::Wall},
    {"特殊", CanvasCategory::Special}};

constexpr const char* kCanvasTextures[] = {"Common/Common", "GameLayer/Goals"};
constexpr const char* kCanvasSheets[] = {"Element/Item", "Element/TileGeneratorNode", "Element/MysteryBox",
                                         "Element/Soda", "Element/ColoredBox",        "Element/Blanket"};

// The callback may be null: the two labels of the scroll toggle pass none, because the toggle that
// holds them has its own.
MenuItemSprite* textButton(const std::string& title, MenuCallback callback) {
    return MenuItemSprite::create(canvasLabel(title, kFontSize), nullptr, nullptr, std::move(callback));
}

// Cells without a tile and tiles that are not playable are skipped, so a direction left on an
// unplayable tile does not count. The search ends at the first match.
bool anyGravityButDown(const EditerLevelCfg& cfg) {
    for (int row = 0; row < cfg.getTileMapHeight(); ++row) {
        for (int col = 0; col < cfg.getTileMapWidth(); ++col) {
            const TileDataCfg* tile = cfg.getTileDataCfgAt(row, col);
            if (tile && tile->isPlayable() && tile->getGravityType() != GravityType::Down) return true;
        }
    }
    return false;
}

}  // namespace

// With 10 levels, asking for 11 first creates a level, while asking for 10 opens the existing one.
Scene* LevelEditerLayer::sceneWithLevelID(int levelID) {
    EditerLevelManager* manager = EditerLevelManager::getInstance();
    if (manager->totalLevelCount() < levelID) manager->createNewLevelCfg();
    return sceneWithLevelCfg(manager->getLevelCfg(levelID));
}

// The scene itself is returned even when the canvas fails to initialise, as it does for a null
// document, so a caller cannot detect that failure by testing the result for null.
Scene* LevelEditerLayer::sceneWithLevelCfg(EditerLevelCfg* cfg) {
    Scene* scene = Scene::create();
    if (LevelEditerLayer* canvas = createWithLevelCfg(cfg)) scene->addChild(canvas);
    return scene;
}

// The constructor and destructor are defined here because the header only forward-declares the
// types held by its unique_ptr members; destroying those needs the complete types.
LevelEditerLayer::LevelEditerLayer() = default;
LevelEditerLayer::~LevelEditerLayer() = default;

// The order matters. The safe edges must be read before any button is placed, since top() depends
// on safeTopEdge, and createBoard must run before drawings_ is used. Only the palette of the
// starting category is built here; the others wait for setMapType.
bool LevelEditerLayer::initWithLevelCfg(EditerLevelCfg* cfg) {
    if (!cfg) return false;
    levelCfg = cfg;
    for (const char* texture : kCanvasTextures) ResourceManager::loadTextureForKey(texture);
    for (const char* sheet : kCanvasSheets) ResourceManager::loadTextureForKey(sheet);

    safeBottomEdge = VTResolutionManager::getSafeBottomEdge();
    safeTopEdge = VTResolutionManager::getSafeTopEdge();
    TouchListener* touches = addTouchListener();
    touches->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    touches->onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    touches->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    touches->onCancelled = [this](Touch& touch) { onTouchCancelled(touch); };
    elementNodeScale = 1;

    createMainButtons();
    createCategoryButtons();
    createBoard();
    // A level whose playable tiles all point down starts with the gravity drawing off; a single
    // other direction turns it on.
    drawings_->setShowGravityDrawNode(anyGravityButDown(*cfg));
    buildCategoryMenu(mapType);
    drawings_->refreshAll();
    return true;
}

// The y axis points up, so this is the highest usable y: a view 800 high with a safe edge of 40
// gives 760.
float LevelEditerLayer::top() const {
    return View::size().height - safeTopEdge;
}

void LevelEditerLayer::createMainButtons() {
    Menu* menu = Menu::create();
    menu->setPosition({0, 0});
    addChild(menu);

    // The cast tells a challenge level from an ordinary one. Challenge 3, level 12 is titled
    // "副本关卡_3_12"; an ordinary level 12 is "关卡_12".
    const auto* challenge = dynamic_cast<const EditerChallengeLevelCfg*>(levelCfg.get());
    const std::string title = challenge ? "副本关卡_" + std::to_string(challenge->getChallengeID()) + "_" +
                                              std::to_string(levelCfg->getLevelID())
                                        : "关卡_" + std::to_string(levelCfg->getLevelID());
    LabelExt* titleLabel = canvasLabel(title, kFontSize);
    titleLabel->setAnchorPoint({0, 1});
    titleLabel->setPosition({0, top()});
    addChild(titleLabel);

    MenuItem* home = textButton("主页", [this](MenuItem* sender) { mainMenuItemAction(sender); });
    home->setAnchorPoint({0, 1});
    home->setPosition({kHomeX, top()});
    menu->addChild(home);

    MenuItemToggle* scroll = MenuItemToggle::create({textButton("开启滚动", nullptr), textButton("关闭滚动", nullptr)},
                                                    [this](MenuItem* sender) { setScrollEnable(sender); });
    // Index 0 offers to turn scrolling on and index 1 to turn it off, so the label names what a
    // tap will do, and it has to start in step with scrollEnabled.
    scroll->setSelectedIndex(scrollEnabled ? 1 : 0);
    // The buttons are laid from the right edge leftwards, so the first in the list stands
    // rightmost. Each is anchored at its top right corner: with right at 400 and a button 40 wide,
    // the next one ends at 350.
    float right = View::size().width;
    for (MenuItem* button :
         {static_cast<MenuItem*>(textButton("试玩", [this](MenuItem* sender) { playMenuItemAction(sender); })),
          static_cast<MenuItem*>(textButton("基础信息", [this](MenuItem* sender) { infoMenuItemAction(sender); })),
          static_cast<MenuItem*>(textButton("重置", [this](MenuItem* sender) { resetMenuItemAction(sender); })),
          static_cast<MenuItem*>(scroll)}) {
        button->setAnchorPoint({1, 1});
        button->setPosition({right, top()});
        menu->addChild(button);
        right -= button->getContentSize().width + kButtonGap;
    }
}

void LevelEditerLayer::createCategoryButtons() {
    std::vector<MenuItem*> items;
    for (std::size_t i = 0; i < std::size(kCategoryButtons); ++i) {
        MenuItem* item = createMenuItemWithTitle(kCategoryButtons[i].title);
        item->setCallback([this](MenuItem* sender) { setMapType(sender); });
        item->setTag(toInt(kCategoryButtons[i].category));
        // Integer division and remainder wrap the buttons after ten. Index 12 falls in column 2 of
        // row 1, at x = 20 + 48 * 2 = 116 and y = top() - 50 - 40.
        const auto column = static_cast<float>(i % kCategoriesPerRow);
        const auto row = static_cast<float>(i / kCategoriesPerRow);
        item->setPosition({kCategoryLeft + kCategoryStep * column, top() - kCategoryTop - kCategoryRowStep * row});
        items.push_back(item);
    }
    categoryMenu = VTRadioMenu::createWithArray(items);
    categoryMenu->setPosition({0, 0});
    // The first button must be the one for mapType's initial value, Tile, or the marked button and
    // the visible palette would disagree.
    categoryMenu->setCurrentMenuItem(items.front());
    addChild(categoryMenu);
}

// The board layer comes first because the line node, the drawings and the scrolling setup all use
// it. The scale is settled before elementNodeScale copies it; a later change of the board's scale
// would not reach that copy.
void LevelEditerLayer::createBoard() {
    boardLayer = EditerTileBoardLayer::create(levelCfg->getTileMapWidth(), levelCfg->getTileMapHeight());
    boardLayer->setAnchorPoint({0.5f, 0.5f});
    boardLayer->setPosition(View::center());
    // The board with its margins is wider than a phone held upright; the row numbers must stay on the screen.
    boardLayer->setScale(std::min(boardLayer->getScale(), View::size().width / boardLayer->getContentSize().width));
    // A piece dragged over the board has the size of the board's pieces.
    elementNodeScale = boardLayer->getScale();
    addChild(boardLayer);
    applyScrolling();

    areaDrawNode = LineNode::create();
    areaDrawNode->setLineWidth(2);
    boardLayer->addNodeToContainer(areaDrawNode, TileBoardZOrder::Top);
    drawings_ = std::make_unique<CanvasDrawings>(levelCfg, boardLayer);
    edits_ = std::make_unique<CanvasEdits>(*levelCfg, tools_);
    edits_->setPinataDefaults(&pinataDefaultTargetPoints);
    createTargetMarks();
}

// To be called after changes made through edits(); until then the board still shows the state
// before them.
void LevelEditerLayer::redrawEdits() {
    drawings_->apply(edits_->takeRedraw());
}

// With scrolling off the board ignores drags, yet a map taller than kMaxTileHeight is still
// clipped so that its extra rows do not spill out. A map of exactly that height is not clipped.
// Call this again whenever the map's height or scrollEnabled changes.
void LevelEditerLayer::applyScrolling() {
    if (scrollEnabled) {
        boardLayer->enableClipToBounds();
        boardLayer->enableTouch();
        return;
    }
    boardLayer->disableTouch();
    if (levelCfg->getTileMapHeight() > kMaxTileHeight) {
        boardLayer->enableClipToBounds();
    } else {
        boardLayer->disableClipToBounds();
    }
}

// ---- Categories

void LevelEditerLayer::setMapType(MenuItem* sender) {
    if (sender) {
        if (Node* old = categoryMenus.find(toInt(mapType))) old->setVisible(false);
        mapType = static_cast<CanvasCategory>(sender->getTag());
        // The old category is hidden and mapType updated before this test, so the palette is built
        // for the new category, and a second visit reuses the container with its state.
        if (!categoryMenus.contains(toInt(mapType))) {
            buildCategoryMenu(mapType);
            // As the canvas did for its first category when it came in.
            syncColorMenus();
            updateDiceColor();
        }
        if (Node* now = categoryMenus.find(toInt(mapType))) now->setVisible(true);
    }
    // This part also runs for a null sender, which refreshes the current category. Pending points,
    // selection and marks go first, because showValueMenus may put up marks of its own for the new
    // tool. The colour menu may not be built yet, hence the test.
    if (itemColorMenu) itemColorMenu->setVisible(false);
    clearAddPoints();
    dropElementSelection();
    removeTargetMarks();
    showValueMenus();
}

// Only shows menus and hides none. A type without a value menu is passed over, since the lookup
// then gives null.
void LevelEditerLayer::showValueMenus() {
    const auto show = [](const BoardMap<Node>& menus, int type) {
        if (Node* menu = menus.find(type)) menu->setVisible(true);
    };
    switch (mapType) {
        case CanvasCategory::Cover: show(coverValueMenus, tools_.selectedCoverType); break;
        case CanvasCategory::Lock: show(lockValueMenus, tools_.selectedLockType); break;
        case CanvasCategory::Special: show(specialMenus, tools_.selectedSpecialType); break;
        default: break;
    }
    showDefaultTargetMarks();
    const int* selected = tools_.selectedElementType(mapType);
    if (!selected) return;
    // Type 0 has the shared colour menu in place of an entry in the category's map.
    if (*selected == 0) {
        if (itemColorMenu) itemColorMenu->setVisible(true);
    } else if (const BoardMap<Node>* menus = elementValueMenus(mapType)) {
        show(*menus, *selected);
    }
}

// A further element category needs its own case here, or its value menus will not be shown.
const BoardMap<Node>* LevelEditerLayer::elementValueMenus(CanvasCategory category) const {
    switch (category) {
        case CanvasCategory::Element1: return &elementValueMenus1;
        case CanvasCategory::Element2: return &elementValueMenus2;
        case CanvasCategory::Element3: return &elementValueMenus3;
        case CanvasCategory::Element4: return &elementValueMenus4;
        case CanvasCategory::Element5: return &elementValueMenus5;
        default: return nullptr;
    }
}

// The sprite must leave its parent before the pointer is cleared, otherwise it would stay on the
// board with nothing here left to remove it.
void LevelEditerLayer::dropElementSelection() {
    if (selectionSprite) selectionSprite->removeFromParent();
    selectionSprite = nullptr;
    selectedElementCfg = nullptr;
}

// ---- Main buttons

void LevelEditerLayer::resetMenuItemAction(MenuItem*) {
    // The document is emptied first, because the board then takes its size from it. Clipping is
    // applied again as the height may have changed, and the redraw comes after both.
    levelCfg->clearAllData();
    boardLayer->updateTileMap(levelCfg->getTileMapWidth(), levelCfg->getTileMapHeight());
    applyScrolling();
    drawings_->refreshAll();
    dropElementSelection();
    removeTargetMarks();
    levelCfg->clearPopperDefaultTargetPoints();
    popperDefaultTargetPoints.clear();
    drawings_->removeAllLines();
    clearAddPoints();
}

// The flag is flipped without asking the sender, so each call counts as one tap of the toggle.
void LevelEditerLayer::setScrollEnable(MenuItem*) {
    scrollEnabled = !scrollEnabled;
    applyScrolling();
}

// ---- Entering

void LevelEditerLayer::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    syncColorMenus();
    updateDiceColor();
    clearRemovedColors();
}

// Lets go of a touch still in progress, which would otherwise stay retained after the canvas has
// left the screen.
void LevelEditerLayer::onExit() {
    activeTouch = nullptr;
    Layer::onExit();
}

// The answer comes from a static function, so it does not depend on which canvas is asked.
bool LevelEditerLayer::isHiddenCover() {
    return CanvasDrawings::isHiddenCover();
}

}  // namespace plumvale
