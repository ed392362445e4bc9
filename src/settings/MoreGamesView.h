#pragma once

#include "ui-lib/scroll/VTTableLayer.h"

namespace plumvale {

/// The list of the maker's other games, each with a button that opens it or its page in the store.
class MoreGamesView : public VTTableLayer, private VTTableLayerDataSource {
public:
    static MoreGamesView* create() { return build<MoreGamesView>(); }
    bool init();
    ~MoreGamesView() override;

private:
    int tableLayerNumberOfRows(VTTableLayer*) override;
    VTTableLayerCell* tableLayerCellForRow(VTTableLayer*, int row) override;
};

}  // namespace plumvale
