/*
 * Decides whether an edit may be made to the level, and lists the places where its goals and its
 * board disagree. Most checks take a candidate object, go over its cells with a rule of forbidden
 * features, then test that larger things such as belts, linked bowknots and big elements are not
 * cut by its outline. The candidate may already be stored in the level, so overlap tests compare
 * pointers and let an object meet itself. The checks for conveyors, movable tiles, sodas and hoses
 * do more than answer: when a tap is accepted they also append it to the path they were given, so
 * each tap must be passed once.
 */
#include <optional>

#include "core/values/VTArray.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/PathElementCfgs.h"

namespace plumvale {
namespace {

/// What may stand in the way of an edit on one cell.
enum Feature : unsigned {
    kHole = 1 << 0,  ///< No tile to play on.
    kMovableTile = 1 << 1,
    kLargeElement = 1 << 2,  ///< An element over more than one cell.
    kBowknot = 1 << 3,
    kLouvers = 1 << 4,
    kBlanket = 1 << 5,
    kTarp = 1 << 6,
    kCoffer = 1 << 7,
    kAnimalPath = 1 << 8,
    kConveyor = 1 << 9,
};

/// A cell passes when it has none of the features and no element of the kinds.
struct CellRule {
    // Feature bits joined with |; a bit left out means that the feature is not looked up and does
    // not matter to the rule. The kinds list only refers to its elements, so a rule has to be used
    // within the scope that wrote the list.
    unsigned forbidden;
    std::initializer_list<ElementType> kinds = {};
};

/// Whether the cells lie wholly inside the set or wholly outside it.
bool allOrNothing(const TilePoints& cells, auto inside) {
    // An empty set of cells counts as wholly outside and passes. Of four cells, 0 or 4 inside
    // pass, while 1 to 3 mean that the outline would cut the shape.
    const auto in = std::ranges::count_if(cells, inside);
    return in == 0 || in == std::ssize(cells);
}

bool allInside(const TilePoints& cells, auto inside) {
    return std::ranges::all_of(cells, inside);
}

// The returned test holds a reference, so the map has to outlive it.
auto inMap(const TilePointMap& map) {
    return [&map](TilePoint cell) { return map.contains(cell.getTilePointKey()); };
}

// Ranges are half open: an area at row 2 with 3 rows takes rows 2, 3 and 4, but not 5. The test
// refers to the area and must not outlive it.
auto inRectangle(const BasicsData& area) {
    return [&area](TilePoint cell) {
        return cell.getRow() >= area.getRow() && cell.getRow() < area.getRow() + area.getRowCount() &&
               cell.getCol() >= area.getCol() && cell.getCol() < area.getCol() + area.getColCount();
    };
}

bool isLarge(const ElementDataCfg* element) {
    return element && element->getTileAreaVector().size() > 1;
}

/// A feature's cells with some added or taken away.
TilePointMap changedArea(const TilePointMap& cells, const TilePoints& changes, bool add, bool& emptied) {
    // Works on a copy, so the stored feature stays as it is while its future shape is judged.
    TilePointMap area = cells;
    emptied = false;
    for (TilePoint cell : changes) {
        if (add) {
            area[cell.getTilePointKey()] = cell;
        } else {
            // Erasing a cell that is not in the area changes nothing, just as adding one twice
            // leaves a single entry, so the changes may overlap the current cells freely.
            area.erase(cell.getTilePointKey());
        }
        // Only removal can set this, since an added cell leaves the area non-empty. With no
        // changes at all it stays false, even for an area that was empty from the start.
        emptied |= area.empty();
    }
    return area;
}

// The messages of the goal check.
constexpr char kNoGoal[] = "未配置任何关卡目标";
constexpr char kBlanketRepeatsGoal[] = "野餐布收集目标和关卡目标重复";
constexpr char kPathGoalWithoutPath[] = "配置了寻路目标，但是没有寻路路线";
constexpr char kPathWithoutPathGoal[] = "未配置了寻路玩法,但是配置了寻路路线";
constexpr char kFootprintsWithoutPathGoal[] = "未配置了寻路玩法,但是配置了脚印元素";
constexpr char kPopsicleGoalWithoutGlass[] = "配置了找冰棍目标，但是有格子没有配置玻璃";
constexpr char kPopsicleGoalWithoutPopsicle[] = "配置了找冰棍目标，但是冰棍数量为0";
constexpr char kGlassWithoutPopsicleGoal[] = "未配置了找冰棍目标，但是配置了玻璃";
constexpr char kPopsicleWithoutPopsicleGoal[] = "未配置了找冰棍目标，但是配置了冰棍";
constexpr char kCarpetGoalWithoutCarpet[] = "配置了铺金片目标，但是未找到初始金片";
constexpr char kCarpetGoalAlreadyMet[] = "配置了铺金片目标，但是金片已全铺满";
constexpr char kCarpetWithoutCarpetGoal[] = "未配置了铺金片目标，但是配置了初始金片";

/// A blanket that collects what a goal counts as well.
constexpr std::pair<GoalType, BlanketType> kBlanketGoals[] = {
    {GoalType::Red, BlanketType::Red},         {GoalType::Blue, BlanketType::Blue},
    {GoalType::Yellow, BlanketType::Yellow},   {GoalType::Green, BlanketType::Green},
    {GoalType::Purple, BlanketType::Purple},   {GoalType::Orange, BlanketType::Orange},
    {GoalType::Coconut, BlanketType::Coconut}, {GoalType::Jar, BlanketType::Jar},
};

/// Elements that a popsicle may not lie under.
constexpr std::initializer_list<ElementType> kFixedKinds = {ElementType::ItemSpawner, ElementType::BubbleSpawner,
                                                            ElementType::Animal,      ElementType::Chest,
                                                            ElementType::Vacuum,      ElementType::MagicOrb};

// The limits apply to the shorter and the longer side, whichever way the blanket is turned: 2 by 9
// and 9 by 5 are allowed, 1 by 4 and 6 by 6 are not.
constexpr int kMinBlanketSide = 2;
constexpr int kMaxBlanketShortSide = 5;
constexpr int kMaxBlanketLongSide = 9;
/// Where a belt or a soda may run: over tiles that nothing else holds.
constexpr CellRule kClearPathCell{kHole | kMovableTile | kLargeElement | kBowknot | kLouvers | kBlanket | kTarp |
                                  kAnimalPath | kConveyor | kCoffer};
/// A belt needs three corners before the first closes it into a loop.
constexpr std::size_t kCornersBeforeLoop = 3;

}  // namespace

/// The cell tests, the all-or-nothing tests and the path extender that every check is made of.
class EditerLevelCfg::Checks {
public:
    explicit Checks(const EditerLevelCfg& level) : level_(level) {}

