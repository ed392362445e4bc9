#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "level/elements/ElementData.h"
#include "level/goals/LevelGoal.h"
#include "level/goals/LevelStar.h"
#include "level/grid/WallMaps.h"
#include "liveops/sales/PiggyBankDeposit.h"

namespace vantor2d {
class VTCoder;
}  // namespace vantor2d

namespace plumvale {

class AnimalPathData;
class BlanketData;
class CofferData;
class LevelCfg;
class LouversData;
class MatchHint;
class MatchMatrixHint;
class MovableTileData;
class PlaneData;
class PopsicleData;
class TarpData;
class TileData;
class TileGenerator;
class TileWall;

/// Winning this level for the first time brings the first special offer.
inline constexpr int kSpecialOfferUnlockLevel = 12;

/// The working memory of one search for the directions from which a cell is refilled.
struct TileRepairInfo {
    /// The keys of the cells that are being worked out, outermost first.
    std::vector<int> repairPath;
    std::map<int, TileDirection> repairMemo;
    bool repairLoopFound = false;
};

/// A level: the player's record of it and, from `reset` on, the whole state of its board. It knows no view.
///
/// A look-up by row and column takes any cell and finds nothing outside the board. A record that covers several cells
/// is found from each of them. Storing or removing null does nothing, and a removed record lives to the end of the
/// step. The maps are in LevelMaps.cpp; the rules are in `rules/`, a file for each heading below.
class Level : public Object {
public:
    static constexpr char kCoderKeyLevel_ID[] = "1";
    static constexpr char kCoderKeyLevel_Star[] = "2";
    static constexpr char kCoderKeyLevel_Score[] = "3";

    explicit Level(LevelType type = LevelType::Main);
    static Level* createWithLevelID(int levelID);
    bool initWithLevelID(int levelID);

    int getLevelID() const { return levelID_; }
    LevelType getLevelType() const { return levelType_; }
    /// Its name in analytics.
    virtual std::string getLevelIDString() const;
    /// Fetched on first use; null when the package has no such level.
    virtual LevelCfg* getLevelCfg();
    /// Plays this file in place of the package's.
    void setLevelCfg(LevelCfg* cfg);
    /// Back to a record, once the scene that played it is gone: no board, and no configuration that it fetched, which
    /// the next `getLevelCfg` fetches again. One given by `setLevelCfg` stays. A long session keeps the records of the
    /// levels that it played, not their boards.
    void releaseBoard();

    /// What is saved: the id, the best stars and the best score.
    virtual VTDictionary* createLevelData() const;
    /// Its id must be there; a damaged field is noted in the coder's report.
    void initWithLevelData(VTCoder& data);

    // ---- Reset

    /// Seeds the board's random source and starts a new play. Without a level file there is no board.
    virtual void reset();
    /// The same without seeding; false when there is no level file.
    bool resetData();

    // ---- The window: the rows in play. Minimums are included, maximums are not.

    int getTileMapWidth() const { return tileMapWidth_; }
    void setTileMapWidth(int width) { tileMapWidth_ = width; }
    int getTileMapHeight() const { return tileMapHeight_; }
    void setTileMapHeight(int height) { tileMapHeight_ = height; }
    int getScrollRow() const { return scrollRow_; }
    void setScrollRow(int row) { scrollRow_ = row; }
    int getMinTileMapWidth() const { return 0; }
    int getMaxTileMapWidth() const { return tileMapWidth_; }
    int getMinTileMapHeight() const { return scrollRow_; }
    int getMaxTileMapHeight() const { return std::min(tileMapHeight_, scrollRow_ + kMaxTileHeight); }
    /// Every cell of the window, or of the whole board, row by row; holes too.
    TilePoints getWindowCells() const;
    TilePoints getBoardCells() const;
    bool isOnBoard(int row, int col) const {
        return row >= 0 && row < tileMapHeight_ && col >= 0 && col < tileMapWidth_;
    }
    /// In the window.
    bool checkTileIndexValid(int row, int col) const;
    /// In the window, and not a hole.
    bool checkTileValid(int row, int col) const;
    /// Moves the window down to a tall board's next section, if there is one.
    void scrollToNexIndex();

    // ---- Tiles

