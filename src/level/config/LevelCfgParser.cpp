/*
 * Turns a level dictionary into the fields of a LevelCfg in one run of ordered passes. The parser
 * first makes a copy of the dictionary with uniform short keys; each pass then reads its sections
 * and stores records through the level's create and set functions or straight in its fields. Later
 * passes lean on earlier ones: dice colours are checked against the item colours, portals need the
 * tiles, and element info needs the elements. Missing sections are passed over or replaced by
 * defaults.
 */
#include "level/config/LevelCfg.h"

#include "core/values/VTDictionary.h"
#include "level/config/CfgText.h"
#include "level/config/kinds/MysteryBoxDataCfg.h"
#include "level/elements/ElementKinds.h"

namespace plumvale {
namespace {

/// The long keys that older files use.
constexpr std::pair<std::string_view, std::string_view> kLegacyKeys[] = {
    {LevelCfg::kLevelCfgKey_LevelID, "LevelID"},
    {LevelCfg::kLevelCfgKey_Moves, "MovesLimit"},
    {LevelCfg::kLevelCfgKey_RandomSeed, "RandomSeed"},
    {LevelCfg::kLevelCfgKey_Guide, "Guide"},
    {LevelCfg::kLevelCfgKey_Goals, "Goals"},
    {LevelCfg::kLevelCfgKey_Stars, "Stars"},
    {LevelCfg::kLevelCfgKey_ItemColors, "ItemColors"},
    {LevelCfg::kLevelCfgKey_TileGenerator, "TileGenerator"},
    {LevelCfg::kLevelCfgKey_ScrollIndex, "ScrollIndex"},
    {LevelCfg::kLevelCfgKey_AnimalPath, "AnimalPath"},
    {LevelCfg::kLevelCfgKey_TileWall, "TileWall"},
    {LevelCfg::kLevelCfgKey_TileData, "TileData"},
    {LevelCfg::kLevelCfgKey_PortalData, "PortalData"},
    {LevelCfg::kLevelCfgKey_ElementData, "ElementData"},
    {LevelCfg::kLevelCfgKey_PopsicleData, "PopsicleData"},
    {LevelCfg::kLevelCfgKey_BlanketData, "BlanketData"},
    {LevelCfg::kLevelCfgKey_LouversData, "LouversData"},
    {LevelCfg::kLevelCfgKey_ConveyorData, "ConveyorData"},
    {LevelCfg::kLevelCfgKey_MovableTile, "MovableTile"},
    {LevelCfg::kLevelCfgKey_ElementInfo, "ElementInfo"},
};

/// A copy of the file in which every value is under its short key. A short key that is there wins, whatever it holds.
VTDictionary* withShortKeys(const VTDictionary& source) {
    // Works on a copy so that the caller's dictionary, which the level keeps for copy(), stays as
    // it was.
    VTDictionary* file = VTDictionary::create(&source);
    for (const auto& [key, legacyKey] : kLegacyKeys) {
        // With both "2" and "MovesLimit" in a file, the value under "2" is kept and "MovesLimit"
        // is not read.
        if (!file->contains(key)) file->setObjectForKey(source.at(legacyKey), key);
    }
    return file;
}

/// The cells of a row. Any beyond the row's own keys would land in the next row.
std::vector<std::string> cellsOfRow(std::string_view row) {
    // An overlong row loses only its tail. A shorter one is returned as it is, so its missing
    // cells have no entry and the callers do nothing for them.
    std::vector<std::string> cells = splitText(row, ',');
    if (std::ssize(cells) > kTileKeyStride) cells.resize(kTileKeyStride);
    return cells;
}

}  // namespace

// Being nested in LevelCfg gives it access to the protected fields and create functions. It holds
// references only, so it must not be kept longer than the level and the dictionary it works on.
class LevelCfg::Parser {
public:
    Parser(LevelCfg& level, const VTDictionary& source) : level_(level), file_(*withShortKeys(source)) {}

