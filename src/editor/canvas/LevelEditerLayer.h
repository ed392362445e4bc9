#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "editor/canvas/CanvasEdits.h"
#include "editor/canvas/EditerToolState.h"
#include "editor/canvas/PendingPath.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"
#include "level/grid/BoardMap.h"

namespace vantor2d {
class VTAlertBase;
}

namespace engine {
class EditBox;
class LineNode;
class Touch;
}  // namespace engine

namespace plumvale {

class BlanketDataCfg;
class CanvasDrawings;
class DoughnutPlatterDataCfg;
class EditerLevelCfg;
class EditerTileBoardLayer;
class ElementDataCfg;
class Level;
class MysteryBoxDataCfg;
class PopsicleData;
class SodaDataCfg;
class TargetMarks;
class PinataDataCfg;
class ThrowerDataCfg;
class VTRadioMenu;
struct CanvasTouchActions;

/// The level editor's canvas: one level document drawn as the game draws its board, under a row of main buttons and
/// sixteen tool categories, each with its palette. A touch on the board changes the document by the tool chosen, and
/// the drawings follow at once. Only "试玩" writes the file.
///
/// The class is a front: the tools' choices are an `EditerToolState`, the board's drawings a `CanvasDrawings`, and the
/// palettes, touches and tools are files of their own.
class LevelEditerLayer : public Layer {
public:
    /// Makes a level after the last when the number lies beyond it.
    static Scene* sceneWithLevelID(int levelID);
    /// An empty scene when the canvas cannot be made.
    static Scene* sceneWithLevelCfg(EditerLevelCfg* cfg);
    /// Null for null.
    static LevelEditerLayer* createWithLevelCfg(EditerLevelCfg* cfg) { return build<LevelEditerLayer>(cfg); }
    bool init(EditerLevelCfg* cfg) { return initWithLevelCfg(cfg); }
    bool initWithLevelCfg(EditerLevelCfg* cfg);
    LevelEditerLayer();
    ~LevelEditerLayer() override;

    // ---- Main buttons
    void mainMenuItemAction(MenuItem* sender);
    void playMenuItemAction(MenuItem* sender);
    void infoMenuItemAction(MenuItem* sender);
    void resetMenuItemAction(MenuItem* sender);
    void setScrollEnable(MenuItem* sender);

    /// Another category, or with null the current one's palettes again.
    void setMapType(MenuItem* sender);
    CanvasCategory getMapType() const { return mapType; }

    /// Re-applies the level's dice colours to the dice palette and the board.
    void updateDiceColor();
    /// Clears the cell's element and leaves a piece of a colour to be drawn.
    void resetElementDataCfg(int row, int col);
    /// Takes the element at the cell off the board, with whatever it is tied to.
    void clearElementDataCfg(int row, int col);
    static bool isHiddenCover();

    void onEnterTransitionFinished() override;
    void onExit() override;

    // ---- What the tools and the tests read
    EditerLevelCfg* getLevelCfg() const { return levelCfg; }
    EditerTileBoardLayer* getBoardLayer() const { return boardLayer; }
    CanvasDrawings& drawings() const { return *drawings_; }
    CanvasEdits& edits() const { return *edits_; }
    /// Draws what the edits have noted since the last time.
    void redrawEdits();
    EditerToolState& tools() { return tools_; }
    bool isScrollEnabled() const { return scrollEnabled; }
    Node* getCategoryMenu(CanvasCategory category) const { return categoryMenus.find(toInt(category)); }

    // ---- Touches (CanvasTouches.cpp)
    bool onTouchBegan(Touch& touch);
    void onTouchMoved(Touch& touch);
    void onTouchEnded(Touch& touch);
    void onTouchCancelled(Touch& touch);
    /// The cell under a point of the window, wherever the board has scrolled.
    TilePoint cellAt(Vec2 location) const;
    /// A green dot on each cell, joined by red lines: the points of what is being drawn.
    void updateAddPoints(const TilePoints& points);
    void clearAddPoints();

