#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "ui/menus/RadioMenuItem.h"

namespace plumvale {

class MissionCell;
class MissionGroup;

/// The tab of one day of the week, with a badge of the missions that wait to be claimed on it.
class MissionTabNode : public RadioMenuItem {
public:
    /// How far a tab's picture reaches up under the dialog's foot over the top that shows, in units: far enough that
    /// the foot's round corners hide the outer tabs' tops too.
    static constexpr float kTopUnderFoot = 20;

    static MissionTabNode* create(MissionGroup* group, MenuCallback callback) {
        return build<MissionTabNode>(group, std::move(callback));
    }
    bool init(MissionGroup* group, MenuCallback callback);

    void switchMenuItem(bool on) override;
    void updateReminder(int count);

protected:
    Vec2 getReminderPosition() const override;
    float getReminderScale() const override { return 0.85f; }

private:
    Retained<MissionGroup> dayGroup_;
};

/// The missions of one day, one cell under the other.
class MissionPanel : public Node {
public:
    /// The tapped cell, and the day of the panel.
    std::function<void(MissionCell*, int day)> clickCallback;

    static MissionPanel* create(MissionGroup* group) { return build<MissionPanel>(group); }
    bool init(MissionGroup* group);

    void clickCellAction(MissionCell* cell);
    /// The cells pop in one after another.
    void runShowCellsAction();
    const std::vector<Retained<MissionCell>>& getCells() const { return missionCells_; }

protected:
    void onEnter() override;

private:
    /// Sets every cell's title at the size of the smallest, so that the rows read alike.
    void evenTitles();
    float smallestTitle() const;

    Retained<MissionGroup> dayGroup_;
    std::vector<Retained<MissionCell>> missionCells_;
};

}  // namespace plumvale
