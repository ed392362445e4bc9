/*
 * Turns a level document into the dictionary that its file holds. createLevelCfgDic makes a Writer
 * for one pass, which runs one step per section in a fixed order. The origin, the first row and
 * column with a playable tile, has to be found before the steps that write cells, since these are
 * written relative to it. The colour text and the tallies of fish and gift boxes are also gathered
 * by one step for a later one. The pass changes the document too: it refreshes the goals and sorts
 * the item and dice colours.
 */
#include <set>

#include "core/services/VTSystemAlert.h"
#include "core/values/VTDictionary.h"
#include "engine/base/Log.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/CfgText.h"
#include "level/config/kinds/CountingCfgs.h"
#include "level/config/kinds/DoughnutPlatterDataCfg.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "level/config/kinds/PathElementCfgs.h"

namespace plumvale {
namespace {

// Compared as text, so a list has to be sorted and joined with commas first: 2,1,3,4,5 matches
// only after the sort.
constexpr char kDefaultColors[] = "1,2,3,4,5";

/// How the element info of a kind is written.
enum class InfoForm {
    Data,     ///< The kind's own dictionary.
    Links,    ///< The cells that it is tied to.
    GiftBox,  ///< The kind's dictionary, unless no reward can come out of it.
};

// Ties a kind to the key and the form of its info. A kind without a row writes none.
struct InfoRow {
    ElementType type;
    const char* key;
    InfoForm form;
    /// The element is of the class of its kind.
    bool (*isOfKind)(const ElementDataCfg& element);
};

// Each use makes one plain function with the cast to its class built in, so a row can hold it as a
// function pointer.
template <class Cfg>
bool isA(const ElementDataCfg& element) {
    return dynamic_cast<const Cfg*>(&element) != nullptr;
}

// For kinds written as links: the linked cells are read through ElementDataCfg itself, so no class
// of their own is needed.
bool anyKind(const ElementDataCfg&) {
    return true;
}

// The class check of a row is what the later code relies on: infoOf casts a gift box without
// checking again, so a GiftBox row must keep isA<MysteryBoxDataCfg>.
constexpr InfoRow kInfoRows[] = {
    {ElementType::MysteryBox, kElementInfoKey_MysteryBox, InfoForm::GiftBox, isA<MysteryBoxDataCfg>},
    {ElementType::Bowknot, kElementInfoKey_Bowknot, InfoForm::Links, anyKind},
    {ElementType::Plane, kElementInfoKey_Plane, InfoForm::Data, isA<PlaneDataCfg>},
    {ElementType::DrinkSpawner, kElementInfoKey_DrinkSpawn, InfoForm::Data, isA<DrinkSpawnDataCfg>},
    {ElementType::Pinata, kElementInfoKey_Pinata, InfoForm::Data, isA<PinataDataCfg>},
    {ElementType::Soda, kElementInfoKey_Soda, InfoForm::Data, isA<SodaDataCfg>},
    {ElementType::Watch, kElementInfoKey_Watch, InfoForm::Data, isA<WatchDataCfg>},
    {ElementType::Spool, kElementInfoKey_Spool, InfoForm::Links, anyKind},
    {ElementType::Hose, kElementInfoKey_Hose, InfoForm::Data, isA<HoseDataCfg>},
    {ElementType::Paint, kElementInfoKey_Paint, InfoForm::Data, isA<PaintDataCfg>},
    {ElementType::Dice, kElementInfoKey_Dice, InfoForm::Data, isA<DiceDataCfg>},
    {ElementType::Popper, kElementInfoKey_Popper, InfoForm::Data, isA<PopperDataCfg>},
    {ElementType::DoughnutPlatter, kElementInfoKey_DoughnutPlatter, InfoForm::Data, isA<DoughnutPlatterDataCfg>},
};

const InfoRow* infoRowOf(ElementType type) {
    const InfoRow* found = std::ranges::find(kInfoRows, type, &InfoRow::type);
    return found == std::end(kInfoRows) ? nullptr : found;
}

/// Draws nothing, unlike asking for a reward.
bool canGiveReward(const MysteryBoxDataCfg& box) {
    int total = 0;
    // A negative weight counts as 0, or it could cancel a good one: 5 and -5 give 5 here, not 0. A
    // box without weights gives 0 and so no reward.
    for (const auto& [type, weight] : box.getRewardWeights()) total += std::max(weight, 0);
    return total > 0;
}

}  // namespace

/// One pass over the document, in the order in which the keys are written.
class EditerLevelCfg::Writer {
public:
    // The dictionary is created apart from the Writer and only referred to, because it is returned
    // after the Writer is gone.
    explicit Writer(EditerLevelCfg& level) : level_(level), file_(*VTDictionary::create()) {}

