#pragma once

#include <string_view>

#include "level/grid/BasicsData.h"

namespace plumvale {

/// A popsicle hidden under a rectangle of cells. The same record serves the level file and play.
class PopsicleData : public BasicsData {
public:
    /// Null for a type that has no size.
    static PopsicleData* create(int row, int col, PopsicleType type, DirectionType direction);
    /// From the text "type_direction".
    static PopsicleData* createWithCfg(int row, int col, std::string_view text);
    bool init(int row, int col, PopsicleType type, DirectionType direction);
    bool initWithCfg(int row, int col, std::string_view text);

    PopsicleType getPopsicleType() const { return popsicleType_; }
    DirectionType getDirectionType() const { return directionType_; }

private:
    PopsicleType popsicleType_ = PopsicleType::None;
    DirectionType directionType_ = DirectionType::Up;
};

}  // namespace plumvale