    // ---- Palette buttons (CanvasTileTools.cpp, CanvasSpecialMenus.cpp)
    void setHiddenCover();
    void addRowMenuItemAction();
    void deleteRowMenuItemAction();
    void autoAddCoverAction();
    void autoClearCoverAction();
    void addPathDone();
    void addConveyorDone();
    void addMovableTileDone();

    // ---- Object dialogs (CanvasDialogs.cpp)
    /// The dialog of the rules, on an entrance. False elsewhere.
    bool openTileGeneratorAlert(TilePoint cell);
    /// The dialog of what the blanket collects.
    void openBlanketAlert(BlanketDataCfg* blanket);
    /// The dialog of the box's rewards, its target count and its default mark.
    void openMysteryBoxAlert(MysteryBoxDataCfg* box);
    /// The colours of the level's dice, of a soda's cans, of a platter's doughnuts.
    void openDiceColorAlert();
    /// The dice palette's "编辑": which of the level's colours a dice may take.
    void setDiceColorCfg(MenuItem* sender);
    void openSodaColorAlert(SodaDataCfg* soda);
    void openDoughnutColorAlert(DoughnutPlatterDataCfg* platter);
    /// Draws again what a closed dialog may have changed.
    void onAlertDidDismiss(VTAlertBase* alert);

    // ---- Target marks (CanvasMarks.cpp)
    void selectElementDataCfg(ElementDataCfg* element);
    void unselectElementDataCfg() { dropElementSelection(); }
    TargetMarks& targetPointNodes() const { return *targetMarks_; }
    TargetMarks& drinkSpawnTargetNodes() const { return *drinkSpawnMarks_; }
    TargetMarks& pinataTargetNodes() const { return *pinataMarks_; }
    TargetMarks& mysteryBoxTargetNodes() const { return *mysteryBoxMarks_; }
    ElementDataCfg* getSelectedElementCfg() const { return selectedElementCfg; }

private:
    friend struct CanvasTouchActions;
    static constexpr int kTarpRopeMode = 3;

    void createMainButtons();
    void createCategoryButtons();
    void createBoard();
    /// The board's clipping and touches, for the scrolling and the map's height.
    void applyScrolling();
    void showValueMenus();
    const BoardMap<Node>* elementValueMenus(CanvasCategory category) const;
    void dropElementSelection();
    /// After the board grew or lost a row.
    void redrawRows();