    VTDictionary* write() {
        writeSettings();
        writeGoalsAndStars();
        writeColors();
        writeGenerators();
        if (!level_.scrollSteps_.empty()) file_.setValueForKey(level_.getScrollIndexInfo(), kLevelCfgKey_ScrollIndex);
        // The steps below subtract the origin from the cells that they write: with an origin of
        // row 2, column 1, the cell at row 4, column 3 is written as row 2, column 2. Moved
        // further down, this would leave the sections before it unshifted.
        findOrigin();
        if (const AnimalPathDataCfg* path = level_.animalPathDataCfg_) {
            file_.setObjectForKey(writePointArray(path->getTilePoints(), origin_), kLevelCfgKey_AnimalPath);
        }
        writeWalls();
        file_.setObjectForKey(VTArray::createWithValues(rows([this](TilePoint cell) { return tileText(cell); })),
                              kLevelCfgKey_TileData);
        writePortals();
        // A board without rows has no element section at all, while its tile section is still
        // written, as an empty array.
        if (height() >= 1) writeElementRows();
        writePopsicles();
        writeBlankets();
        writeTarps();
        writeLouvers();
        writeConveyors();
        writeMovableTiles();
        writeElementInfo();
        setPoints(level_.paintDefaultTargetPoints_, kLevelCfgKey_PaintDefaultPoints);
        // Has to follow writeElementInfo, which fills the tallies that are compared here.
        reportInfoErrors();
        writeDiceColors();
        setPoints(level_.popperDefaultTargetPoints_, kLevelCfgKey_PopperDefaultPoints);
        setPoints(pointsOf(level_.ufoUnreachablePoints_), kLevelCfgKey_UfoUnreachablePoints);
        writeCoffers();
        return &file_;
    }

private:
    int height() const { return level_.getTileMapHeight(); }
    int width() const { return level_.getTileMapWidth(); }

    std::string point(TilePoint cell) const { return (cell - origin_).toString(); }

    void setPoints(const TilePoints& cells, std::string_view key) {
        if (!cells.empty()) file_.setObjectForKey(writePointArray(cells, origin_), key);
    }
    // A section with nothing in it leaves its key out of the file. Goals, tile rows and element
    // rows do not pass through here, so their keys are written even when the section is empty.
    void setIfAny(VTDictionary* section, std::string_view key) {
        if (!section->empty()) file_.setObjectForKey(section, key);
    }
    void setIfAny(VTArray* section, std::string_view key) {
        if (!section->empty()) file_.setObjectForKey(section, key);
    }

    /// In the board as it is written, which begins at the origin.
    bool isWritten(TilePoint cell) const {
        // The written board keeps its full size but begins at the origin, so its range is shifted:
        // with 9 rows and an origin in row 2, it takes in rows 2 to 10 of the document.
        const TilePoint written = cell - origin_;
        return written.getRow() >= 0 && written.getRow() < height() && written.getCol() >= 0 &&
               written.getCol() < width();
    }

    // The level number and the moves are written for any level. The others get a key only when
    // they differ from the usual: normal difficulty, a seed of 0 and no guide leave none.
    void writeSettings() {
        file_.setValueForKey(level_.levelID_, kLevelCfgKey_LevelID);
        file_.setValueForKey(level_.movesLimit_, kLevelCfgKey_Moves);
        if (level_.levelDifficulty_ != LevelDifficulty::Normal)
            file_.setValueForKey(level_.levelDifficulty_, kLevelCfgKey_Difficult);
        if (level_.randomSeed_ > 0)
            file_.setValueForKey(static_cast<std::int64_t>(level_.randomSeed_), kLevelCfgKey_RandomSeed);
        if (level_.guide_) file_.setValueForKey(true, kLevelCfgKey_Guide);
    }

