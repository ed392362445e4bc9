#pragma once

#include "level-document/EditerAreaCfgs.h"
#include "level-document/EditerGeneratorCfgs.h"
#include "level-document/EditerPathCfgs.h"
#include "level-document/EditerTileCfgs.h"
#include "level/config/LevelCfg.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"

namespace plumvale {

class HoseDataCfg;
class SodaDataCfg;

/// The level editor's document: a level file that can be changed in place, checked and written back.
///
/// It reads a file as the game does, but every record that its hooks make is of a kind that the editor can change. The
/// operations are in files of their own: the edits (EditerLevelBoard.cpp, EditerLevelSettings.cpp), the checks that
/// decide whether an edit is allowed (EditerLevelChecks.cpp), the goals that follow from the board
/// (EditerLevelGoals.cpp) and the writer (EditerLevelWriter.cpp).
class EditerLevelCfg : public LevelCfg {
public:
    /// The most generators that a level may have.
    static constexpr int kMaxTileGeneratorCount = 10;
    static constexpr int kNewLevelMoves = 35;

    /// Null for null.
    static EditerLevelCfg* createWithCfg(const VTDictionary* cfg);
    /// A new level: 9 × 9 plain tiles below a row of entrances, five colours, no goals.
    static EditerLevelCfg* createWithLevelID(int levelID);
    bool initWithLevelID(int levelID);
    /// Back to the board of a new level. The settings, goals, stars and colours stay.
    void clearAllData();
    /// The level file. It works out the goals and sorts the colours first.
    VTDictionary* createLevelCfgDic();

    /// It came from the package, not from the editor's own copy.
    bool isLoadFromBundle() const { return loadFromBundle_; }
    void setLoadFromBundle(bool fromBundle) { loadFromBundle_ = fromBundle; }
    EditerLevelCfg* markLoadFromBundle() { return setFlag(loadFromBundle_, true); }
    EditerLevelCfg* clearLoadFromBundle() { return setFlag(loadFromBundle_, false); }
    /// A new level that has never been saved.
    bool isEmpty() const { return empty_; }
    void setEmpty(bool empty) { empty_ = empty; }
    EditerLevelCfg* markEmpty() { return setFlag(empty_, true); }
    EditerLevelCfg* clearEmpty() { return setFlag(empty_, false); }

    /// One of 0 or below is none.
    void setRandomSeed(std::int64_t seed) { randomSeed_ = static_cast<std::uint64_t>(std::max<std::int64_t>(seed, 0)); }

    // ---- Tiles and walls (EditerLevelBoard.cpp)

    /// Under its own cell, in place of what was there.
    void setTileDataCfg(TileDataCfg* tile);
    EditerTileDataCfg* getEditerTileDataCfg(int row, int col) const;
    void removeTileDataCfg(const TileDataCfg* tile);
    void removeTileDataCfg(int row, int col);
    /// `None` where there is no tile to play on.
    GravityType getTileGravityType(int row, int col) const;
    /// Puts, changes or, with type or value 0, removes the wall on that edge. False when nothing changed: the wall
    /// would stop what must pass, or there is none to remove.
    bool setTileWallCfg(TileDirection edge, int row, int col, WallType type, WallValue value);
    void removeTileWallCfg(TileDirection edge, int row, int col) { walls_.erase(edge, row, col); }

    // ---- Overlays, paths and portals (EditerLevelBoard.cpp). Removing drops the record from the cells it covers.

    void removeBlanketDataCfg(int row, int col) { removeBlanketDataCfg(getBlanketDataCfg(row, col)); }
    void removeBlanketDataCfg(const BlanketDataCfg* blanket) { blanketDataCfgs_.eraseArea(blanket); }
    void removeLouversDataCfg(int row, int col) { removeLouversDataCfg(getLouversDataCfg(row, col)); }
    void removeLouversDataCfg(const LouversDataCfg* louvers) { louversDataCfgs_.eraseArea(louvers); }
    void removeTarpDataCfg(const TarpDataCfg* tarp);
    /// The tarp entries of those cells, whichever tarps they belong to.
    void removeTarpDataCfg(const TilePoints& cells) { tarpDataCfgs_.erase(cells); }
    EditerCofferDataCfg* getEditerCofferDataCfg(int row, int col) const;
    void removeCofferDataCfg(int row, int col) { removeCofferDataCfg(getCofferDataCfg(row, col)); }
    void removeCofferDataCfg(const CofferDataCfg* coffer);
    void addConveyorDataCfg(ConveyorDataCfg* conveyor);
    void removeConveyorDataCfg(const ConveyorDataCfg* conveyor);
    void addPortalDataCfg(PortalData* portal);
    void removePortalDataCfg(const PortalData* portal);
    /// Under its own cell, in place of the one that starts there.
    void addMovableTileCfg(MovableTileCfg* tile);
    void removeMovableTileCfg(const MovableTileCfg* tile);
    /// Null removes the path.
    void setAnimalPathDataCfg(AnimalPathDataCfg* path) { animalPathDataCfg_ = path; }