    TileData* getTileDataAt(int row, int col) const { return onBoard(tileDatas_, row, col); }
    TileData* getTileDataAt(TilePoint cell) const { return getTileDataAt(cell.getRow(), cell.getCol()); }
    void setTileDataAt(TileData* tile);
    void removeTileDataAt(const TileData* tile);
    TileType getTileTypeAt(int row, int col) const;
    /// `None` for a hole.
    GravityType getTileGravityType(int row, int col) const;
    /// The background has no tile here: a hole, or a cell on which a moving tile lies.
    bool isTileEmpty(int row, int col) const;

    TileWall* getTileWall(TileDirection edge, int row, int col) const { return walls_.find(edge, row, col); }
    const BoardMap<TileWall>& getLeftTileWalls() const { return walls_.left; }
    const BoardMap<TileWall>& getTopTileWalls() const { return walls_.top; }
    void removeTileWall(const TileWall* wall);

    MovableTileData* getMovableTileData(int row, int col) const { return onBoard(movableTileDatas_, row, col); }
    const BoardMap<MovableTileData>& getMovableTileDatas() const { return movableTileDatas_; }
    void setMovableTileData(MovableTileData* tile);
    void removeMovableTileData(const MovableTileData* tile);
    void removeMovableTileData(int row, int col);

    TileGenerator* getTileGeneratorWithID(int generatorID) const;
    AnimalPathData* getAnimalPathData() const { return animalPathData_; }

    // ---- Elements

    ElementData* getElementDataAt(int row, int col) const { return onBoard(elementDatas_, row, col); }
    ElementData* getElementDataAt(TilePoint cell) const { return getElementDataAt(cell.getRow(), cell.getCol()); }
    /// Files it under the cells that it covers now. Remove an element before moving it, and store it afterwards.
    void setElementDataAt(ElementData* element);
    /// Empties the cells that it covers now, whatever they hold.
    void removeElementDataAt(const ElementData* element);
    void removeElementDataAt(int row, int col) { removeElementDataAt(getElementDataAt(row, col)); }
    /// Empties one cell; a larger element stays on its others.
    void removeElementDataSingle(int row, int col);
    void exchangeElementData(ElementData* a, ElementData* b);

    /// Whether a ribbon or a thread joins the two cells.
    bool checkLinkdedPoint(int row1, int col1, int row2, int col2) const;
    void removeLinkdedPoint(int row1, int col1, int row2, int col2);

    const BoardMap<PlaneData>& getPlaneDatas() const { return planeDatas_; }
    void setPlaneData(PlaneData* plane);
    void removePlaneData(const PlaneData* plane);
    void removePlaneData(int row, int col);

    /// By ascending priority.
    const ElementList& getChemicalShelfDatas() const { return chemicalShelfDatas_; }
    void addChemicalShelfData(ElementData* shelf);
    void removeChemicalShelfData(const ElementData* shelf);

    void addSmallFishBox(ElementData* box);
    void removeSmallFishBox(const ElementData* box);
    /// By priority, and at random among equals.
    void sortSmallFishBox();

    // ---- Overlays

    PopsicleData* getPopsicleDataAt(int row, int col) const { return onBoard(popsicleDatas_, row, col); }
    const BoardMap<PopsicleData>& getPopsicleDataMap() const { return popsicleDatas_; }
    void setPopsicleDataAt(PopsicleData* popsicle);
    void removePopsicleDataAt(const PopsicleData* popsicle);

    BlanketData* getBlanketData(int row, int col) const { return onBoard(blanketDatas_, row, col); }
    /// The first of that type, row by row.
    BlanketData* getBlanketData(BlanketType type) const;
    const BoardMap<BlanketData>& getBlanketDatas() const { return blanketDatas_; }
    void setBlanketData(BlanketData* blanket);
    /// The whole blanket that lies on the cell.
    void removeBlanketData(int row, int col);

    TarpData* getTarpData(int row, int col) const { return onBoard(tarpDatas_, row, col); }
    const BoardMap<TarpData>& getTarpDatas() const { return tarpDatas_; }
    void setTarpData(TarpData* tarp);
    void removeTarpData(const TarpData* tarp);