    void writeGoalsAndStars() {
        // Comes before the loop so that the file holds the counts of the board as it is now, not
        // those of the last edit of a goal.
        level_.updateLevelGoals();
        VTDictionary* goals = VTDictionary::create();
        for (const auto& [type, goal] : level_.goalCfgs_) {
            if (type != GoalType::None) goals->setValueForKey(goal->getCount(), std::to_string(toInt(type)));
        }
        file_.setObjectForKey(goals, kLevelCfgKey_Goals);
        std::vector<int> scores;
        // Without a star table the targets rise by kDefaultStarStep: 10000 for one star, 20000 for
        // two, and so on up to kMaxLevelStars.
        for (int stars = 1; stars <= kMaxLevelStars; ++stars) {
            scores.push_back(level_.levelStarCfg_ ? level_.levelStarCfg_->getTargetScore(stars)
                                                  : stars * kDefaultStarStep);
        }
        file_.setValueForKey(joinValues(scores, ','), kLevelCfgKey_Stars);
    }

    void writeColors() {
        // The document's own list is sorted, so that the same set of colours gives the same text
        // in whatever order it was picked. The text is kept because writeDiceColors needs it too.
        std::ranges::sort(level_.itemColors_);
        itemColors_ = joinValues(level_.itemColors_, ',');
        if (itemColors_ != kDefaultColors) file_.setValueForKey(itemColors_, kLevelCfgKey_ItemColors);
    }

    // Writes only the generators that an entrance on the board names, and generator 0. With 0, 1
    // and 2 stored and entrances that name only 2, the file gets 0 and 2; number 1 is then gone
    // once the level is loaded from that file.
    void writeGenerators() {
        if (level_.tileGeneratorCfgs_.empty()) return;
        std::set<int> used;
        for (int row = 0; row < height(); ++row) {
            for (int col = 0; col < width(); ++col) {
                const TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
                if (tile && tile->getTileType() == TileType::Entrance) used.insert(tile->getGeneratorID());
            }
        }
        // Generator 0 also colours the start board.
        VTArray* generators = VTArray::create();
        for (const auto& [id, generator] : level_.tileGeneratorCfgs_) {
            if (id == 0 || used.contains(id)) generators->add(generator->getCfgInfo());
        }
        setIfAny(generators, kLevelCfgKey_TileGenerator);
    }

    /// The first row and the first column that hold a tile to play on.
    void findOrigin() {
        // Row and column are lowered on their own and may come from different tiles: playable
        // tiles at row 2, column 5 and at row 4, column 1 give the origin row 2, column 1.
        int top = height();
        int left = width();
        for (int row = 0; row < height(); ++row) {
            for (int col = 0; col < width(); ++col) {
                const TileDataCfg* tile = level_.getTileDataCfgAt(row, col);
                if (!tile || !tile->isPlayable()) continue;
                top = std::min(top, row);
                left = std::min(left, col);
            }
        }
        // On a board without a playable tile, top and left still hold the height and the width, so
        // the origin lies just past the last cell.
        origin_ = {height() < 1 ? 0 : top, width() < 1 ? 0 : left};
    }

    // The top wall's type and strength, then the left wall's; a lone top wall has "00" for the left.
    void writeWalls() {
        // Left walls go in first so that a top wall on the same cell can put its digits before
        // them. A top wall of type 2 and strength 1 over a left wall of type 1 and strength 2
        // gives "2112"; alone they give "2100" and "12".
        std::map<std::string, std::string> digits;
        for (const auto& [key, wall] : level_.walls_.left) digits[point(wallCell(*wall))] = wallDigits(*wall);
        for (const auto& [key, wall] : level_.walls_.top) {
            const std::string cell = point(wallCell(*wall));
            // Searched with find, because digits[cell] would add an empty text and hide that the
            // cell has no left wall.
            const auto left = digits.find(cell);
            digits[cell] = wallDigits(*wall) + (left == digits.end() ? "00" : left->second);
        }
        VTDictionary* walls = VTDictionary::create();
        for (const auto& [cell, text] : digits) walls->setValueForKey(text, cell);
        setIfAny(walls, kLevelCfgKey_TileWall);
    }

    static TilePoint wallCell(const TileWallCfg& wall) { return {wall.getRow(), wall.getCol()}; }
    static std::string wallDigits(const TileWallCfg& wall) {
        return std::to_string(toInt(wall.getWallType())) + std::to_string(wall.getWallValue());
    }

    // A cell without a stored tile gives an empty text instead of being skipped, so the cells
    // after it keep their column.
    std::string tileText(TilePoint cell) const {
        const TileDataCfg* tile = level_.tileDataCfgs_.find(cell.getTilePointKey());
        return tile ? tile->createCfgString() : "";
    }

