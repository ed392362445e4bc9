/*
 * Fills a scrolling table with rows of four pictures, described by a ProfileItems record of member
 * pointers, so the same code serves both kinds of item. init takes the id list once, and row
 * counts and cells are then worked out from that list. A tap only reports its id through
 * tapCallback. The tick moves when select is called: it updates the items now in the tree, while
 * rows built later read selectedID_.
 */
#include "settings/profile/ProfileTable.h"

#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr int kColumns = 4;
constexpr float kPitch = 330;
constexpr const char* kCellIdentifier = "ProfileTableLayerCell";

/// An avatar or a frame in the table.
class ProfileMenuItem : public MenuItemSpriteExt {
public:
    ProfileMenuItem(const ProfileItems& items, ProfileData& profile, int id)
        : items_(items), profile_(profile), id_(id) {
        initWithImage(makeGroup(280, 280), nullptr);
        if (*items.backdrop) place(items.backdrop, this);
        const bool locked = (profile.*items.locked)(id);
        place(items.file(id, locked), this)->setScale(items.pictureScale);
        if (locked) place("EditProfileAlert/lock.png", this, {40, 40});
        check_ = place("EditProfileAlert/check.png", this, {240, 55});
        if ((profile.*items.isNew)(id)) showDotReminder();
    }

    // Also runs when a row is built, so an item that is already selected loses its dot there too.
    // The isNew test keeps markSeen from being called again for an item already seen.
    void followSelection(int selectedID) {
        check_->setVisible(id_ == selectedID);
        if (id_ != selectedID || !(profile_.*items_.isNew)(id_)) return;
        hiddenReminder();
        (profile_.*items_.markSeen)(id_);
    }

private:
    Vec2 getReminderPosition() const override { return units(items_.reminderPosition, items_.reminderPosition); }

    const ProfileItems& items_;
    ProfileData& profile_;
    int id_;
    Node* check_ = nullptr;
};

}  // namespace

bool ProfileTable::init(const ProfileItems& items, ProfileData* profile, int selectedID) {
    // Only the address is kept, and cells are built on demand, so items must outlive the table.
    items_ = &items;
    profile_ = profile;
    ids_ = items.allIds(*profile);
    selectedID_ = selectedID;
    setRowHeight(units(kPitch));
    return VTTableLayer::init(unitSize(kColumns * kPitch, 700), this);
}

void ProfileTable::select(int id) {
    selectedID_ = id;
    forEachInTree(*this, [id](Node& node) {
        if (auto* item = dynamic_cast<ProfileMenuItem*>(&node)) item->followSelection(id);
    });
}

void ProfileTable::scrollToSelected() {
    const auto selected = std::ranges::find(ids_, selectedID_);
    // Index 6 gives 6 / 4 = row 1. An id that is not in the list leaves the scroll position alone.
    if (selected != ids_.end()) scrollRowToTop(static_cast<int>(selected - ids_.begin()) / kColumns, false);
}

int ProfileTable::tableLayerNumberOfRows(VTTableLayer*) {
    // Rounds up, so a part-filled row counts: 9 ids give 12 / 4 = 3 rows, and none give 3 / 4 = 0.
    return (static_cast<int>(ids_.size()) + kColumns - 1) / kColumns;
}

VTTableLayerCell* ProfileTable::tableLayerCellForRow(VTTableLayer*, int row) {
    VTTableLayerCell* cell = dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell) cell = VTTableLayerCell::create(kCellIdentifier);
    cell->setCascadeOpacity(true);
    // A reused cell still holds the menu of the row it showed before, which would otherwise stay
    // under the new one.
    cell->removeAllChildren();
    auto* menu = VTScrollMenu::create();
    cell->addChild(menu);

    // The second test ends a short last row: with 9 ids, row 2 places index 8 and stops at index
    // 9.
    for (int column = 0; column < kColumns && row * kColumns + column < std::ssize(ids_); ++column) {
        const int id = ids_[row * kColumns + column];
        auto* item = place(make<ProfileMenuItem>(*items_, *profile_, id), menu, {(column + 0.5) * kPitch, kPitch / 2});
        item->setCallback([this, id] { tapCallback(id); });
        item->followSelection(selectedID_);
    }
    return cell;
}

}  // namespace plumvale