    LouversData* getLouversData(int row, int col) const { return onBoard(louversDatas_, row, col); }
    const BoardMap<LouversData>& getLouversDatas() const { return louversDatas_; }
    void setLouversDataAt(LouversData* louvers);
    void removeLouversDataAt(const LouversData* louvers);
    /// Opens this one cell.
    void removeLouversDataAt(int row, int col);

    CofferData* getCofferData(int row, int col) const { return onBoard(cofferDatas_, row, col); }
    const BoardMap<CofferData>& getCofferDatas() const { return cofferDatas_; }
    void setCofferData(CofferData* coffer);
    void removeCofferData(const CofferData* coffer);

    // ---- Passage: only walls and links are looked at, never the pieces.

    /// The two cells share an edge without a wall.
    bool checkExchangeable(int row1, int col1, int row2, int col2) const;
    /// A piece may leave the cell in that board direction, a diagonal too.
    bool checkExchangeable(int row, int col, TileDirection direction) const;
    /// The same in both ways, for a direction relative to the cell's gravity.
    bool checkTileExchange(int row, int col, TileDirection relative) const;

    // ---- Refill

    /// The board directions from which an empty cell can be filled; `None` when it cannot, or is not empty.
    TileDirection getRepairDirection(int row, int col);
    /// The same whatever the cell holds. `nested` is for the search's own calls.
    TileDirection calculateRepairDirection(int row, int col, TileRepairInfo& info, bool nested);
    /// The same for a cell further up the flow, remembered and guarded against loops.
    TileDirection getTestRepairDirection(int row, int col, TileRepairInfo& info);
    /// The board direction of that neighbour if it can feed the tile, else `None`.
    TileDirection checkTileRepairDirection(TileDirection relative, const TileData* tile, TileRepairInfo& info);
    /// The neighbour's gravity carries its pieces towards the cell.
    bool checkTileRepairGravity(int row, int col, TileDirection relative) const;
    bool checkTileGravityType(int row, int col, GravityType gravity) const;
    /// Tells analytics, once in a play, that the board's gravity runs in a circle.
    void reportInfiniteError();

    // ---- Spreading

    bool checkTileCoverCarpet(int row, int col) const;
    bool checkTileCanSpreadCarpet(int row, int col) const;
    bool checkTileCanSpreadWater(int row, int col) const;
    bool checkTileCanSpreadGrass(int row, int col) const;
    bool isConveyorTile(int row, int col) const;
    bool isAnimalPathTile(int row, int col) const;

    // ---- Targets: where a collected piece flies.

    /// The same plane until it is full, covered, busy or out of the window; then the one of lowest priority.
    PlaneData* checkPlaneCollect(ColorValue color);
    /// The first unfilled blanket of the type lies wholly in the window.
    bool checkBlanketCollect(BlanketType type) const;
    ElementData* checkChemicalShelfCollect() const;
    ElementData* getTargetSmallFishBox() const;

    // ---- Matches

    /// Fills `found` with the pieces that stand in a line of three or a square, in the window or on the whole board.
    void checkMatchingElementDatas(BoardMap<ElementData>& found, bool allRows) const;
    /// Searches for the possible moves; the next two answer from the last search.
    void checkMovable();
    int getMatchHintsCount() const;
    /// Each possible move in turn, best first; null when there is none.
    MatchHint* getMatchHint();

    // Whether a piece of that colour, moved to the cell that way, would make that shape; `pieces` takes the others.
    bool checkNormalMatchable(int row, int col, ColorValue color, MatchDirection move, ElementList& pieces) const;
    bool checkRowColEffectMatchable(int row, int col, ColorValue color, MatchDirection move, ElementList& pieces) const;
    bool checkBombEffectMatchable(int row, int col, ColorValue color, MatchDirection move, ElementList& pieces) const;
    bool checkRainbowEffectMatchable(int row, int col, ColorValue color, MatchDirection move,
                                     ElementList& pieces) const;
    bool checkButterflyEffectMatchable(int row, int col, ColorValue color, MatchDirection move,
                                       ElementList& pieces) const;
    bool checkColoringEffectMatchable(int row, int col, ColorValue color, MatchDirection move,
                                      ElementList& pieces) const;

    // ---- Spawning