    void parse() {
        parseSettings();
        parseGoals();
        parseColors();
        parseTileGenerators();
        // The tiles come first: they fix the size of the board and put a plain piece on every cell.
        parseTileData();
        // Needs the trimmed board, because the portal ends are looked up as tiles on it.
        parsePortalCfg();
        parsePopsicleData();
        parseElementData();
        parseTileWall();
        parseBlanketData();
        parseTarpData();
        parseLouversData();
        parseConveyorData();
        parseMovableTileCfg();
        // Needs the elements in place, since each piece of info goes to the element found at its
        // cell.
        parseElementInfo();
        findDefaultMysteryBox();
        parseCofferData();
        parseDefaultTargets();
    }

private:
    const VTArray* array(std::string_view key) const { return file_.tryToGetArrayValue(key); }

    /// The entries of class T in a section that is keyed by cell.
    template <class T>
    std::vector<std::pair<TilePoint, T*>> cellEntries(std::string_view key) const {
        // The keys are cell texts such as "2,5" for row 2, column 5, and an entry with a malformed
        // key is left out. A missing section gives an empty list, so callers can loop without a
        // check. The values are plain pointers into the file's dictionary, to be used while it is
        // alive.
        std::vector<std::pair<TilePoint, T*>> entries;
        const VTDictionary* section = file_.tryToGetDictionaryValue(key);
        if (!section) return entries;
        for (const auto& [name, value] : section->each<T>()) {
            if (const auto cell = TilePoint::createWithString(name)) entries.emplace_back(*cell, value);
        }
        return entries;
    }

    void parseSettings() {
        // A missing ID becomes 1, not the field's initial 0.
        level_.levelID_ = file_.tryToGetIntValue(kLevelCfgKey_LevelID, 1);
        level_.movesLimit_ = file_.tryToGetIntValue(kLevelCfgKey_Moves, kDefaultMovesLimit);
        level_.levelDifficulty_ =
            LevelDifficulty{file_.tryToGetIntValue(kLevelCfgKey_Difficult, toInt(LevelDifficulty::Normal))};
        level_.randomSeed_ = file_.tryToGetUInt64Value(kLevelCfgKey_RandomSeed);
        level_.guide_ = file_.tryToGetBoolValue(kLevelCfgKey_Guide);
        level_.levelStarCfg_ = level_.createLevelStarCfg(file_.tryToGetText(kLevelCfgKey_Stars));
        level_.updateScrollIndex(file_.tryToGetText(kLevelCfgKey_ScrollIndex));
        // Without this section animalPathDataCfg_ stays null.
        if (const VTArray* corners = array(kLevelCfgKey_AnimalPath)) {
            level_.animalPathDataCfg_ = level_.createAnimalPathDataCfg(corners);
        }
    }

    void parseGoals() {
        const VTDictionary* goals = file_.tryToGetDictionaryValue(kLevelCfgKey_Goals);
        if (!goals) return;
        for (const auto& [name, count] : *goals) {
            // The key is the number of the goal type and the value is its count, so "3" with 20 is
            // a goal of type 3 with count 20.
            const GoalType type{decimalValue(name)};
            if (LevelGoalCfg* goal = level_.createLevelGoalCfg(type, unbox<int>(count))) level_.goalCfgs_[type] = goal;
        }
    }

    void parseColors() {
        if (const VTString* colors = file_.tryToGetStringValue(kLevelCfgKey_ItemColors)) {
            for (ColorValue color : splitValues<ColorValue>(colors->getString(), ',')) {
                // Testing against the list that is being built removes repeats and keeps the
                // file's order: Red, Blue, Red becomes Red, Blue.
                if (isPieceColor(color) && !level_.isInitItemColor(color)) level_.itemColors_.push_back(color);
            }
        }
        // New pieces need a colour to be drawn from.
        if (level_.itemColors_.empty()) level_.itemColors_.assign(kDefaultItemColors.begin(), kDefaultItemColors.end());

        const VTString* dice = file_.tryToGetStringValue(kLevelCfgKey_DiceColor);
        // The item colours must be final by now, as they are both the fallback and the filter. The
        // fallback is only for a missing entry: if an entry is there and the filter removes all
        // its colours, the list stays empty. Repeats are kept, unlike in the item colours.
        level_.diceColors_ = dice ? splitValues<ColorValue>(dice->getString(), ',') : level_.itemColors_;
        std::erase_if(level_.diceColors_, [this](ColorValue color) { return !level_.isInitItemColor(color); });
    }

