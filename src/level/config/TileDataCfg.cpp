/*
 * Reads a tile from its cell text, writes it back as text and joins tiles by portals. A cell with
 * a bar in it is split into named parts, and any other is read as numbers counted from the right.
 * Writing uses the bar form, cut down to the plain tile type when nothing else is set.
 */
#include "level/config/TileDataCfg.h"

#include "level/config/CfgText.h"

namespace plumvale {
namespace {

// An existing record is changed in place, so pointers already handed out by the getters see the
// new cover. A missing one is created even for the type None.
void setCover(Retained<TileCover>& cover, CoverType type, CoverValue value) {
    if (!cover) cover = TileCover::create(type, coverLayersShown(type, value));
    cover->setCoverType(type);
    cover->setCoverValue(coverLayersShown(type, value));
}

TileCover* readCover(std::string_view text) {
    const std::vector<int> numbers = splitValues(text, '_');
    // An empty or incomplete part means no cover, and the pointer stays null.
    if (numbers.size() < 2) return nullptr;
    const CoverType type{numbers[0]};
    return TileCover::create(type, coverLayersShown(type, numbers[1]));
}

std::string writeCover(const TileCover* cover) {
    if (!cover || !cover->isPresent()) return {};
    return joinValues<int>({toInt(cover->getCoverType()), cover->getCoverValue()}, '_');
}

}  // namespace

TileDataCfg* TileDataCfg::createWithCfg(int row, int col, std::string_view cell) {
    return buildWithCfg<TileDataCfg>(row, col, cell);
}

bool TileDataCfg::init(int row, int col) {
    tilePoint_ = {row, col};
    return true;
}

bool TileDataCfg::initWithCfg(int row, int col, std::string_view cell) {
    init(row, col);
    if (cell.find('|') != std::string_view::npos) return readBarForm(cell);
    readLegacyForm(cell);
    return true;
}

// type|cover|top cover|gravity|generator
bool TileDataCfg::readBarForm(std::string_view cell) {
    std::vector<std::string> parts = splitText(cell, '|');
    // Trailing parts may be left out, as createCfgString does; they then read as empty text.
    parts.resize(5);
    tileType_ = TileType{decimalValue(parts[0])};
    tileCover_ = readCover(parts[1]);
    topTileCover_ = readCover(parts[2]);
    gravityType_ = GravityType{decimalValue(parts[3])};
    generatorID_ = decimalValue(parts[4]);
    return isPlayable();
}

// Numbers joined by "_", counted from the right. A plain "3" is of this form too.
void TileDataCfg::readLegacyForm(std::string_view cell) {
    enum Field { kType, kCoverValue, kCoverType, kGenerator, kGravity, kTopValue, kTopType, kFieldCount };
    std::vector<int> fields = splitValues(cell, '_');
    // Reversing puts the tile type first however short the cell is. "2_1_3" becomes 3, 1, 2: tile
    // type 3, cover value 1, cover type 2. The resize fills the missing fields with 0 and drops
    // surplus numbers from the left end of the text.
    std::ranges::reverse(fields);
    fields.resize(kFieldCount);
    tileType_ = TileType{fields[kType]};
    generatorID_ = fields[kGenerator];
    gravityType_ = GravityType{fields[kGravity]};
    setTileCover(CoverType{fields[kCoverType]}, fields[kCoverValue]);
    setTopTileCover(CoverType{fields[kTopType]}, fields[kTopValue]);
}

std::string TileDataCfg::createCfgString() const {
    if (!isPlayable()) return {};
    // Empty parts keep their bars so that later ones stay in position, and only the trailing bars
    // are cut. A tile with just type 3 goes from "3||||" to "3", which the other form reads as the
    // same type. The type is never empty, so the trimming stops there at the latest.
    std::string cell = joinTexts({std::to_string(toInt(tileType_)), writeCover(tileCover_), writeCover(topTileCover_),
                                  gravityType_ != GravityType::Down ? std::to_string(toInt(gravityType_)) : "",
                                  generatorID_ > 0 ? std::to_string(generatorID_) : ""},
                                 '|');
    while (cell.back() == '|') cell.pop_back();
    return cell;
}

void TileDataCfg::setTileCover(CoverType type, CoverValue value) {
    setCover(tileCover_, type, value);
}

void TileDataCfg::setTopTileCover(CoverType type, CoverValue value) {
    setCover(topTileCover_, type, value);
}

PortalData* TileDataCfg::linkByPortal(TileDataCfg* from, TileDataCfg* to) {
    // Both tiles are checked before a portal is made, so a refused link changes neither. A
    // successful one replaces any earlier exit portal of `from` and enter portal of `to`.
    if (!from || !from->isPlayable() || from->tileType_ == TileType::Exit) return nullptr;
    if (!to || !to->isPlayable() || to->tileType_ == TileType::Entrance) return nullptr;
    PortalData* portal = PortalData::create(from->tilePoint_, to->tilePoint_);
    from->setExitPortalData(portal);
    to->setEnterPortalData(portal);
    return portal;
}

}  // namespace plumvale