    /// The next piece of an entrance, one cell upstream of it and not yet stored or counted. Null for any other cell,
    /// and when the generator has no colour for it.
    ElementData* createNewElementData(int row, int col);
    /// One of the level's colours, from the seeded source.
    ColorValue getRandomColorValue();
    /// By that generator's weights if the level has it. Generator 0 colours the start board.
    ColorValue getSpawnRandomColorValue(int generatorID);
    ColorValue getRandomDiceColor();

    /// How many of a kind are on the board, for the generators' caps. The board keeps these up to date.
    int getElementCount(GeneratorType type) const;
    void addElementCount(GeneratorType type, int count) { elementCounts_[type] += count; }
    void consumeElementCount(GeneratorType type, int count);
    /// The drinks that were on the board when the move began.
    void setKeyElementCount(int count) { keyElementCount_ = count; }

    // ---- Moves, goals and score

    int getRemainMoves();
    int getConsumeMoves() const { return consumeMoves_; }
    void consumeMoves(int moves) { consumeMoves_ += moves; }
    void addExtraMoves(int moves) { extraMoves_ += moves; }

    /// By ascending type. Also good before a reset, for the start dialog.
    const std::vector<Retained<LevelGoal>>& getLevelGoals();
    void collectGoal(GoalType type, int count);
    int getCollectGoalCount(GoalType type) const;
    int getRemainGoalCount(GoalType type) const;
    /// The level still asks for it.
    bool checkCollectGoal(GoalType type) const { return getRemainGoalCount(type) > 0; }
    /// Every goal is met.
    bool checkLevelGoals() const;

    LevelStar* getLevelStar() const { return levelStar_; }
    void resetLevelStar() { levelStar_->reset(); }
    void addScore(int score) { levelStar_->addScore(score); }
    int getScore() const { return levelStar_->getScore(); }
    /// Known once the play is won.
    int getStar() const { return levelStar_->getStar(); }
    int getNewStar() const { return levelStar_->getNewStar(); }
    int getHighestScore() const { return levelStar_->getHighestScore(); }
    int getHighestStar() const { return levelStar_->getHighestStar(); }

    // ---- Winning

    bool isPassed() const { return getHighestStar() > 0; }
    /// It had never been won when this play began. Stays true through the end dialogs.
    bool isFirstPassLevel() const { return firstPassLevel_; }
    void setFirstPassLevel(bool first) { firstPassLevel_ = first; }
    void markFirstPassLevel() { firstPassLevel_ = true; }
    void clearFirstPassLevel() { firstPassLevel_ = false; }

    /// Before play: works out the crowns, medals, energy and event stars that a win would bring. A reset keeps them.
    void checkBonusReward();
    /// Whether this play pays bonus coins. The win moves the player past the level before its bonus time pays, so
    /// from the win to the end of the bonus time it answers as it did when the goals were met.
    bool checkBonusCoins() const;
    /// Once for each win, as the goals are met: rates the play as it stands, credits the features, unlocks the next
    /// level and saves.
    virtual void updateLevelStatus();
    /// Once the bonus time is over: rates the play again with the score that it added, and credits the stars that it
    /// raised, with what they fill. A level whose own win records no stars has none to raise.
    virtual void rateBonusTime();

    int getBonusCoins() const { return bonusCoins_; }
    void setBonusCoins(int coins) { bonusCoins_ = coins; }
    void addBonusCoins(int coins) { bonusCoins_ += coins; }
    int getBonusCrowns() const { return bonusCrowns_; }
    void setBonusCrowns(int crowns) { bonusCrowns_ = crowns; }
    int getBonusMedals() const { return bonusMedals_; }
    void setBonusMedals(int medals) { bonusMedals_ = medals; }
    int getBonusEnergy() const { return bonusEnergy_; }
    void setBonusEnergy(int energy) { bonusEnergy_ = energy; }
    int getBonusStars() const { return bonusStars_; }
    void setBonusStars(int stars) { bonusStars_ = stars; }
    /// What the last win put into the piggy bank, its bonus time's stars included; nothing when it was not saving or
    /// the win brought no new star.
    const std::optional<PiggyBankDeposit>& getPiggyBankDeposit() const { return piggyBankDeposit_; }

protected:
    /// Turns the score into stars by the level file's thresholds.
    void updateStar();

