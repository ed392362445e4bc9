#pragma once

#include "core/Prelude.h"
#include "level/grid/TilePoint.h"

namespace plumvale {

class EditerLevelCfg;

/// What is being drawn one tap a cell: a soda, a hose, a belt, the way of a moving tile or the animal's path. Each tap
/// is offered to the document's check for that kind, which grows the record when it takes it.
class PendingPath {
public:
    enum class Kind { None, Soda, Hose, Conveyor, MovableTile, AnimalPath };

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::None; }
    /// Starts a new one, dropping whatever was being drawn.
    void start(Kind kind);
    void clear() { start(Kind::None); }
    /// False, with nothing changed, when the document refuses the cell.
    bool offer(const EditerLevelCfg& level, TilePoint cell);

    /// The corners so far.
    TilePoints corners() const;
    /// Every cell so far, corners and the cells between them.
    TilePoints cells() const;
    /// The record, of the class of its kind.
    Object* record() const { return record_; }

private:
    bool offerPathPoint(const EditerLevelCfg& level, TilePoint cell);

    Kind kind_ = Kind::None;
    Retained<Object> record_;
};

}  // namespace plumvale