    // A cell with no tile is treated like one whose tile is not playable, so callers need no
    // bounds test of their own. After this returns true, getTileDataCfgAt for the same cell is
    // known to be non-null.
    bool isBoardCell(TilePoint cell) const {
        const TileDataCfg* tile = level_.getTileDataCfgAt(cell.getRow(), cell.getCol());
        return tile && tile->isPlayable();
    }

    /// Counts towards the board cells of a tarp or a coffer.
    bool isEditableBoardCell(TilePoint cell) const {
        const EditerTileDataCfg* tile = level_.getEditerTileDataCfg(cell.getRow(), cell.getCol());
        return tile && tile->isPlayable();
    }

    // Each feature is looked up only when its bit is set. The forbidden kinds are compared with
    // the element found on the cell, and an empty cell cannot fail on them.
    bool passes(TilePoint cell, const CellRule& rule) const {
        const int row = cell.getRow();
        const int col = cell.getCol();
        const ElementDataCfg* element = level_.getElementDataCfg(row, col);
        const auto has = [&rule](Feature feature) { return (rule.forbidden & feature) != 0; };
        return !(has(kHole) && !isBoardCell(cell)) && !(has(kMovableTile) && level_.getMovableTileCfgAt(row, col)) &&
               !(has(kLargeElement) && isLarge(element)) &&
               !(has(kBowknot) && element && element->getElementType() == ElementType::Bowknot) &&
               !(has(kLouvers) && level_.getLouversDataCfg(row, col)) &&
               !(has(kBlanket) && level_.getBlanketDataCfg(row, col)) &&
               !(has(kTarp) && level_.getTarpDataCfg(row, col)) &&
               !(has(kCoffer) && level_.getCofferDataCfg(row, col)) &&
               !(has(kAnimalPath) && level_.isOnAnimalPath(cell)) && !(has(kConveyor) && level_.isOnConveyor(cell)) &&
               !(element && std::ranges::count(rule.kinds, element->getElementType()) > 0);
    }

