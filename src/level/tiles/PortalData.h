/*
 * Holds the two ends of a portal as plain cells, each of which can be read whole or by coordinate
 * and changed one coordinate at a time. Nothing here checks that the cells lie on the board or
 * differ from each other.
 */
#pragma once

#include "level/grid/TilePoint.h"

namespace plumvale {

/// A piece that falls into the portal at its enter cell comes out at its exit cell.
class PortalData : public Object {
public:
    explicit PortalData(TilePoint enter = {}, TilePoint exit = {}) : enter_(enter), exit_(exit) {}
    static PortalData* create(TilePoint enter = {}, TilePoint exit = {}) { return make<PortalData>(enter, exit); }
    // Overwrites both ends together; a null source leaves them as they were.
    void copy(const PortalData* other) {
        if (other) *this = *other;
    }

    TilePoint getEnterPoint() const { return enter_; }
    int getEnterRow() const { return enter_.getRow(); }
    int getEnterCol() const { return enter_.getCol(); }
    void setEnterRow(int row) { enter_.setRow(row); }
    void setEnterCol(int col) { enter_.setCol(col); }

    TilePoint getExitPoint() const { return exit_; }
    int getExitRow() const { return exit_.getRow(); }
    int getExitCol() const { return exit_.getCol(); }
    void setExitRow(int row) { exit_.setRow(row); }
    void setExitCol(int col) { exit_.setCol(col); }

private:
    TilePoint enter_;
    TilePoint exit_;
};

}  // namespace plumvale