    std::string elementText(TilePoint cell) const {
        const TileDataCfg* tile = level_.tileDataCfgs_.find(cell.getTilePointKey());
        const ElementDataCfg* element = level_.elementDataCfgs_.find(cell.getTilePointKey());
        // Only the cell that the element names as its own gets the text, so one that is stored
        // under several cells is written once. An element on a missing or unplayable tile is
        // dropped.
        if (!tile || !tile->isPlayable() || !element || element->getTilePoint() != cell) return "";
        return element->getDataCfg();
    }

    /// The rows of the written board, one text each, the cells joined by commas.
    std::vector<std::string> rows(auto cellText) const {
        std::vector<std::string> texts;
        for (int row = 0; row < height(); ++row) {
            std::vector<std::string> cells;
            // Counts from the origin over the full width, so a row has the same number of cells
            // whatever it holds: three cells with only the middle one filled give ",a,".
            for (int col = 0; col < width(); ++col) cells.push_back(cellText(origin_ + TilePoint{row, col}));
            texts.push_back(joinTexts(cells, ','));
        }
        return texts;
    }

    void writePortals() {
        VTArray* portals = VTArray::create();
        for (const PortalData* portal : level_.portals_) {
            // The entrance stands before the bar and the exit after it; the order is all that
            // tells them apart in the text.
            portals->addValue(point(portal->getEnterPoint()) + '|' + point(portal->getExitPoint()));
        }
        setIfAny(portals, kLevelCfgKey_PortalCfg);
    }

    void writeElementRows() {
        std::vector<std::string> texts = rows([this](TilePoint cell) { return elementText(cell); });
        // A row without elements reads the same when it is empty.
        for (std::string& text : texts) {
            if (text.find_first_not_of(',') == std::string::npos) text.clear();
        }
        // The emptied texts stay in the array, or the rows below them would move up.
        file_.setObjectForKey(VTArray::createWithValues(texts), kLevelCfgKey_ElementData);
    }

    void writePopsicles() {
        VTDictionary* popsicles = VTDictionary::create();
        for (const PopsicleData* popsicle : level_.popsicleDatas_.records()) {
            // A popsicle above or to the left of the origin would be keyed at a negative cell, so
            // it is left out just like one that fails the check.
            if (!isWritten(popsicle->getTilePoint()) || !level_.checkPopsicleDataValid(popsicle, true)) continue;
            popsicles->setValueForKey(
                joinValues<int>({toInt(popsicle->getPopsicleType()), toInt(popsicle->getDirectionType())}, '_'),
                point(popsicle->getTilePoint()));
        }
        setIfAny(popsicles, kLevelCfgKey_PopsicleData);
    }

    void writeBlankets() {
        VTDictionary* blankets = VTDictionary::create();
        for (const BlanketDataCfg* blanket : level_.blanketDataCfgs_.records()) {
            // A blanket without a target or a type is left out. In the text the columns come
            // before the rows: 3 targets, type 2, 4 columns and 2 rows give "3_2_4_2".
            if (!isWritten(blanket->getTilePoint()) || blanket->getTargetCount() < 1 ||
                blanket->getBlanketType() == BlanketType::None)
                continue;
            blankets->setValueForKey(joinValues<int>({blanket->getTargetCount(), toInt(blanket->getBlanketType()),
                                                      blanket->getColCount(), blanket->getRowCount()},
                                                     '_'),
                                     point(blanket->getTilePoint()));
        }
        setIfAny(blankets, kLevelCfgKey_BlanketData);
    }

    /// Each tarp once. One keyed at a cell before the written board is keyed at one of its tiles instead, or the
    /// reader would never find it.
    void writeTarps() {
        VTDictionary* tarps = VTDictionary::create();
        for (const TarpDataCfg* tarp : level_.tarpDataCfgs_.records()) {
            if (tarp->getTilePoints().empty() || tarp->getTarpRopes().empty()) continue;
            std::vector<std::string> tiles;
            for (const auto& [key, cell] : tarp->getTilePoints()) {
                std::string text = point(cell);
                if (const auto ropes = tarp->getTarpRopes().find(key); ropes != tarp->getTarpRopes().end()) {
                    // The ropes follow the cell that they are tied to, each as direction and
                    // value: direction 1 with value 3 and direction 4 with value 1 add ",13,41" to
                    // the cell's text.
                    for (const TarpRopeDataCfg* rope : ropes->second)
                        text += ',' + std::to_string(toInt(rope->getDirection())) + std::to_string(rope->getValue());
                }
                tiles.push_back(text);
            }
            // Sorted as text, so the order in the file does not hang on the order in which the
            // tarp holds its cells.
            std::ranges::sort(tiles);
            tarps->setValueForKey(joinTexts(tiles, '|'), point(tarpKeyPoint(*tarp)));
        }
        setIfAny(tarps, kLevelCfgKey_TarpData);
    }

