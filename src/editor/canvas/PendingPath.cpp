/*
 * Collects the cells of one path while it is being drawn, in a config record whose class depends
 * on the kind. A caller starts a kind, offers cells one by one, reads the corners or cells back
 * for display, and takes the record when the path is done. Belts, moving tiles, sodas and hoses
 * are judged by the level's own checks; the animal's path is judged here.
 */
#include "editor/canvas/PendingPath.h"

#include "editor/canvas/PaletteIcons.h"
#include "level-document/EditerLevelCfg.h"
#include "level/config/kinds/PathElementCfgs.h"

namespace plumvale {
namespace {

// A cell without a tile record counts as not playable.
bool isPlayable(const LevelCfg& level, TilePoint cell) {
    const TileDataCfg* tile = level.getTileDataCfgAt(cell.getRow(), cell.getCol());
    return tile && tile->isPlayable();
}

TilePoints plain(const ConveyorDataCfg::Belt& belt) {
    return {belt.begin(), belt.end()};
}

}  // namespace

void PendingPath::start(Kind kind) {
    kind_ = kind;
    switch (kind) {
        case Kind::Conveyor: record_ = EditerConveyorDataCfg::create(); break;
        case Kind::MovableTile: record_ = EditerMovableTileCfg::create(); break;
        case Kind::AnimalPath: record_ = EditerAnimalPathDataCfg::create(); break;
        // Soda and Hose begin without a record, because theirs needs a row and column to be
        // created; offer makes it. For None this drops the old one.
        default: record_ = nullptr; break;
    }
}

bool PendingPath::offer(const EditerLevelCfg& level, TilePoint cell) {
    switch (kind_) {
        case Kind::Soda:
        case Kind::Hose: {
            // The element stands at the first cell that it is offered.
            if (!record_)
                record_ = createKindCfg(cell.getRow(), cell.getCol(),
                                        kind_ == Kind::Soda ? ElementType::Soda : ElementType::Hose);
            if (auto* soda = dynamic_cast<SodaDataCfg*>(record_.get())) return level.checkSodaDataCfgValid(soda, cell);
            if (auto* hose = dynamic_cast<HoseDataCfg*>(record_.get())) return level.checkHoseDataCfgValid(hose, cell);
            return false;
        }
        case Kind::Conveyor:
            // The static casts here rely on start having made exactly this class for the kind, so
            // kind_ and record_ must change together.
            return level.checkConveyorDataCfgValid(static_cast<EditerConveyorDataCfg*>(record_.get()), cell);
        case Kind::MovableTile:
            return level.checkMovableTileCfgValid(static_cast<EditerMovableTileCfg*>(record_.get()), cell);
        case Kind::AnimalPath: return offerPathPoint(level, cell);
        case Kind::None: return false;
    }
    return false;
}

bool PendingPath::offerPathPoint(const EditerLevelCfg& level, TilePoint cell) {
    auto* path = static_cast<AnimalPathDataCfg*>(record_.get());
    if (!isPlayable(level, cell)) return false;
    if (!path->getTilePoints().empty()) {
        const TilePoint last = path->getTilePoints().back();
        // Each new point must share a row or a column with the last one. After (2, 1), the point
        // (2, 4) passes this test and (3, 4) does not.
        if (last.getRow() != cell.getRow() && last.getCol() != cell.getCol()) return false;
        // The stretch between two corners must be playable too, not only its ends.
        for (TilePoint between : expandCorners({last, cell})) {
            if (!isPlayable(level, between)) return false;
        }
    }
    return path->addTilePoint(cell);
}

TilePoints PendingPath::corners() const {
    // The record's class decides, not kind_. With no record every cast gives null and the list is
    // empty.
    if (const auto* path = dynamic_cast<const AnimalPathDataCfg*>(record_.get())) return path->getTilePoints();
    if (const auto* belt = dynamic_cast<const ConveyorDataCfg*>(record_.get())) return belt->getTilePoints();
    if (const auto* tile = dynamic_cast<const MovableTileCfg*>(record_.get())) return tile->getTilePoints();
    if (const auto* element = dynamic_cast<const PathElementCfg*>(record_.get())) return element->getTilePoints();
    return {};
}

TilePoints PendingPath::cells() const {
    if (const auto* path = dynamic_cast<const AnimalPathDataCfg*>(record_.get())) return path->getAllTilePoints();
    // A belt keeps its cells in a type of its own, so they are copied into the common list type.
    if (const auto* belt = dynamic_cast<const ConveyorDataCfg*>(record_.get())) return plain(belt->getAllTilePoints());
    if (const auto* tile = dynamic_cast<const MovableTileCfg*>(record_.get())) return tile->getAllTilePoints();
    if (const auto* element = dynamic_cast<const PathElementCfg*>(record_.get())) return element->getAllTilePoints();
    return {};
}

}  // namespace plumvale