    void parseTileGenerators() {
        for (const VTDictionary* entry : dictionariesIn(array(kLevelCfgKey_TileGenerator))) {
            TileGeneratorCfg* generator = level_.createTileGeneratorCfg(entry);
            if (generator) level_.tileGeneratorCfgs_[generator->getGeneratorID()] = generator;
        }
    }

    void parseTileData() {
        const VTArray* rows = array(kLevelCfgKey_TileData);
        if (!rows) return;
        for (int row = 0; row < rows->count(); ++row) {
            // An entry that is not text adds no tiles but still uses up its row number, so the
            // rows after it keep their places.
            if (const VTString* text = rows->get<VTString>(row)) parseTileRow(row, text->getString());
        }
        // Only after the last row, because empty rows are filled up to the untrimmed width.
        trimBoard();
    }

    void parseTileRow(int row, std::string_view text) {
        if (text.empty()) {
            // An empty text stands for a whole row of tiles, not for a missing row.
            for (int col = 0; col < level_.tileMapWidth_; ++col) addTile(level_.createTileDataCfg(row, col));
            return;
        }
        int col = 0;
        for (const std::string& cell : cellsOfRow(text)) addTile(level_.createTileDataCfg(row, col++, cell));
    }

    void addTile(TileDataCfg* tile) {
        if (!tile) return;
        // Stored even if it is not playable, so a hole can still have a record.
        level_.tileDataCfgs_.put(tile->getTilePointKey(), tile);
        // Only a playable cell gets the plain piece, which parseElementData may replace later.
        if (tile->isPlayable())
            level_.setElementDataCfg(ElementDataCfg::create(tile->getRow(), tile->getCol(), ElementType::Item));
    }

    /// The board ends with its last playable row and column.
    void trimBoard() {
        // The size counts from row 0 and column 0, so empty rows above and empty columns to the
        // left of the first playable tile remain. With playable tiles only at (1,2) and (4,6), the
        // width becomes 7 and the height 5. With none at all, both become 0 and no cell is on the
        // board.
        int width = 0;
        int height = 0;
        for (const auto& [key, tile] : level_.tileDataCfgs_) {
            // tileMapWidth_ still holds the widest board here, which is why the new size is
            // gathered in locals. A tile beyond that width counts for neither the width nor the
            // height.
            if (!tile->isPlayable() || tile->getCol() >= level_.tileMapWidth_) continue;
            width = std::max(width, tile->getCol() + 1);
            height = std::max(height, tile->getRow() + 1);
        }
        level_.tileMapWidth_ = width;
        level_.tileMapHeight_ = height;
    }

    void parsePortalCfg() {
        // Each portal here is one text, such as "1,2|5,2" for its enter and exit cells. If this
        // section exists, even empty, the dictionary form below is not read, so a portal given in
        // both forms is not linked twice.
        if (const VTArray* portals = array(kLevelCfgKey_PortalCfg)) {
            for (const std::string& portal : textsIn(portals)) {
                const std::vector<std::string> ends = splitText(portal, '|');
                if (ends.size() >= 2) addPortal(ends[0], ends[1]);
            }
            return;
        }
        for (const VTDictionary* portal : dictionariesIn(array(kLevelCfgKey_PortalData))) {
            const std::string enter = portal->tryToGetText("Enter");
            const std::string exit = portal->tryToGetText("Exit");
            // Keeps a portal from leading to its own cell. An entry that lacks both ends is
            // dropped here too, since two missing texts are equal.
            if (enter != exit) addPortal(enter, exit);
        }
    }