    // The tarp's own cell serves when it is on the written board, else the first of its tiles that
    // is playable and written, else simply its first tile. That last step needs a tarp with at
    // least one tile, which writeTarps makes sure of before it calls.
    TilePoint tarpKeyPoint(const TarpDataCfg& tarp) const {
        if (isWritten(tarp.getTilePoint())) return tarp.getTilePoint();
        for (const auto& [key, cell] : tarp.getTilePoints()) {
            const TileDataCfg* tile = level_.tileDataCfgs_.find(key);
            if (tile && tile->isPlayable() && isWritten(cell)) return cell;
        }
        return tarp.getTilePoints().begin()->second;
    }

    void writeLouvers() {
        VTDictionary* louvers = VTDictionary::create();
        for (const LouversDataCfg* slats : level_.louversDataCfgs_.records()) {
            if (!isWritten(slats->getTilePoint())) continue;
            // Type, size and direction, in this order: type 1, size 3 and direction 2 give
            // "1_3_2".
            louvers->setValueForKey(
                joinValues<int>(
                    {toInt(slats->getLouversType()), slats->getLouversSize(), toInt(slats->getDirectionType())}, '_'),
                point(slats->getTilePoint()));
        }
        setIfAny(louvers, kLevelCfgKey_LouversData);
    }

    void writeConveyors() {
        VTArray* belts = VTArray::create();
        for (const ConveyorDataCfg* belt : level_.conveyorDataCfgs_) {
            // A single point makes no path, so a belt that is still being laid is left out of the
            // file until it has two.
            if (belt->getTilePoints().size() >= 2) belts->add(writePointArray(belt->getTilePoints(), origin_));
        }
        setIfAny(belts, kLevelCfgKey_ConveyorData);
    }

    void writeMovableTiles() {
        VTArray* tiles = VTArray::create();
        for (const MovableTileCfg* tile : level_.movableTileCfgs_.records()) {
            // Without a speed of at least 1 and two points there is no movement to describe, so
            // the entry is dropped whole.
            if (tile->getMoveSpeed() < 1 || tile->getTilePoints().size() < 2) continue;
            VTDictionary* entry = VTDictionary::create();
            entry->setValueForKey(tile->getMoveSpeed(), "Speed");
            entry->setObjectForKey(writePointArray(tile->getTilePoints(), origin_), "Points");
            tiles->add(entry);
        }
        setIfAny(tiles, kLevelCfgKey_MovableTile);
    }

    void writeElementInfo() {
        VTDictionary* info = VTDictionary::create();
        for (int row = 0; row < height(); ++row) {
            for (int col = 0; col < width(); ++col) {
                const TilePoint cell = origin_ + TilePoint{row, col};
                const ElementDataCfg* element = level_.elementDataCfgs_.find(cell.getTilePointKey());
                // Besides keeping the info to one entry, this stops infoOf from tallying a fish
                // box again at its other cells. Elements whose own cell is outside the written
                // board are not tallied.
                if (!element || element->getTilePoint() != cell) continue;
                if (VTDictionary* entry = infoOf(*element)) info->setObjectForKey(entry, point(cell));
            }
        }
        setIfAny(info, kLevelCfgKey_ElementInfo);
    }