    // ---- Targets (EditerLevelSettings.cpp). Adding a cell that is listed, or deleting one that is not, gives false.

    bool addPaintDefaultTargetPoint(TilePoint cell) { return addUniquePoint(paintDefaultTargetPoints_, cell); }
    bool deletePaintDefaultTargetPoint(TilePoint cell) { return removePoint(paintDefaultTargetPoints_, cell); }
    void clearPaintDefaultTargetPoints() { paintDefaultTargetPoints_.clear(); }
    bool addPopperDefaultTargetPoint(TilePoint cell) { return addUniquePoint(popperDefaultTargetPoints_, cell); }
    bool deletePopperDefaultTargetPoint(TilePoint cell) { return removePoint(popperDefaultTargetPoints_, cell); }
    void clearPopperDefaultTargetPoints() { popperDefaultTargetPoints_.clear(); }
    bool addUfoUnreachablePoint(TilePoint cell) {
        return ufoUnreachablePoints_.emplace(cell.getTilePointKey(), cell).second;
    }
    bool deleteUfoUnreachablePoint(TilePoint cell) { return ufoUnreachablePoints_.erase(cell.getTilePointKey()) > 0; }
    void clearUfoUnreachablePoints() { ufoUnreachablePoints_.clear(); }

    // ---- Colours (EditerLevelSettings.cpp)

    /// Also gives it a weight of 10 in every generator.
    void addInitItemColor(ColorValue color);
    /// Also from the generators and the dice.
    void removeInitItemColor(ColorValue color);
    /// Only one of the item colours, once.
    void addDiceColor(ColorValue color);
    void removeDiceColor(ColorValue color);
    bool containDiceColor(ColorValue color) const { return std::ranges::count(diceColors_, color) > 0; }

    // ---- Generators (EditerLevelSettings.cpp)

    /// Under the lowest free id, with a weight of 10 for each item colour. Null, and a message, at the limit.
    EditerTileGeneratorCfg* createNewTileGeneratorCfg();
    /// Under the lowest free id. Null, and a message, at the limit.
    EditerTileGeneratorCfg* copyTileGeneratorCfg(const EditerTileGeneratorCfg* source);
    /// Generator 0 stays. The entrances that used it fall back to 0.
    void deleteTileGeneratorCfg(int generatorID);
    std::map<int, Retained<EditerTileGeneratorCfg>> getTileGeneratorCfgMap() const;
    /// The generators that entrances use, each once, in the order of the tiles.
    std::vector<TileGeneratorCfg*> getAvailableGeneratorCfgs() const;

    // ---- Goals and stars (EditerLevelSettings.cpp)

    void setLevelGoalCount(GoalType type, int count);
    void deleteLevelGoalCount(GoalType type) { goalCfgs_.erase(type); }
    /// 1, 2 or 3 stars.
    void setLevelStarScore(int stars, int score);

    // ---- Mystery boxes and chemical shelves (EditerLevelSettings.cpp)

    MysteryBoxDataCfg* getDefaultMysteryBoxDataCfg() const { return defaultMysteryBoxDataCfg_; }
    /// The old default loses its mark. Null leaves none.
    void setDefaultMysteryBoxDataCfg(MysteryBoxDataCfg* box) override;
    /// A copy of the default one, if there is one.
    MysteryBoxDataCfg* createNewMysteryBoxDataCfg(int row, int col) const;
    ElementDataCfg* getChemicalShelfDataCfg(int row, int col) const { return getElementDataCfg(row, col); }
    /// Trades their priorities and their places in the list.
    void swapChemicalShelfPriority(ElementDataCfg* a, ElementDataCfg* b);
    void removeChemicalShelfDataCfg(const ElementDataCfg* shelf);

    // ---- What the board holds (EditerLevelGoals.cpp)

    /// The cells whose carpet counts: playable, and on no moving tile, belt or path and under none of the elements
    /// that carpet does not reach.
    int getTileCount() const;
    int getIceTileCount() const { return getCoverTileCount(CoverType::Ice); }
    int getCarpetTileCount() const { return getCoverTileCount(CoverType::Carpet); }
    int getWaterTileCount() const { return getCoverTileCount(CoverType::Water); }
    int getCoverTileCount(CoverType type) const;
    /// Those that a level file would keep.
    int getPopsicleCount() const;
    /// How many of a kind the generators in use can still drop.
    int getGeneratorElementCount(ElementType type) const;
    bool canGeneratorElement(ElementType type) const;
    /// The counts of the goals that follow from the board.
    void updateLevelGoals();