    int levelID_ = 1;
    /// Where an override of `getLevelCfg` keeps what it fetched.
    Retained<LevelCfg> levelCfg_;
    bool levelCfgGiven_ = false;
    Retained<LevelStar> levelStar_;

private:
    template <class T>
    T* onBoard(const BoardMap<T>& map, int row, int col) const {
        return isOnBoard(row, col) ? map.find(row, col) : nullptr;
    }
    /// Null for a hole too.
    TileData* playableTileAt(int row, int col) const;
    LevelGoal* findGoal(GoalType type) const;

    // The passes of a reset.
    void initLevelGoals(const LevelCfg& cfg);
    void initTileData(const LevelCfg& cfg);
    void initPopsicleData(const LevelCfg& cfg);
    void initTileGenerator(const LevelCfg& cfg);
    void initTileWall(const LevelCfg& cfg);
    void initBlanketData(const LevelCfg& cfg);
    void initTarpData(const LevelCfg& cfg);
    void initLourversData(const LevelCfg& cfg);
    void initCofferData(const LevelCfg& cfg);
    void initMovableTileData(const LevelCfg& cfg);
    void checkTileDataSpreadCarpet();

    // The start board.
    void initElementDataData(const LevelCfg& cfg);
    void addStartElement(const ElementDataCfg& cfg);
    void finishPlainElement(ElementData& element, const ElementDataCfg& cfg);
    void coverElements();
    void checkInitItemDatas(const LevelCfg& cfg);
    bool recolorMatches();
    bool recolorGuidedSwap(const TilePoints& swap);
    TilePoints guidedSwap(const LevelCfg& cfg) const;
    bool recolor(const BoardMap<ElementData>& pieces);
    /// Whether every draw gives one colour, so that a board built again would be the same board.
    bool drawsOneBoard();
    /// The colour that every draw of a start piece, or of a dice, gives, if there is only one.
    std::optional<ColorValue> soleDrawnColor(bool dice);
    /// The colours that a piece is drawn from where no generator says: the level's, or else the defaults.
    std::span<const ColorValue> itemColors();

    GeneratorType chooseSpawnKind(const TileGenerator& generator) const;

    LevelDifficulty difficulty();
    bool isCurrentLevel() const;
    /// Credits the stars of this play beyond those credited already, and saves what they change.
    void creditNewStars();
    void creditFirstWin();

    LevelType levelType_;
    bool firstPassLevel_ = true;
    int bonusCoins_ = 0;
    int bonusCrowns_ = 0;
    int bonusMedals_ = 0;
    int bonusEnergy_ = 0;
    int bonusStars_ = 0;
    std::optional<PiggyBankDeposit> piggyBankDeposit_;
    /// From the win until the bonus time is over and rated.
    bool bonusTimePending_ = false;
    bool winPaysBonusCoins_ = false;
    int creditedStars_ = 0;

    int consumeMoves_ = 0;
    int extraMoves_ = 0;
    std::vector<Retained<LevelGoal>> levelGoals_;

    int tileMapWidth_ = 0;
    int tileMapHeight_ = 0;
    int scrollRow_ = 0;
    int scrollIndex_ = 0;

    BoardMap<TileData> tileDatas_;
    WallMaps<TileWall> walls_;
    BoardMap<MovableTileData> movableTileDatas_;
    std::map<int, Retained<TileGenerator>> tileGenerators_;
    Retained<AnimalPathData> animalPathData_;

    BoardMap<ElementData> elementDatas_;
    std::map<int, TilePoints> linkedTilePoints_;
    BoardMap<PlaneData> planeDatas_;
    std::map<ColorValue, Retained<PlaneData>> planeTargets_;
    ElementList chemicalShelfDatas_;
    ElementList smallFishBoxes_;
    std::map<GeneratorType, int> elementCounts_;
    int keyElementCount_ = 0;

    BoardMap<PopsicleData> popsicleDatas_;
    BoardMap<BlanketData> blanketDatas_;
    BoardMap<TarpData> tarpDatas_;
    BoardMap<LouversData> louversDatas_;
    BoardMap<CofferData> cofferDatas_;

    Retained<MatchMatrixHint> matchMatrixHint_;
    bool infiniteErrorReported_ = false;
};

}  // namespace plumvale