    /// Null for an element that has none, which also tallies the fish boxes and the broken gift boxes.
    VTDictionary* infoOf(const ElementDataCfg& element) {
        // The tallies stand before the search for a row, because neither kind of fish box has one
        // and the function would return without counting them.
        if (element.getElementType() == ElementType::BigFishBox) fishRoom_ += element.getCapacity();
        if (element.getElementType() == ElementType::SmallFishBox) ++smallFishBoxes_;
        const InfoRow* row = infoRowOf(element.getElementType());
        // An element whose class does not fit its kind is passed over here, which is what makes
        // the cast to MysteryBoxDataCfg below hold.
        if (!row || !row->isOfKind(element)) return nullptr;

        VTDictionary* entry = VTDictionary::create();
        switch (row->form) {
            case InfoForm::Links:
                // Null instead of an empty dictionary keeps an unlinked element out of the info
                // section.
                if (element.getLinkedTilePoints().empty()) return nullptr;
                entry->setValueForKey(writePointText(element.getLinkedTilePoints(), origin_), row->key);
                return entry;
            case InfoForm::GiftBox:
                // A box that can give nothing is remembered for the alert and gets no entry; the
                // other boxes go on to the common line below, as Data kinds do.
                if (!canGiveReward(static_cast<const MysteryBoxDataCfg&>(element))) {
                    brokenGiftBox_ = true;
                    return nullptr;
                }
                break;
            case InfoForm::Data: break;
        }
        // The origin goes along so that the kind can shift the cells in its own dictionary as
        // well.
        entry->setObjectForKey(element.getDataCfg(origin_.getRow(), origin_.getCol()), row->key);
        return entry;
    }

    // Only warns: the dictionary is completed all the same. The small fish boxes must match the
    // summed capacity of the big ones, so two big ones with a capacity of 3 call for 6, and both 5
    // and 7 raise the alert.
    void reportInfoErrors() const {
        if (brokenGiftBox_) VTSystemAlert::create("礼物盒配置错误", "无效的礼物盒配置，请确认!~!~")->show();
        if (smallFishBoxes_ != fishRoom_) {
            VTSystemAlert::create(
                "鱼缸配置错误", formatText("鱼缸数(%d)和水族箱鱼数(%d)不一致，请确认!~!~", smallFishBoxes_, fishRoom_))
                ->show();
        }
    }

    /// Without "o" the dice take the item colours: so it is left out only when both are the first five.
    void writeDiceColors() {
        // The counts alone would miss a generator that has a weight for dice but a planned count
        // of 0, so the weight is asked as well.
        const bool holdsDice =
            level_.getElementCount(ElementType::Dice) + level_.getGeneratorElementCount(ElementType::Dice) > 0 ||
            level_.canGeneratorElement(ElementType::Dice);
        if (!holdsDice) return;
        std::ranges::sort(level_.diceColors_);
        const std::string dice = joinValues(level_.diceColors_, ',');
        // With item colours 1 to 6 and dice colours 1 to 5, the dice text equals the default but
        // must be written, or the dice would take on colour 6 too.
        if (dice != kDefaultColors || itemColors_ != kDefaultColors) file_.setValueForKey(dice, kLevelCfgKey_DiceColor);
    }

    /// Each coffer once, with its lock where it is, on one of its cells or not.
    void writeCoffers() {
        VTArray* coffers = VTArray::create();
        for (const CofferDataCfg* coffer : level_.cofferDataCfgs_.records()) {
            if (coffer->getTilePoints().empty()) continue;
            std::vector<std::string> tiles;
            for (const auto& [key, cell] : coffer->getTilePoints()) tiles.push_back(point(cell));
            std::ranges::sort(tiles);
            // The lock is shifted like the tiles but not held to the written board, so its row or
            // column can be negative. A lock at row 0, column 1 with a count of 2 begins the text
            // with "0#1#2#", and each tile follows after a bar.
            const TilePoint lock = TilePoint{coffer->getRow(), coffer->getCol()} - origin_;
            std::string text = formatText("%d#%d#%d#", lock.getRow(), lock.getCol(), coffer->getCount());
            for (const std::string& tile : tiles) text += '|' + tile;
            coffers->addValue(text);
        }
        setIfAny(coffers, kLevelCfgKey_CofferData);
    }

    static constexpr int kDefaultStarStep = 10000;

    EditerLevelCfg& level_;
    VTDictionary& file_;
    // Set by findOrigin; point, isWritten and rows give shifted results only after that.
    TilePoint origin_;
    // The sorted item colours as text, left by writeColors for writeDiceColors.
    std::string itemColors_;
    // The summed capacity of the big fish boxes met so far, to be compared with smallFishBoxes_ at
    // the end.
    int fishRoom_ = 0;
    int smallFishBoxes_ = 0;
    bool brokenGiftBox_ = false;
};

// Takes a new Writer for each call, because the tallies are never set back: a second pass of the
// same one would count the fish boxes twice.
VTDictionary* EditerLevelCfg::createLevelCfgDic() {
    return Writer(*this).write();
}

}  // namespace plumvale