    // ---- Checks (EditerLevelChecks.cpp). They change nothing, but for the path checks, which grow the path.

    /// What is amiss with the goals, one message each.
    VTArray* checkLevelGoalsValid() const;
    bool checkPopsicleDataValid(const PopsicleData* popsicle, bool needGlass) const;
    bool checkLouversDataValid(const LouversDataCfg* louvers) const;
    bool checkBlanketDataValid(const BlanketDataCfg* blanket) const;
    /// The bowknots tied to the one at the cell, and to those, and so on.
    void getAllLinkdedBowknots(int row, int col, std::vector<const ElementDataCfg*>& group) const;
    bool checkTarpDataValid(const TarpDataCfg* tarp) const { return checkTarpDataValid(tarp, {}, true); }
    /// The tarp as it would be with the cells added or taken away. Taking all away is allowed.
    bool checkTarpDataValid(const TarpDataCfg* tarp, const TilePoints& cells, bool add) const;
    bool checkCofferDataValid(const CofferDataCfg* coffer) const { return checkCofferDataValid(coffer, {}, true); }
    bool checkCofferDataValid(const CofferDataCfg* coffer, const TilePoints& cells, bool add) const;
    /// An element of `kind` that covers 2 × 2 cells.
    bool checkPluralTileDataValid(const ElementDataCfg* element, ElementType kind) const;
    bool checkDrinkSpawnDataCfgValid(const ElementDataCfg* spawner) const;
    bool checkAnimalPathDataCfgValid(const AnimalPathDataCfg* path) const;
    // A tap while drawing a path. On success the way to the tapped cell is added.
    bool checkConveyorDataCfgValid(EditerConveyorDataCfg* conveyor, TilePoint tapped) const;
    bool checkMovableTileCfgValid(EditerMovableTileCfg* tile, TilePoint tapped) const;
    bool checkSodaDataCfgValid(SodaDataCfg* soda, TilePoint tapped) const;
    bool checkHoseDataCfgValid(HoseDataCfg* hose, TilePoint tapped) const;
    // Whether each feature lies wholly inside the cells or wholly outside them.
    bool checkContainElement(int row, int col, const TilePointMap& area) const;
    bool checkContainPortal(const TilePointMap& area) const;
    bool checkContainConveyor(const TilePointMap& area) const;
    bool checkContainMovableTile(const TilePointMap& area) const;
    bool checkContainAnimalPath(int row, int col) const { return !isOnAnimalPath({row, col}); }
    bool checkContainCoffer(const TilePoints& cells) const;
    bool checkContainTarp(const TilePoints& cells) const;
    bool checkContainBlanket(const TilePoints& cells) const;

protected:
    TileDataCfg* createTileDataCfg(int row, int col) override;
    TileDataCfg* createTileDataCfg(int row, int col, std::string_view cell) override;
    LevelStarCfg* createLevelStarCfg(std::string_view text) override;
    LevelGoalCfg* createLevelGoalCfg(GoalType type, int count) override;
    TileGeneratorCfg* createTileGeneratorCfg(const VTDictionary* cfg) override;
    AnimalPathDataCfg* createAnimalPathDataCfg(const VTArray* corners) override;
    TileWallCfg* createTileWallCfg(int row, int col, WallType type, WallValue value, TileDirection edge) override;
    BlanketDataCfg* createBlanketDataCfg(int row, int col, std::string_view text) override;
    TarpDataCfg* createTarpDataCfg(int row, int col, std::string_view text) override;
    LouversDataCfg* createLouversDataCfg(int row, int col, std::string_view text) override;
    CofferDataCfg* createCofferDataCfg(std::string_view text) override;

    /// The tiles of a new level, each with an empty element.
    void fillNewBoard();

private:
    class Checks;
    class Writer;

    EditerLevelCfg* setFlag(bool& flag, bool value) {
        flag = value;
        return this;
    }
    bool isOnAnimalPath(TilePoint cell) const;
    bool isOnConveyor(TilePoint cell) const;
    /// Null at the limit, after the message.
    EditerTileGeneratorCfg* storeNewGenerator(EditerTileGeneratorCfg* generator);

    bool loadFromBundle_ = false;
    bool empty_ = false;
    Retained<MysteryBoxDataCfg> defaultMysteryBoxDataCfg_;
};

/// A level of a challenge.
class EditerChallengeLevelCfg : public EditerLevelCfg {
public:
    static EditerChallengeLevelCfg* createWithCfg(int challengeID, const VTDictionary* cfg);
    static EditerChallengeLevelCfg* createWithLevelID(int challengeID, int levelID);

    int getChallengeID() const { return challengeID_; }

private:
    int challengeID_ = 0;
};

}  // namespace plumvale