    void addPortal(std::string_view enter, std::string_view exit) {
        // Either end is null if its text names no cell or its cell has no tile on the board. Only
        // a portal that linkByPortal returns is listed.
        if (PortalData* portal = TileDataCfg::linkByPortal(tileNamed(enter), tileNamed(exit)))
            level_.portals_.push_back(portal);
    }

    TileDataCfg* tileNamed(std::string_view text) const {
        const auto cell = TilePoint::createWithString(text);
        return cell ? level_.getTileDataCfgAt(cell->getRow(), cell->getCol()) : nullptr;
    }

    void parseElementData() {
        const VTArray* rows = array(kLevelCfgKey_ElementData);
        for (int row = 0; rows && row < rows->count(); ++row) {
            const std::vector<std::string> cells = cellsOfRow(rows->tryToGetText(row));
            for (int col = 0; col < std::ssize(cells); ++col) {
                // An empty text leaves the cell as it is, so the plain piece from the tile pass
                // stays unless another element covers it.
                if (!cells[col].empty()) addElement(createElementCfg(row, col, cells[col]));
            }
        }
    }

    /// Whatever it overlaps goes whole.
    void addElement(ElementDataCfg* element) {
        // Each covered cell is cleared before the element goes in, because each may hold a
        // different one. An element over (2,3) to (3,4) clears (2,3), (2,4), (3,3) and (3,4), and
        // an earlier element that reached into one of them loses its other cells as well. The
        // element must not be null.
        for (TilePoint cell : element->getTileAreaVector()) level_.removeElementDataCfg(cell.getRow(), cell.getCol());
        level_.setElementDataCfg(element);
        if (element->getElementType() == ElementType::ChemicalShelf) level_.addChemicalShelfDataCfg(element);
    }

    void parseElementInfo() {
        for (const auto& [cell, entry] : cellEntries<VTDictionary>(kLevelCfgKey_ElementInfo)) {
            // The cell may be any that the element covers, not just its anchor. Info for a cell
            // without an element, or for a type that has no info key, is ignored.
            ElementDataCfg* element = level_.getElementDataCfg(cell.getRow(), cell.getCol());
            const char* key = element ? elementInfoKey(element->getElementType()) : nullptr;
            if (key) applyInfo(*element, *entry, key);
        }
    }

    void applyInfo(ElementDataCfg& element, const VTDictionary& entry, std::string_view key) {
        const ElementType type = element.getElementType();
        if (type == ElementType::Bowknot || type == ElementType::Spool) {
            // For these two types the info is a text of linked cells and not a dictionary, so they
            // return before initDataCfg.
            for (TilePoint cell : readPoints(entry.tryToGetText(key)))
                element.addLinkedTilePoint(cell.getRow(), cell.getCol());
            return;
        }
        element.initDataCfg(entry.tryToGetDictionaryValue(key));
        // These have just learned which cells they cover.
        if (type == ElementType::Soda || type == ElementType::Hose) level_.setElementDataCfg(&element);
    }

    /// The mark is in the element info, so this comes after that pass.
    void findDefaultMysteryBox() {
        for (ElementDataCfg* element : level_.getElementDataCfgs(ElementType::MysteryBox)) {
            // The cast relies on the type filter in the loop: whatever has the type MysteryBox
            // must be a MysteryBoxDataCfg.
            auto* box = static_cast<MysteryBoxDataCfg*>(element);
            if (box->isDefaultCfg()) level_.setDefaultMysteryBoxDataCfg(box);
        }
    }

    // Four digits: the top wall's type and strength, then the left wall's.
    void parseTileWall() {
        for (const auto& [cell, digits] : cellEntries<VTString>(kLevelCfgKey_TileWall)) {
            addWall(level_.walls_.left, cell, TileDirection::Left, digits->getString(), 0);
            addWall(level_.walls_.top, cell, TileDirection::Up, digits->getString(), 2);
        }
    }