    // Palettes (CanvasPalettes.cpp)
    /// The palettes of a category, which are built when it is first picked: their icons read a skeleton for nearly
    /// every kind of element.
    void buildCategoryMenu(CanvasCategory category);
    Node* createCategoryContainer(CanvasCategory category);
    float rowY(float aboveBottom) const;
    void createTileTypeMenu();
    void createTileCoverMenu();
    void createElementTypeMenu_1() { createElementTypeMenu(CanvasCategory::Element1); }
    void createElementTypeMenu_2() { createElementTypeMenu(CanvasCategory::Element2); }
    void createElementTypeMenu_3() { createElementTypeMenu(CanvasCategory::Element3); }
    void createElementTypeMenu_4() { createElementTypeMenu(CanvasCategory::Element4); }
    void createElementTypeMenu_5() { createElementTypeMenu(CanvasCategory::Element5); }
    /// One kind row, from the table of each category's kinds.
    void createElementTypeMenu(CanvasCategory category);
    void createItemColorMenu();
    // Value palettes of the element kinds (palettes/ElementValuePalettes.cpp)
    void createElementValuePalettes(CanvasCategory category, Node* categoryContainer);
    /// The container of a kind's palette, in the category's map; null when the kind has one already.
    Node* createKindContainer(CanvasCategory category, ElementType kind, Node* categoryContainer);
    void keepColorRow(ElementType kind, VTRadioMenu* row);
    void createFlowerMenu(Node* categoryContainer);
    // Editing modes of the kinds edited in several steps (palettes/ElementModePalettes.cpp)
    void createElementModePalettes(CanvasCategory category, Node* categoryContainer);
    void createModeControls(ElementType kind, Node* container);
    void createPinataValueMenu(Node* categoryContainer);
    // Paint and popper (palettes/TargetModePalettes.cpp)
    void createPaintMenu(Node* categoryContainer);
    void createPopperMenu(Node* categoryContainer);
    /// "设置\n默认" and "使用\n默认" of the kind's copy list.
    Node* createTargetCopyButtons(Node* container, ElementType kind, std::pair<float, float> x);
    /// Paint and popper share one mode machine: leaving the default targets takes their marks away, entering them or
    /// placing drops the selection, and each mode shows its controls.
    void changeTargetMode(ElementType kind, int mode);
    void showTargetModeControls(ElementType kind);
    ThrowerDataCfg* selectedThrower(ElementType kind) const;
    /// The picked element's targets become the kind's copy list, if it has any.
    void copyTargetPoints(ElementType kind);
    /// The copy list, if not empty, replaces the picked element's targets.
    void applyTargetPoints(ElementType kind);
    /// The selected element when it is a pinata.
    PinataDataCfg* selectedPinata() const;
    /// "设置\n默认": the selected pinata's targets become those that new pinatas get.
    void setPinataSetDefaultPoints();
    /// "使用\n默认": the selected pinata aims at those instead of its own.
    void setPinataUseDefaultPoints();
    /// The controls of the kind's mode: shown in the modes that use them, hidden in the others.
    void showModeControls(ElementType kind);
    void modeChanged(ElementType kind);
    bool keepsMysteryBoxSelection() const;
    void mysteryBoxEditerTypeChanged();
    /// The marks of the drink list chosen: the spare list, or a list of the selected drink spawn.
    void showDrinkSpawnTargets();
    void loadDrinkSpawnTargetPoints();
    /// "完成" of a soda or a hose: lays the one drawn, if it is long enough, and drops the drawing.
    void addPathElementDone(ElementType kind);
    void createEffectTypeMenu();
    void createPopsicleMenu();
    void createLockedTypeMenu();
    void createPortalMenu();
    void createPathMenu();
    void createGravityMenu();
    void createWallMenu();
    void createSpecialMenu();
    void createSpecialOptionMenus(Node* container);
    void createModeRow(Node* container, bool& flag, std::function<void()> flipped);
    static void switchValueRows(const BoardMap<Node>& rows, int previous, int now);
    void setPopsicleDirection();
    /// Shows a dialog over the canvas, which draws again what it changed when it closes.
    void showObjectAlert(VTAlertBase* alert);
    void unblockTouchesSoon();

    // Touches
    void didTouch(Touch& touch);
    void dropDragState();
    TilePoint topLeftUnder(const Node& preview, int rows, int cols) const;
    void dropPopsicle();
    /// A picture that follows the finger until the touch ends.
    void showPreview(Node* node, Vec2 location);
    bool specialBegan(TilePoint cell);
    void specialEnded(TilePoint start, TilePoint end);

    // Element categories (CanvasElementTouches.cpp)
    ElementType selectedKind() const;
    bool elementBegan(TilePoint cell);
    void elementCell(TilePoint cell);
    void elementEnded(TilePoint start, TilePoint end);
    void chemicalShelfBegan(TilePoint cell, ElementDataCfg* element);
    void markTargets(TargetList list, TilePoint start, TilePoint end);
    void showElementPreview(TilePoint cell, ElementType kind, int value);
    void dropElement();
    void dropBlanket(TilePoint end);
    void stretchBlanket(TilePoint corner);
    void editDrinkSpawnTargets(TilePoint cell);
    void editListedTargets(TilePoint cell, ElementType kind, TargetMarks& marks, bool adding);
    bool conveyorBegan(TilePoint cell);
    bool movableTileBegan(TilePoint cell);

    // Marks
    void createTargetMarks();
    void showUfoMarks();
    /// The default targets of paint and popper, and the cells no UFO reaches, while their tools edit them.
    void showDefaultTargetMarks();
    void removeTargetMarks();

