/*
 * Builds the editor's document, either from a level file or as a new level, and can return it to a
 * new board. Reading goes through the create hooks, which are overridden here so that each tile,
 * wall, overlay, goal and generator comes out as a kind the editor can change. Other edits cast
 * records to those kinds, so a hook that made a plain one would leave it out of their reach. The
 * challenge form adds only its challenge id.
 */
#include "level-document/EditerLevelCfg.h"

#include "level/config/CfgText.h"

namespace plumvale {

EditerLevelCfg* EditerLevelCfg::createWithCfg(const VTDictionary* cfg) {
    return buildWithCfg<EditerLevelCfg>(cfg);
}

EditerLevelCfg* EditerLevelCfg::createWithLevelID(int levelID) {
    auto* level = make<EditerLevelCfg>();
    // The result is not tested, because this init has no way to fail.
    level->initWithLevelID(levelID);
    return level;
}

// The board stays 0 rows high: the store sizes every document that it hands out.
bool EditerLevelCfg::initWithLevelID(int levelID) {
    levelID_ = levelID;
    movesLimit_ = kNewLevelMoves;
    empty_ = true;
    itemColors_.assign(kDefaultItemColors.begin(), kDefaultItemColors.end());
    // Made through the hook, so that a new level's stars can be edited like those read from a
    // file.
    levelStarCfg_ = createLevelStarCfg("");
    fillNewBoard();
    return true;
}

void EditerLevelCfg::fillNewBoard() {
    for (int row = 0; row < kMaxTileHeight; ++row) {
        for (int col = 0; col < kMaxTileWidth; ++col) {
            EditerTileDataCfg* tile = EditerTileDataCfg::create(row, col);
            // Row 0 is the row of entrances, and every row below it is plain. Each cell also gets
            // an element of its own, entrances included.
            tile->setTileType(row == 0 ? TileType::Entrance : TileType::Normal);
            setTileDataCfg(tile);
            setElementDataCfg(ElementDataCfg::create(row, col, ElementType::Item));
        }
    }
}

void EditerLevelCfg::clearAllData() {
    tileDataCfgs_.clear();
    elementDataCfgs_.clear();
    popsicleDatas_.clear();
    walls_.left.clear();
    walls_.top.clear();
    blanketDataCfgs_.clear();
    tarpDataCfgs_.clear();
    louversDataCfgs_.clear();
    cofferDataCfgs_.clear();
    conveyorDataCfgs_.clear();
    movableTileCfgs_.clear();
    portals_.clear();
    paintDefaultTargetPoints_.clear();
    popperDefaultTargetPoints_.clear();
    ufoUnreachablePoints_.clear();
    chemicalShelfDataCfgs_.clear();
    // Must follow the clearing of tiles and elements, or the new board would be wiped with the old
    // one. It only puts records under cells, so overlays, walls and paths left in place would lie
    // on the new tiles.
    fillNewBoard();
    tileGeneratorCfgs_.clear();
    animalPathDataCfg_ = nullptr;
    // Goes through the setter rather than the field, since the setter also takes the mark off the
    // old default box.
    setDefaultMysteryBoxDataCfg(nullptr);
}

TileDataCfg* EditerLevelCfg::createTileDataCfg(int row, int col) {
    return EditerTileDataCfg::create(row, col);
}

TileDataCfg* EditerLevelCfg::createTileDataCfg(int row, int col, std::string_view cell) {
    return EditerTileDataCfg::createWithCfg(row, col, cell);
}

LevelStarCfg* EditerLevelCfg::createLevelStarCfg(std::string_view text) {
    return EditerLevelStarCfg::createWithCfg(text);
}

LevelGoalCfg* EditerLevelCfg::createLevelGoalCfg(GoalType type, int count) {
    return EditerLevelGoalCfg::create(type, count);
}

TileGeneratorCfg* EditerLevelCfg::createTileGeneratorCfg(const VTDictionary* cfg) {
    return EditerTileGeneratorCfg::createWithCfg(cfg);
}

AnimalPathDataCfg* EditerLevelCfg::createAnimalPathDataCfg(const VTArray* corners) {
    return EditerAnimalPathDataCfg::createWithCfg(corners);
}

// setTileWallCfg looks for an existing wall by casting to this kind. A plain wall would look like
// none there, and could not be removed.
TileWallCfg* EditerLevelCfg::createTileWallCfg(int row, int col, WallType type, WallValue value, TileDirection edge) {
    return EditerTileWallCfg::create(row, col, type, value, edge);
}

BlanketDataCfg* EditerLevelCfg::createBlanketDataCfg(int row, int col, std::string_view text) {
    return EditerBlanketDataCfg::createWithCfg(row, col, text);
}

TarpDataCfg* EditerLevelCfg::createTarpDataCfg(int row, int col, std::string_view text) {
    return EditerTarpDataCfg::createWithCfg(row, col, text);
}

LouversDataCfg* EditerLevelCfg::createLouversDataCfg(int row, int col, std::string_view text) {
    return EditerLouversDataCfg::createWithCfg(row, col, text);
}

// getEditerCofferDataCfg casts to this kind and would give null for a plain coffer.
CofferDataCfg* EditerLevelCfg::createCofferDataCfg(std::string_view text) {
    return EditerCofferDataCfg::createWithCfg(text);
}

EditerChallengeLevelCfg* EditerChallengeLevelCfg::createWithCfg(int challengeID, const VTDictionary* cfg) {
    EditerChallengeLevelCfg* level = buildWithCfg<EditerChallengeLevelCfg>(cfg);
    // The id is set only once the file has been read, so it is still 0 while the hooks run. A null
    // config gives a null level, hence the test.
    if (level) level->challengeID_ = challengeID;
    return level;
}

EditerChallengeLevelCfg* EditerChallengeLevelCfg::createWithLevelID(int challengeID, int levelID) {
    // Makes the object itself instead of calling the base's createWithLevelID, which would return
    // a plain EditerLevelCfg with no place for the challenge id.
    auto* level = make<EditerChallengeLevelCfg>();
    level->initWithLevelID(levelID);
    level->challengeID_ = challengeID;
    return level;
}

}  // namespace plumvale
