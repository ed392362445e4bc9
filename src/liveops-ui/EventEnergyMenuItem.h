#pragma once

#include "liveops-ui/EnergyMode.h"
#include "ui/menus/MenuItemSpriteExt.h"
#include "ui/pictures/ScopedSheet.h"
#include "ui/screen/Listening.h"

namespace plumvale {

class LabelExt;
class SpriteExt;

/// The energy of an event mode in its screen's top bar: a light for each point, and under them the time to the next
/// while the meter is not full.
class EventEnergyMenuItem : public Listening<MenuItemSpriteExt> {
public:
    static EventEnergyMenuItem* create(const EnergyMode& mode) {
        auto* item = make<EventEnergyMenuItem>(mode);
        return item->init() ? item : nullptr;
    }
    explicit EventEnergyMenuItem(const EnergyMode& mode);
    bool init();

    /// Settles the meter and shows it; ticks every second while it is filling.
    void updateMenuItem();
    int getShownCount() const { return shownCount_; }
    /// In the world: the light of the point just spent, or the last one while the meter is full.
    Vec2 getCostEnergyPosition() const;

private:
    void updateTimeLabel();
    void showTimeLabel();
    void hiddenTimeLabel();
    std::string pointFrame(bool full) const;

    const EnergyMode& mode_;
    ScopedSheet sheet_;
    std::vector<SpriteExt*> energyIcons_;
    SpriteExt* timeBg_ = nullptr;
    LabelExt* timeLabel_ = nullptr;
    int shownCount_ = -1;
};

}  // namespace plumvale