    /// A colour palette after the info screen may have removed colours.
    void syncColorMenus();
    void clearRemovedColors();

    float top() const;
    /// Puts the canvas's spare drink targets into every drink spawn.
    void copyDrinkSpawnTargets();
    /// Writes the file and reads it back as a level to play. Null, after a message, when either fails: the document
    /// and the canvas then stay as they are.
    Level* saveForPlayTest();

    // Document and screen
    Retained<EditerLevelCfg> levelCfg;
    float elementNodeScale = 1;
    float safeBottomEdge = 0;
    float safeTopEdge = 0;
    CanvasCategory mapType = CanvasCategory::Tile;
    EditerTileBoardLayer* boardLayer = nullptr;
    bool scrollEnabled = false;
    bool editBoxEditing = false;
    Retained<LineNode> areaDrawNode;
    std::unique_ptr<CanvasDrawings> drawings_;
    EditerToolState tools_;
    std::unique_ptr<CanvasEdits> edits_;

    // Touch and drag
    Retained<Touch> activeTouch;
    std::vector<int> touchedTileKeys;
    std::optional<TilePoint> dragStartPoint;
    Retained<Node> draggedElementNode;
    Retained<Node> draggedPopsicleNode;
    Retained<PopsicleData> draggedPopsicle;
    Retained<ElementDataCfg> draggedElement;
    std::optional<TilePoint> blanketStartPoint;
    Retained<Node> blanketDragNode;
    /// The path, belt, moving tile, soda or hose being drawn, one tap a point.
    PendingPath pendingPath;
    std::unique_ptr<TargetMarks> targetMarks_, drinkSpawnMarks_, pinataMarks_, mysteryBoxMarks_;
    Retained<ElementDataCfg> selectedElementCfg;

    // The default targets of the kinds that have them.
    TilePoints drinkSpawnTargetPoints;
    TilePoints pinataDefaultTargetPoints;
    // Copy lists of the paint's and the popper's targets; the canvas alone keeps them.
    TilePoints paintDefaultTargetPoints;
    TilePoints popperDefaultTargetPoints;
    /// The controls of a kind's place mode, and its copy list's buttons.
    struct TargetModeControls {
        Node* placing = nullptr;
        Node* copying = nullptr;
    };
    TargetModeControls paintControls_, popperControls_;
    Retained<Node> selectionSprite;

    // Palettes: the container of each category, and the value menus of a category's types, by type.
    BoardMap<Node> categoryMenus;
    BoardMap<Node> coverValueMenus, elementValueMenus1, elementValueMenus2, elementValueMenus3, elementValueMenus4,
        elementValueMenus5, lockValueMenus, specialMenus;
    VTRadioMenu* categoryMenu = nullptr;
    VTRadioMenu* itemColorMenu = nullptr;
    VTRadioMenu* pawColorMenu = nullptr;
    VTRadioMenu* windmillColorMenu = nullptr;
    VTRadioMenu* itemSpawnColorMenu = nullptr;
    VTRadioMenu* planeColorMenu = nullptr;
    VTRadioMenu* jarColorMenu = nullptr;
    VTRadioMenu* paintColorMenu = nullptr;
    VTRadioMenu* coloredBoxColorMenu = nullptr;
    VTRadioMenu* diceColorMenu = nullptr;
    EditBox* scrollRowsEditBox = nullptr;
    EditBox* movableTileSpeedEditBox = nullptr;
    EditBox* cofferCollectEditBox = nullptr;
    VTRadioMenu* drinkSpawnTargetMenu = nullptr;
    VTRadioMenu* mysteryBoxValueMenu = nullptr;
    VTRadioMenu* mysteryBoxTargetMenu = nullptr;
    EditBox* drinkSpawnCountEditBox = nullptr;
    EditBox* chemicalShelfCollectEditBox = nullptr;
    EditBox* chemicalShelfPriorityEditBox = nullptr;
    VTRadioMenu* tarpRopeDirectionMenu = nullptr;
    VTRadioMenu* tarpRopeValueMenu = nullptr;
};

}  // namespace plumvale