    void addWall(BoardMap<TileWallCfg>& walls, TilePoint cell, TileDirection edge, std::string_view digits,
                 int position) {
        // The strength is at the given position and the type at the next one, so the left wall
        // uses positions 0 and 1 and the top wall 2 and 3.
        const WallValue value = trimValue(digits, position, 1);
        const WallType type{trimValue(digits, position + 1, 1)};
        // A wall needs both a type and a strength, so a cell with only one wall leaves the other
        // map untouched.
        if (type == WallType::None || value == 0) return;
        TileWallCfg* wall = level_.createTileWallCfg(cell.getRow(), cell.getCol(), type, value, edge);
        if (wall) walls.put(cell.getTilePointKey(), wall);
    }

    void parsePopsicleData() {
        for (const auto& [cell, text] : cellEntries<VTString>(kLevelCfgKey_PopsicleData)) {
            level_.setPopsicleDataAt(PopsicleData::createWithCfg(cell.getRow(), cell.getCol(), text->getString()));
        }
    }

    void parseBlanketData() {
        for (const auto& [cell, text] : cellEntries<VTString>(kLevelCfgKey_BlanketData)) {
            // Made by the level's create function, as are tarps, louvers and coffers, so that a
            // subclass can put in its own type. Popsicles, conveyors and movable tiles are made
            // directly and cannot be replaced that way.
            level_.setBlanketDataCfg(level_.createBlanketDataCfg(cell.getRow(), cell.getCol(), text->getString()));
        }
    }

    void parseTarpData() {
        for (const auto& [cell, text] : cellEntries<VTString>(kLevelCfgKey_TarpData)) {
            level_.setTarpDataCfg(level_.createTarpDataCfg(cell.getRow(), cell.getCol(), text->getString()));
        }
    }

    void parseLouversData() {
        for (const auto& [cell, text] : cellEntries<VTString>(kLevelCfgKey_LouversData)) {
            level_.setLouversDataCfg(level_.createLouversDataCfg(cell.getRow(), cell.getCol(), text->getString()));
        }
    }

    void parseCofferData() {
        // A plain list and not a section keyed by cell, since each text carries its own anchor.
        for (const std::string& text : textsIn(array(kLevelCfgKey_CofferData))) {
            level_.setCofferDataCfg(level_.createCofferDataCfg(text));
        }
    }

    void parseConveyorData() {
        const VTArray* belts = array(kLevelCfgKey_ConveyorData);
        if (!belts) return;
        for (const VTArray* corners : belts->each<VTArray>()) {
            // Belts keep the order of the file, and one that cannot be made is left out.
            if (ConveyorDataCfg* belt = ConveyorDataCfg::createWithCfg(corners))
                level_.conveyorDataCfgs_.push_back(belt);
        }
    }

    void parseMovableTileCfg() {
        for (const VTDictionary* entry : dictionariesIn(array(kLevelCfgKey_MovableTile))) {
            // This section is an array, so the key comes from the tile that was made and not from
            // the file.
            if (MovableTileCfg* tile = MovableTileCfg::createWithCfg(entry))
                level_.movableTileCfgs_.put(tile->getTilePointKey(), tile);
        }
    }

    void parseDefaultTargets() {
        // The paint and popper points are stored as lists. The UFO points go into a map by cell,
        // where a cell given twice counts once.
        level_.paintDefaultTargetPoints_ = readPoints(array(kLevelCfgKey_PaintDefaultPoints));
        level_.popperDefaultTargetPoints_ = readPoints(array(kLevelCfgKey_PopperDefaultPoints));
        for (TilePoint cell : readPoints(array(kLevelCfgKey_UfoUnreachablePoints))) {
            level_.ufoUnreachablePoints_[cell.getTilePointKey()] = cell;
        }
    }

    LevelCfg& level_;
    const VTDictionary& file_;
};

bool LevelCfg::initWithCfg(const VTDictionary* cfg) {
    if (!cfg) return false;
    source_ = cfg;
    // The parser lives only for this statement. Entries that it skips do not change the result,
    // which is true for any dictionary.
    Parser(*this, *cfg).parse();
    return true;
}

}  // namespace plumvale