    bool allPass(const TilePoints& cells, const CellRule& rule) const {
        return std::ranges::all_of(cells, [this, &rule](TilePoint cell) { return passes(cell, rule); });
    }

    /// A shape on a cell that a tarp or a coffer covers must cover all of it or none of it.
    bool fitsTarpAndCoffer(TilePoint cell, const TilePoints& shape) const {
        const TarpDataCfg* tarp = level_.getTarpDataCfg(cell.getRow(), cell.getCol());
        const CofferDataCfg* coffer = level_.getCofferDataCfg(cell.getRow(), cell.getCol());
        return (!tarp || allOrNothing(shape, inMap(tarp->getTilePoints()))) &&
               (!coffer || allOrNothing(shape, inMap(coffer->getTilePoints())));
    }

    /// Where a portal meets the board: a tile with a gravity, whose neighbour across the portal is outside the area.
    bool portalEndClear(TilePoint end, TileDirection across, const TilePointMap& area) const {
        // The comparison relies on the order of the enumeration: values outside Down to Right give
        // no usable direction and have to be turned away before the neighbour is computed.
        const GravityType gravity = level_.getTileGravityType(end.getRow(), end.getCol());
        if (gravity < GravityType::Down || gravity > GravityType::Right) return false;
        return !area.contains(end.neighbor(gravity, across).getTilePointKey());
    }
    // Pieces go into a portal along their gravity and come out of it against theirs.
    bool entranceClear(const PortalData& portal, const TilePointMap& area) const {
        return portalEndClear(portal.getEnterPoint(), TileDirection::Down, area);
    }
    bool exitClear(const PortalData& portal, const TilePointMap& area) const {
        return portalEndClear(portal.getExitPoint(), TileDirection::Up, area);
    }

    /// The cells that a tap adds to a path: from the one after its last corner to the tapped one, each passing the
    /// rule and none on the path yet. A tap back on the first corner closes a belt and adds no cell twice.
    template <class Path>
    std::optional<TilePoints> nextCells(const Path& path, TilePoint tapped, auto allowed, bool mayClose) const {
        // Corners are the tapped points, while getAllTilePoints also holds the cells between them.
        // The next stretch starts from the last corner, and the overlap test uses the full list,
        // so a path cannot cross itself between corners.
        const TilePoints& corners = path.getTilePoints();
        if (corners.empty()) {
            // The first tap has no stretch to walk; the tapped cell itself is the whole addition.
            if (!allowed(tapped)) return std::nullopt;
            return TilePoints{tapped};
        }
        const bool closes = mayClose && tapped == corners.front();
        if (closes && corners.size() < kCornersBeforeLoop) return std::nullopt;
        const TileDirection direction = straightDirection(corners.back(), tapped);
        // The walk below ends only on reaching the tapped cell, so a tap that is not in a straight
        // line from the last corner must be refused here or the loop would run on.
        if (direction == TileDirection::None) return std::nullopt;
        TilePoints cells;
        for (TilePoint cell = corners.back(); cell != tapped;) {
            cell = cell.neighbor(direction);
            // The first corner is on the path already and would fail the next test, so the walk
            // stops just before it. With corners (0,0), (0,2), (2,2), (2,0), a tap on (0,0) adds
            // only (1,0). If the last corner is right beside the first, the result is an empty
            // list, which still counts as accepted and differs from nullopt.
            if (closes && cell == tapped) break;
            if (containsPoint(path.getAllTilePoints(), cell) || !allowed(cell)) return std::nullopt;
            cells.push_back(cell);
        }
        return cells;
    }

