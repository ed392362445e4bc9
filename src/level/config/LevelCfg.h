/*
 * Holds one level in memory after it has been read from a dictionary: settings, goals, colours,
 * tiles, elements and overlays. initWithCfg keeps the dictionary and runs the private Parser over
 * it, which fills the fields and calls the virtual create functions, so a subclass can supply its
 * own records. Most look-ups by row and column then go through onBoard, which compares the cell
 * with the board size before it searches a map. That size is known only once the tile rows have
 * been read, so until then these look-ups find nothing.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "level/config/ElementDataCfg.h"
#include "level/config/OverlayCfgs.h"
#include "level/config/PathCfgs.h"
#include "level/config/TileDataCfg.h"
#include "level/config/TileGeneratorCfg.h"
#include "level/config/TileWallCfg.h"
#include "level/goals/LevelGoal.h"
#include "level/goals/LevelStar.h"
#include "level/grid/WallMaps.h"
#include "level/overlays/PopsicleData.h"

namespace plumvale {

class MysteryBoxDataCfg;

/// A parsed level file (docs/levels.md). Play only reads it; the editor's subclass also changes it.
/// A look-up by row and column finds the record that covers the cell, and nothing outside the board.
class LevelCfg : public Object {
public:
    // The parser reads only these short keys; values under the long names it knows are first
    // brought under them. Difficulty, tarps, the text form of portals, dice colours, coffers and
    // the paint, popper and UFO points have no long name there.
    static constexpr char kLevelCfgKey_LevelID[] = "1";
    static constexpr char kLevelCfgKey_Moves[] = "2";
    static constexpr char kLevelCfgKey_Difficult[] = "3";
    static constexpr char kLevelCfgKey_RandomSeed[] = "4";
    static constexpr char kLevelCfgKey_Guide[] = "5";
    static constexpr char kLevelCfgKey_Goals[] = "6";
    static constexpr char kLevelCfgKey_Stars[] = "7";
    static constexpr char kLevelCfgKey_ItemColors[] = "8";
    static constexpr char kLevelCfgKey_TileGenerator[] = "9";
    static constexpr char kLevelCfgKey_ScrollIndex[] = "10";
    static constexpr char kLevelCfgKey_AnimalPath[] = "a";
    static constexpr char kLevelCfgKey_TileWall[] = "b";
    static constexpr char kLevelCfgKey_TileData[] = "c";
    static constexpr char kLevelCfgKey_PortalData[] = "d";
    static constexpr char kLevelCfgKey_ElementData[] = "e";
    static constexpr char kLevelCfgKey_PopsicleData[] = "f";
    static constexpr char kLevelCfgKey_BlanketData[] = "g";
    static constexpr char kLevelCfgKey_LouversData[] = "h";
    static constexpr char kLevelCfgKey_ConveyorData[] = "i";
    static constexpr char kLevelCfgKey_MovableTile[] = "j";
    static constexpr char kLevelCfgKey_ElementInfo[] = "k";
    static constexpr char kLevelCfgKey_TarpData[] = "l";
    static constexpr char kLevelCfgKey_PortalCfg[] = "m";
    static constexpr char kLevelCfgKey_PaintDefaultPoints[] = "n";
    static constexpr char kLevelCfgKey_DiceColor[] = "o";
    static constexpr char kLevelCfgKey_PopperDefaultPoints[] = "p";
    static constexpr char kLevelCfgKey_UfoUnreachablePoints[] = "q";
    static constexpr char kLevelCfgKey_CofferData[] = "r";

    // Used when the file gives no move limit. A level that was never parsed has 0 instead.
    static constexpr int kDefaultMovesLimit = 35;
    static constexpr std::array kDefaultItemColors = {ColorValue::Red, ColorValue::Blue, ColorValue::Yellow,
                                                      ColorValue::Green, ColorValue::Purple};

    /// Null only for null: a malformed entry is skipped and the rest is read.
    static LevelCfg* createWithCfg(const VTDictionary* cfg);
    // False only for null. Call it once, on a new object: the parser adds to the portal and
    // conveyor lists without clearing them, and it fills an empty tile row up to tileMapWidth_,
    // which an earlier parse would already have trimmed. Do not call it from a constructor of this
    // class, where the virtual create functions would not reach a subclass's overrides.
    bool initWithCfg(const VTDictionary* cfg);
    /// A fresh parse of the same file, without anything that was set since.
    LevelCfg* copy() const { return createWithCfg(source_); }

    // Settings
    int getLevelID() const { return levelID_; }
    void setLevelID(int levelID) { levelID_ = levelID; }
    LevelType getLevelType() const { return levelType_; }
    // The parser sets no type, so a parsed level starts as Main.
    void setLevelType(LevelType type) { levelType_ = type; }
    LevelDifficulty getLevelDifficulty() const { return levelDifficulty_; }
    void setLevelDifficulty(LevelDifficulty difficulty) { levelDifficulty_ = difficulty; }
    int getMovesLimit() const { return movesLimit_; }
    void setMovesLimit(int moves) { movesLimit_ = moves; }
    bool isGuide() const { return guide_; }
    void setGuide(bool guide) { guide_ = guide; }
    void markGuide() { guide_ = true; }
    void clearGuide() { guide_ = false; }
    /// 0 for a level that plays differently every time.
    std::uint64_t getRandomSeed() const { return randomSeed_; }

    // Goals and stars
    const std::map<GoalType, Retained<LevelGoalCfg>>& getLevelGoalCfgs() const { return goalCfgs_; }
    LevelGoalCfg* getLevelGoalCfg(GoalType type) const;
    LevelStarCfg* getLevelStarCfg() const { return levelStarCfg_; }
    // 0 when there is no star record, so callers need no null check of their own.
    int getStarScore(int stars) const { return levelStarCfg_ ? levelStarCfg_->getTargetScore(stars) : 0; }

    // Colours and generators
    const std::vector<ColorValue>& getItemColors() const { return itemColors_; }
    // The same list as getItemColors(), not a snapshot from the start of play.
    const std::vector<ColorValue>& getInitItemColors() const { return itemColors_; }
    bool isInitItemColor(ColorValue color) const;
    // After parsing, each of these is an item colour too. The list can be empty.
    const std::vector<ColorValue>& getDiceColors() const { return diceColors_; }
    /// By ascending id.
    std::vector<TileGeneratorCfg*> getTileGeneratorCfgs() const;
    TileGeneratorCfg* getTileGeneratorCfgWithID(int generatorID) const;

    // Size and scrolling
    int getTileMapWidth() const { return tileMapWidth_; }
    // Moves the bound only. Records beyond it stay in their maps, hidden from the onBoard
    // look-ups, and widening the board makes them visible again.
    void setTileMapWidth(int width) { tileMapWidth_ = width; }
    int getTileMapHeight() const { return tileMapHeight_; }
    void setTileMapHeight(int height) { tileMapHeight_ = height; }
    // Rows and columns count from 0, so on a board 9 wide and 7 high the last cell is row 6,
    // column 8.
    bool isOnBoard(int row, int col) const {
        return row >= 0 && row < tileMapHeight_ && col >= 0 && col < tileMapWidth_;
    }
    /// The rows of a tall board's nth scroll. The last step repeats; without steps it is a whole screen.
    int getScrollCount(int index) const;
    void updateScrollIndex(std::string_view steps);
    std::string getScrollIndexInfo() const;

    // Tiles and what is fixed to them
    TileDataCfg* getTileDataCfgAt(int row, int col) const { return onBoard(tileDataCfgs_, row, col); }
    /// The background has no tile here: a hole, or the cell on which a moving tile starts.
    bool isTileEmpty(int row, int col) const;
    // Goes straight to the wall maps, without the isOnBoard test that onBoard makes.
    TileWallCfg* getTileWallCfg(TileDirection edge, int row, int col) const { return walls_.find(edge, row, col); }
    const BoardMap<TileWallCfg>& getLeftTileWallCfgs() const { return walls_.left; }
    const BoardMap<TileWallCfg>& getTopTileWallCfgs() const { return walls_.top; }
    const std::vector<Retained<PortalData>>& getPortalDataCfgs() const { return portals_; }
    const std::vector<Retained<ConveyorDataCfg>>& getConveyorDataCfgs() const { return conveyorDataCfgs_; }
    /// The one that starts at the cell.
    MovableTileCfg* getMovableTileCfgAt(int row, int col) const { return onBoard(movableTileCfgs_, row, col); }
    const BoardMap<MovableTileCfg>& getMovableTileCfgs() const { return movableTileCfgs_; }
    AnimalPathDataCfg* getAnimalPathDataCfg() const { return animalPathDataCfg_; }

    // Elements
    ElementDataCfg* getElementDataCfg(int row, int col) const { return onBoard(elementDataCfgs_, row, col); }
    // One argument is a map key, two are a row and a column. This overload does not test the
    // board, so it can return an element that the other one hides.
    ElementDataCfg* getElementDataCfg(int key) const { return elementDataCfgs_.find(key); }
    /// Every element whose anchor is on the board, or those of one type, in the order of their anchors.
    std::vector<ElementDataCfg*> getElementDataCfgs() const;
    std::vector<ElementDataCfg*> getElementDataCfgs(ElementType type) const;
    int getElementCount(ElementType type) const { return static_cast<int>(getElementDataCfgs(type).size()); }
    void setElementDataCfg(ElementDataCfg* cfg);
    void removeElementDataCfg(const ElementDataCfg* cfg);
    // An empty cell, or one off the board, makes the look-up null, and that null is what the other
    // overload receives.
    void removeElementDataCfg(int row, int col) { removeElementDataCfg(getElementDataCfg(row, col)); }
    /// By ascending priority.
    const std::vector<Retained<ElementDataCfg>>& getChemicalShelfDataCfgs() const { return chemicalShelfDataCfgs_; }
    // A shelf is kept in two places, the element map and this ordered list, so the parser calls
    // this as well as setElementDataCfg.
    void addChemicalShelfDataCfg(ElementDataCfg* cfg);
    const TilePoints& getPaintDefaultTargetPoints() const { return paintDefaultTargetPoints_; }
    const TilePoints& getPopperDefaultTargetPoints() const { return popperDefaultTargetPoints_; }
    const TilePointMap& getUfoUnreachablePoints() const { return ufoUnreachablePoints_; }
    // The points are keyed by cell, which makes the test a single look-up. It does not ask whether
    // the cell is on the board.
    bool checkInUfoUnreachablePoints(int row, int col) const {
        return ufoUnreachablePoints_.contains(tileKey(row, col));
    }

    // Overlays
    PopsicleData* getPopsicleDataAt(int row, int col) const { return onBoard(popsicleDatas_, row, col); }
    void setPopsicleDataAt(PopsicleData* popsicle);
    void removePopsicleDataAt(const PopsicleData* popsicle);
    BlanketDataCfg* getBlanketDataCfg(int row, int col) const { return onBoard(blanketDataCfgs_, row, col); }
    // The raw map, without the board test that the look-up by cell makes. The same holds for the
    // tarp, louver and coffer maps below.
    const BoardMap<BlanketDataCfg>& getBlanketDataCfgs() const { return blanketDataCfgs_; }
    void setBlanketDataCfg(BlanketDataCfg* cfg);
    TarpDataCfg* getTarpDataCfg(int row, int col) const { return onBoard(tarpDataCfgs_, row, col); }
    const BoardMap<TarpDataCfg>& getTarpDataCfgs() const { return tarpDataCfgs_; }
    void setTarpDataCfg(TarpDataCfg* cfg);
    LouversDataCfg* getLouversDataCfg(int row, int col) const { return onBoard(louversDataCfgs_, row, col); }
    const BoardMap<LouversDataCfg>& getLouversDataCfgs() const { return louversDataCfgs_; }
    void setLouversDataCfg(LouversDataCfg* cfg);
    CofferDataCfg* getCofferDataCfg(int row, int col) const { return onBoard(cofferDataCfgs_, row, col); }
    const BoardMap<CofferDataCfg>& getCofferDataCfgs() const { return cofferDataCfgs_; }
    void setCofferDataCfg(CofferDataCfg* cfg);

protected:
    // The parser makes its records through these, so that the editor can have ones that it may change.
    virtual TileDataCfg* createTileDataCfg(int row, int col);
    // Gets the text of one cell, while the overload above serves a row whose text is empty. The
    // parser skips a null result from either.
    virtual TileDataCfg* createTileDataCfg(int row, int col, std::string_view cell);
    virtual LevelStarCfg* createLevelStarCfg(std::string_view text);
    // Null makes the parser leave the goal out, as it does with a tile generator or a wall.
    virtual LevelGoalCfg* createLevelGoalCfg(GoalType type, int count);
    virtual TileGeneratorCfg* createTileGeneratorCfg(const VTDictionary* cfg);
    virtual AnimalPathDataCfg* createAnimalPathDataCfg(const VTArray* corners);
    virtual TileWallCfg* createTileWallCfg(int row, int col, WallType type, WallValue value, TileDirection edge);
    virtual BlanketDataCfg* createBlanketDataCfg(int row, int col, std::string_view text);
    virtual TarpDataCfg* createTarpDataCfg(int row, int col, std::string_view text);
    virtual LouversDataCfg* createLouversDataCfg(int row, int col, std::string_view text);
    virtual CofferDataCfg* createCofferDataCfg(std::string_view text);
    // A hook that does nothing here. The parser calls it for every mystery box marked as the
    // default, in the order of their anchors, so an override that simply stores the box ends up
    // with the last one.
    virtual void setDefaultMysteryBoxDataCfg(MysteryBoxDataCfg*) {}

    int levelID_ = 0;
    LevelType levelType_ = LevelType::Main;
    LevelDifficulty levelDifficulty_ = LevelDifficulty::Normal;
    int movesLimit_ = 0;
    bool guide_ = false;
    std::uint64_t randomSeed_ = 0;
    // Starts at the widest board so that an empty tile row can be filled before the real width is
    // known. The parser then trims it to the last playable column.
    int tileMapWidth_ = kMaxTileWidth;
    // Stays 0 if the file has no tile rows, which leaves every cell off the board.
    int tileMapHeight_ = 0;
    std::vector<int> scrollSteps_;
    std::vector<ColorValue> itemColors_;
    std::vector<ColorValue> diceColors_;
    std::map<GoalType, Retained<LevelGoalCfg>> goalCfgs_;
    Retained<LevelStarCfg> levelStarCfg_;
    // Keyed by generator id, so a later generator with the same id replaces the earlier one.
    std::map<int, Retained<TileGeneratorCfg>> tileGeneratorCfgs_;

    // Unplayable tiles are stored too, and trimming the board takes nothing out of this map.
    BoardMap<TileDataCfg> tileDataCfgs_;
    WallMaps<TileWallCfg> walls_;
    std::vector<Retained<PortalData>> portals_;
    std::vector<Retained<ConveyorDataCfg>> conveyorDataCfgs_;
    BoardMap<MovableTileCfg> movableTileCfgs_;
    Retained<AnimalPathDataCfg> animalPathDataCfg_;

    // An element that covers several cells is found from each of them, so one whose area has
    // changed must be put in again with setElementDataCfg.
    BoardMap<ElementDataCfg> elementDataCfgs_;
    std::vector<Retained<ElementDataCfg>> chemicalShelfDataCfgs_;
    TilePoints paintDefaultTargetPoints_;
    TilePoints popperDefaultTargetPoints_;
    TilePointMap ufoUnreachablePoints_;

    BoardMap<PopsicleData> popsicleDatas_;
    BoardMap<BlanketDataCfg> blanketDataCfgs_;
    BoardMap<TarpDataCfg> tarpDataCfgs_;
    BoardMap<LouversDataCfg> louversDataCfgs_;
    BoardMap<CofferDataCfg> cofferDataCfgs_;

private:
    /// The passes over a level dictionary.
    class Parser;

    // The board test comes before the search because a column beyond the row's own range can give
    // the key of a cell in another row.
    template <class T>
    T* onBoard(const BoardMap<T>& map, int row, int col) const {
        return isOnBoard(row, col) ? map.find(row, col) : nullptr;
    }

    // The dictionary as it was given, long keys included, since copy() sends it through the whole
    // parse again. It is retained so that it lasts as long as the level.
    Retained<const VTDictionary> source_;
};

}  // namespace plumvale
