#pragma once

#include "settings/profile/ProfileItems.h"
#include "ui-lib/scroll/VTTableLayer.h"

namespace plumvale {

/// All avatars or all frames, four to a row, with a tick on the chosen one.
class ProfileTable : public VTTableLayer, private VTTableLayerDataSource {
public:
    /// Gets the id of a tapped item; it is for the owner to `select` it.
    std::function<void(int)> tapCallback;

    static ProfileTable* create(const ProfileItems& items, ProfileData* profile, int selectedID) {
        return build<ProfileTable>(items, profile, selectedID);
    }
    bool init(const ProfileItems& items, ProfileData* profile, int selectedID);

    void select(int id);
    void scrollToSelected();

private:
    int tableLayerNumberOfRows(VTTableLayer*) override;
    VTTableLayerCell* tableLayerCellForRow(VTTableLayer*, int row) override;

    const ProfileItems* items_ = nullptr;
    Retained<ProfileData> profile_;
    std::vector<int> ids_;
    int selectedID_ = 0;
};

}  // namespace plumvale