    template <class Path>
    bool extend(Path& path, TilePoint tapped, auto allowed, bool mayClose = false) const {
        const std::optional<TilePoints> cells = nextCells(path, tapped, allowed, mayClose);
        // The path changes only after the entire stretch has passed, so a refused tap leaves it
        // untouched.
        if (cells) path.addTilePoint(tapped, *cells);
        return cells.has_value();
    }

private:
    // Borrowed, not owned: a Checks object is built inside a single check and reads the level as
    // it stands during that call.
    const EditerLevelCfg& level_;
};

// Collects every conflict rather than stopping at the first, so several messages can come back
// together; an empty array means that none was found.
VTArray* EditerLevelCfg::checkLevelGoalsValid() const {
    VTArray* messages = VTArray::create();
    const auto say = [messages](const char* message) { messages->addValue(std::string(message)); };
    const auto hasGoal = [this](GoalType type) { return getLevelGoalCfg(type) != nullptr; };
    if (goalCfgs_.empty()) say(kNoGoal);

    const std::vector<BlanketDataCfg*> blankets = blanketDataCfgs_.records();
    // Asked once over all pairs, so the message appears a single time however many blankets repeat
    // a goal.
    const bool blanketRepeats = std::ranges::any_of(kBlanketGoals, [&](const auto& pair) {
        return hasGoal(pair.first) && std::ranges::any_of(blankets, [&pair](const BlanketDataCfg* blanket) {
                   return blanket->getBlanketType() == pair.second;
               });
    });
    if (blanketRepeats) say(kBlanketRepeatsGoal);

    // GoalType::Chest is what the messages call the path-finding goal, and ElementType::Paw is
    // what they call footprints. A path and its goal have to appear together, and footprints need
    // the goal as well.
    if (hasGoal(GoalType::Chest)) {
        if (!animalPathDataCfg_) say(kPathGoalWithoutPath);
    } else {
        if (animalPathDataCfg_) say(kPathWithoutPathGoal);
        if (getElementCount(ElementType::Paw) > 0) say(kFootprintsWithoutPathGoal);
    }

    // What the messages call glass is stored as the Ice cover.
    const int glass = getCoverTileCount(CoverType::Ice);
    const int popsicles = getPopsicleCount();
    if (hasGoal(GoalType::Popsicle)) {
        // Glass has to lie on all tiles, not just over the popsicles: 39 covered tiles out of 40
        // still give the message.
        if (glass != getTileCount()) say(kPopsicleGoalWithoutGlass);
        if (popsicles < 1) say(kPopsicleGoalWithoutPopsicle);
    } else {
        if (glass > 0) say(kGlassWithoutPopsicleGoal);
        if (popsicles > 0) say(kPopsicleWithoutPopsicleGoal);
    }

    const int carpet = getCoverTileCount(CoverType::Carpet);
    const int jars = getElementCount(ElementType::HoneyJar);
    if (hasGoal(GoalType::Carpet)) {
        // A honey jar counts as a source of carpet, so a level with no carpet tile but one jar
        // gets no message here, and without the goal that same jar is enough to trigger the
        // message below.
        if (carpet == 0 && jars == 0) say(kCarpetGoalWithoutCarpet);
        if (carpet == getTileCount()) say(kCarpetGoalAlreadyMet);
    } else if (carpet >= 1 || jars >= 1) {
        say(kCarpetWithoutCarpetGoal);
    }
    return messages;
}

bool EditerLevelCfg::checkPopsicleDataValid(const PopsicleData* popsicle, bool needGlass) const {
    if (!popsicle) return false;
    const Checks checks(*this);
    const TilePoints area = popsicle->getTileAreaVector();
    int glass = 0;
    // The popsicle must fit on every cell, and no other popsicle may lie there. Finding the same
    // popsicle is fine, which lets one already placed be checked again.
    for (TilePoint cell : area) {
        const PopsicleData* other = getPopsicleDataAt(cell.getRow(), cell.getCol());
        if (!checks.passes(cell, {kHole | kMovableTile | kAnimalPath | kConveyor, kFixedKinds}) ||
            !checks.fitsTarpAndCoffer(cell, area) || (other && other != popsicle))
            return false;
        // The tile is non-null here because the rule above includes kHole, which rejects cells
        // without one. Dropping that bit would require a null test.
        const TileDataCfg* tile = getTileDataCfgAt(cell.getRow(), cell.getCol());
        if (tile->getTileCoverType() == CoverType::Ice && tile->getTileCoverValue() > 0) ++glass;
    }
    // One glazed cell under the popsicle is enough when glass is asked for.
    return !needGlass || glass > 0;
}

bool EditerLevelCfg::checkLouversDataValid(const LouversDataCfg* louvers) const {
    if (!louvers) return false;
    const Checks checks(*this);
    const CellRule rule{kHole | kMovableTile | kTarp | kBlanket | kLargeElement | kConveyor | kCoffer,
                        {ElementType::Animal, ElementType::Chest, ElementType::Bowknot}};
    return std::ranges::all_of(louvers->getTileAreaVector(), [&](TilePoint cell) {
        const LouversDataCfg* other = getLouversDataCfg(cell.getRow(), cell.getCol());
        return checks.passes(cell, rule) && (!other || other == louvers);
    });
}

bool EditerLevelCfg::checkBlanketDataValid(const BlanketDataCfg* blanket) const {
    if (!blanket) return false;
    const int shortSide = std::min(blanket->getRowCount(), blanket->getColCount());
    const int longSide = std::max(blanket->getRowCount(), blanket->getColCount());
    if (shortSide < kMinBlanketSide || shortSide > kMaxBlanketShortSide || longSide > kMaxBlanketLongSide) return false;

    const Checks checks(*this);
    const auto inside = inRectangle(*blanket);
    // Holes are not forbidden, so a blanket may span gaps in the board; the side tests at the end
    // set the limit on that.
    for (TilePoint cell : blanket->getTileAreaVector()) {
        const BlanketDataCfg* other = getBlanketDataCfg(cell.getRow(), cell.getCol());
        const ElementDataCfg* element = getElementDataCfg(cell.getRow(), cell.getCol());
        if (!checks.passes(cell, {kLouvers | kTarp | kCoffer | kAnimalPath}) || (other && other != blanket))
            return false;
        if (isLarge(element) && !allInside(element->getTileAreaVector(), inside)) return false;
        if (element && element->getElementType() == ElementType::Bowknot) {
            // Linked bowknots belong together, so the whole group has to be under the blanket,
            // including members on cells that this loop does not visit.
            std::vector<const ElementDataCfg*> group;
            getAllLinkdedBowknots(cell.getRow(), cell.getCol(), group);
            if (!std::ranges::all_of(group,
                                     [&inside](const ElementDataCfg* knot) { return inside(knot->getTilePoint()); }))
                return false;
        }
    }
    for (const ConveyorDataCfg* belt : conveyorDataCfgs_) {
        const TilePoints cells(belt->getAllTilePoints().begin(), belt->getAllTilePoints().end());
        if (!allOrNothing(cells, inside)) return false;
    }
    // Each side of it holds a tile, so that it never hangs off the board.
    const int top = blanket->getRow();
    const int left = blanket->getCol();
    // Last row and column are inclusive: a blanket at row 2 with 3 rows has its bottom at 4.
    const int bottom = top + blanket->getRowCount() - 1;
    const int right = left + blanket->getColCount() - 1;
    const auto lineHoldsTile = [&checks](TilePoints line) {
        return std::ranges::any_of(line, [&checks](TilePoint cell) { return checks.isBoardCell(cell); });
    };
    return lineHoldsTile(rectanglePoints({top, left}, 1, blanket->getColCount())) &&
           lineHoldsTile(rectanglePoints({bottom, left}, 1, blanket->getColCount())) &&
           lineHoldsTile(rectanglePoints({top, left}, blanket->getRowCount(), 1)) &&
           lineHoldsTile(rectanglePoints({top, right}, blanket->getRowCount(), 1));
}

// Gathers the group by a depth-first walk over the eight surrounding cells. A link recorded on
// either knot is enough to join both. The group is result and visited list in one, so callers
// start with an empty vector, and it stays empty when the cell holds no bowknot.
void EditerLevelCfg::getAllLinkdedBowknots(int row, int col, std::vector<const ElementDataCfg*>& group) const {
    const ElementDataCfg* knot = getElementDataCfg(row, col);
    if (!knot || knot->getElementType() != ElementType::Bowknot || std::ranges::count(group, knot) > 0) return;
    // Must come before the recursion: two linked knots would otherwise visit each other without
    // end.
    group.push_back(knot);
    for (int dRow = -1; dRow <= 1; ++dRow) {
        for (int dCol = -1; dCol <= 1; ++dCol) {
            const ElementDataCfg* next = getElementDataCfg(row + dRow, col + dCol);
            if (!next || next == knot || next->getElementType() != ElementType::Bowknot) continue;
            if (knot->containLinkedTilePoint(next->getRow(), next->getCol()) ||
                next->containLinkedTilePoint(knot->getRow(), knot->getCol()))
                getAllLinkdedBowknots(row + dRow, col + dCol, group);
        }
    }
}

// Judges the tarp as it would be after the change, not just the changed cells, because taking a
// cell away can cut an element or a belt that was wholly covered before.
bool EditerLevelCfg::checkTarpDataValid(const TarpDataCfg* tarp, const TilePoints& cells, bool add) const {
    if (!tarp) return false;
    bool emptied = false;
    const TilePointMap area = changedArea(tarp->getTilePoints(), cells, add, emptied);
    // Removing the last cell removes the tarp, so there is nothing left to test. Without this exit
    // the demand for a board cell would refuse it.
    if (emptied) return true;

    const Checks checks(*this);
    int boardCells = 0;
    for (const auto& [key, cell] : area) {
        if (checks.isEditableBoardCell(cell)) ++boardCells;
        // Only portal ends that lie under the tarp matter here; the coffer check tests all portals
        // instead.
        for (const PortalData* portal : portals_) {
            if (portal->getExitPoint() == cell && !checks.exitClear(*portal, area)) return false;
            if (portal->getEnterPoint() == cell && !checks.entranceClear(*portal, area)) return false;
        }
        if (!checks.passes(cell, {kLouvers | kBlanket | kCoffer | kAnimalPath}) ||
            !checkContainElement(cell.getRow(), cell.getCol(), area))
            return false;
    }
    // Holes may be covered, but at least one covered cell has to be playable.
    return checkContainConveyor(area) && checkContainMovableTile(area) && boardCells > 0;
}

bool EditerLevelCfg::checkCofferDataValid(const CofferDataCfg* coffer, const TilePoints& cells, bool add) const {
    if (!coffer) return false;
    bool emptied = false;
    const TilePointMap area = changedArea(coffer->getTilePoints(), cells, add, emptied);
    if (emptied) return true;

    const Checks checks(*this);
    int boardCells = 0;
    for (const auto& [key, cell] : area) {
        if (checks.isEditableBoardCell(cell)) ++boardCells;
        if (!checks.passes(cell, {kLouvers | kBlanket | kTarp | kAnimalPath}) ||
            !checkContainElement(cell.getRow(), cell.getCol(), area))
            return false;
    }
    return checkContainPortal(area) && checkContainConveyor(area) && checkContainMovableTile(area) && boardCells > 0;
}

// Validates an element that covers several cells. A large element of the given kind may already
// lie there, while one of another kind blocks the placement; single-cell elements other than
// bowknots do not.
bool EditerLevelCfg::checkPluralTileDataValid(const ElementDataCfg* element, ElementType kind) const {
    if (!element) return false;
    const Checks checks(*this);
    const TilePoints area = element->getTileAreaVector();
    for (TilePoint cell : area) {
        const TileDataCfg* tile = getTileDataCfgAt(cell.getRow(), cell.getCol());
        const ElementDataCfg* there = getElementDataCfg(cell.getRow(), cell.getCol());
        const BlanketDataCfg* blanket = getBlanketDataCfg(cell.getRow(), cell.getCol());
        // The hole test has to stay first, since the cover test after it dereferences the tile.
        if (!checks.passes(cell, {kHole | kMovableTile | kBowknot | kLouvers | kAnimalPath | kConveyor}) ||
            tile->getTopTileCoverType() == CoverType::Cloud || (isLarge(there) && there->getElementType() != kind) ||
            (blanket && !allInside(area, inRectangle(*blanket))) || !checks.fitsTarpAndCoffer(cell, area))
            return false;
    }
    return true;
}

// A drink spawner is the one large element of its kind that may not replace another.
bool EditerLevelCfg::checkDrinkSpawnDataCfgValid(const ElementDataCfg* spawner) const {
    if (!spawner) return false;
    const TilePoints area = spawner->getTileAreaVector();
    const bool onLargeElement = std::ranges::any_of(
        area, [this](TilePoint cell) { return isLarge(getElementDataCfg(cell.getRow(), cell.getCol())); });
    return !onLargeElement && checkPluralTileDataValid(spawner, spawner->getElementType());
}

// Tests the complete path instead of extending it by a tap. Holes are not in the rule, so the path
// may lead over them, and a path without cells passes.
bool EditerLevelCfg::checkAnimalPathDataCfgValid(const AnimalPathDataCfg* path) const {
    return path && Checks(*this).allPass(path->getAllTilePoints(),
                                         {kBlanket | kTarp | kMovableTile | kConveyor | kCoffer, {ElementType::Soda}});
}

bool EditerLevelCfg::checkConveyorDataCfgValid(EditerConveyorDataCfg* conveyor, TilePoint tapped) const {
    if (!conveyor) return false;
    const Checks checks(*this);
    // The only extension that may close into a loop.
    return checks.extend(
        *conveyor, tapped, [&](TilePoint cell) { return checks.passes(cell, kClearPathCell); }, true);
}

bool EditerLevelCfg::checkMovableTileCfgValid(EditerMovableTileCfg* tile, TilePoint tapped) const {
    if (!tile) return false;
    const Checks checks(*this);
    const bool started = !tile->getTilePoints().empty();
    const TilePoint start{tile->getRow(), tile->getCol()};
    // It carries what lies on it, so its way stays under the same tarp, blanket and coffer.
    const auto same = [start](TilePoint cell, auto find) {
        // A tile that starts under a cover may move over cells under that same cover or under
        // none, but not under a different one. A tile that starts uncovered must stay uncovered.
        const auto* own = find(start);
        const auto* there = find(cell);
        return own ? !there || there == own : !there;
    };
    const auto allowed = [&](TilePoint cell) {
        // The way may use cells that are not playable or that hold a movable tile; an ordinary
        // playable tile blocks it.
        if (checks.isBoardCell(cell) && !getMovableTileCfgAt(cell.getRow(), cell.getCol())) return false;
        // The first tap has no way to compare yet, so covers are compared only from the second tap
        // on.
        if (!started) return true;
        return same(cell, [this](TilePoint at) { return getTarpDataCfg(at.getRow(), at.getCol()); }) &&
               same(cell, [this](TilePoint at) { return getBlanketDataCfg(at.getRow(), at.getCol()); }) &&
               same(cell, [this](TilePoint at) { return getCofferDataCfg(at.getRow(), at.getCol()); });
    };
    return checks.extend(*tile, tapped, allowed);
}

bool EditerLevelCfg::checkSodaDataCfgValid(SodaDataCfg* soda, TilePoint tapped) const {
    if (!soda) return false;
    const Checks checks(*this);
    return checks.extend(*soda, tapped, [&](TilePoint cell) { return checks.passes(cell, kClearPathCell); });
}

bool EditerLevelCfg::checkHoseDataCfgValid(HoseDataCfg* hose, TilePoint tapped) const {
    if (!hose) return false;
    const Checks checks(*this);
    const CellRule rule{kHole | kMovableTile | kLargeElement | kLouvers | kConveyor,
                        {ElementType::Bowknot, ElementType::Animal, ElementType::Chest}};
    // Uses nextCells instead of extend, because the hose may be changed only after old and new
    // cells have been tested together. If three cells lie under a blanket and the tap adds one
    // outside it, the hose is refused and keeps its three cells.
    const std::optional<TilePoints> cells = checks.nextCells(
        *hose, tapped, [&](TilePoint cell) { return checks.passes(cell, rule); }, false);
    if (!cells) return false;
    // The whole hose lies under a blanket, or under none of it, and so with tarps and coffers.
    TilePoints whole = hose->getAllTilePoints();
    whole.insert(whole.end(), cells->begin(), cells->end());
    for (TilePoint cell : whole) {
        const BlanketDataCfg* blanket = getBlanketDataCfg(cell.getRow(), cell.getCol());
        if ((blanket && !allInside(whole, inRectangle(*blanket))) || !checks.fitsTarpAndCoffer(cell, whole))
            return false;
    }
    hose->addTilePoint(tapped, *cells);
    return true;
}

// Passes when the area does not cut the element on this cell. An empty cell and a single-cell
// element other than a bowknot have nothing to cut; a bowknot brings in its whole linked group.
bool EditerLevelCfg::checkContainElement(int row, int col, const TilePointMap& area) const {
    const ElementDataCfg* element = getElementDataCfg(row, col);
    if (!element) return true;
    if (isLarge(element) && !allInside(element->getTileAreaVector(), inMap(area))) return false;
    if (element->getElementType() != ElementType::Bowknot) return true;
    std::vector<const ElementDataCfg*> group;
    getAllLinkdedBowknots(row, col, group);
    return std::ranges::all_of(group,
                               [&area](const ElementDataCfg* knot) { return area.contains(knot->getTilePointKey()); });
}

// Tests both ends of every portal, also those outside the area: an end beside the outline fails
// when the cell across from it is inside. One end without a usable gravity refuses the area as
// well.
bool EditerLevelCfg::checkContainPortal(const TilePointMap& area) const {
    const Checks checks(*this);
    return std::ranges::all_of(portals_, [&](const PortalData* portal) {
        return checks.entranceClear(*portal, area) && checks.exitClear(*portal, area);
    });
}

bool EditerLevelCfg::checkContainConveyor(const TilePointMap& area) const {
    return std::ranges::all_of(conveyorDataCfgs_, [&area](const ConveyorDataCfg* belt) {
        const TilePoints cells(belt->getAllTilePoints().begin(), belt->getAllTilePoints().end());
        return allOrNothing(cells, inMap(area));
    });
}

bool EditerLevelCfg::checkContainMovableTile(const TilePointMap& area) const {
    return std::ranges::all_of(movableTileCfgs_.records(), [&area](const MovableTileCfg* tile) {
        // A tile standing inside may travel out of the area, but one standing outside may not have
        // any cell of its way inside. This matches the cover test made while the way is drawn.
        return area.contains(tile->getTilePointKey()) || std::ranges::none_of(tile->getAllTilePoints(), inMap(area));
    });
}

// Compares the cells with each coffer in turn, so a shape of four cells with two in one coffer and
// two in another fails, although all four are covered.
bool EditerLevelCfg::checkContainCoffer(const TilePoints& cells) const {
    return std::ranges::all_of(cofferDataCfgs_.records(), [&cells](const CofferDataCfg* coffer) {
        return allOrNothing(cells, inMap(coffer->getTilePoints()));
    });
}

bool EditerLevelCfg::checkContainTarp(const TilePoints& cells) const {
    return std::ranges::all_of(tarpDataCfgs_.records(), [&cells](const TarpDataCfg* tarp) {
        return allOrNothing(cells, inMap(tarp->getTilePoints()));
    });
}

bool EditerLevelCfg::checkContainBlanket(const TilePoints& cells) const {
    return std::ranges::all_of(blanketDataCfgs_.records(), [&cells](const BlanketDataCfg* blanket) {
        return allOrNothing(cells, inRectangle(*blanket));
    });
}

}  // namespace plumvale
