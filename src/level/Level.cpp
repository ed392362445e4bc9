/*
 * Keeps a level's saved record, its configuration and the window of rows in play. The
 * configuration is fetched on first use unless one was given. Saving and loading share the same
 * three keys. The window begins at `scrollRow_`, which the cell checks read and scrolling moves
 * down.
 */
#include "level/Level.h"

#include "app/GameConstants.h"
#include "app/config/DataConfig.h"
#include "core/archive/VTCoder.h"
#include "core/values/VTDictionary.h"
#include "level/config/LevelCfg.h"
#include "level/grid/TileLists.h"
#include "liveops/common/Fields.h"

namespace plumvale {

Level::Level(LevelType type) : levelStar_(LevelStar::create(0, 0)), levelType_(type) {}

Level* Level::createWithLevelID(int levelID) {
    auto* level = make<Level>();
    level->initWithLevelID(levelID);
    return level;
}

bool Level::initWithLevelID(int levelID) {
    levelID_ = levelID;
    return true;
}

std::string Level::getLevelIDString() const {
    return "Level_" + std::to_string(levelID_);
}

LevelCfg* Level::getLevelCfg() {
    // A fetch leaves `levelCfgGiven_` alone, and a null result is not remembered, so the next call
    // asks again.
    if (!levelCfg_) levelCfg_ = DataConfig::shareInstance()->getLevelCfg(levelID_);
    return levelCfg_;
}

void Level::setLevelCfg(LevelCfg* cfg) {
    levelCfg_ = cfg;
    // Null clears the mark too, so the next `getLevelCfg` fetches.
    levelCfgGiven_ = cfg != nullptr;
}

VTDictionary* Level::createLevelData() const {
    VTDictionary* data = VTDictionary::create();
    data->setValueForKey(levelID_, kCoderKeyLevel_ID);
    // Stars and score are written only above 0, so an unplayed level saves just its id.
    if (getHighestStar() > 0) data->setValueForKey(getHighestStar(), kCoderKeyLevel_Star);
    if (getHighestScore() > 0) data->setValueForKey(getHighestScore(), kCoderKeyLevel_Score);
    return data;
}

void Level::initWithLevelData(VTCoder& data) {
    Fields fields(&data, Fields::Direction::Read);
    int stars = 0;
    int score = 0;
    fields.bounded(kCoderKeyLevel_ID, levelID_, 1, kMaxLevelID);
    fields.bounded(kCoderKeyLevel_Star, stars, 0, kMaxLevelStars);
    fields.count(kCoderKeyLevel_Score, score);
    levelStar_ = LevelStar::create(stars, score);
}

TilePoints Level::getWindowCells() const {
    return rectanglePoints({scrollRow_, 0}, getMaxTileMapHeight() - scrollRow_, tileMapWidth_);
}

TilePoints Level::getBoardCells() const {
    return rectanglePoints({0, 0}, tileMapHeight_, tileMapWidth_);
}

bool Level::checkTileIndexValid(int row, int col) const {
    return row >= getMinTileMapHeight() && row < getMaxTileMapHeight() && col >= 0 && col < tileMapWidth_;
}

bool Level::checkTileValid(int row, int col) const {
    return checkTileIndexValid(row, col) && playableTileAt(row, col);
}

void Level::scrollToNexIndex() {
    const int rowsBelow = tileMapHeight_ - kMaxTileHeight - scrollRow_;
    const LevelCfg* cfg = getLevelCfg();
    // The index advances only when the window can still move. The step is cut to the rows left: a
    // count of 5 with 3 rows below moves 3.
    if (cfg && rowsBelow > 0) scrollRow_ += std::min(cfg->getScrollCount(scrollIndex_++), rowsBelow);
}

}  // namespace plumvale
