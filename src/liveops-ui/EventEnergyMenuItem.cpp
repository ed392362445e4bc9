/*
 * Draws an event mode's energy as three lights with a countdown under them. The mode's change
 * event and init call updateMenuItem, which refreshes the item and, while the meter is filling,
 * schedules a one-second tick of updateTimeLabel. That method settles the meter, shows or hides
 * the clock, ends the tick once the meter is full, and repaints the lights if the count has
 * changed.
 */
#include "liveops-ui/EventEnergyMenuItem.h"

#include "liveops/common/EnergyMeter.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr std::string_view kTick = "energyTick";
constexpr float kIconSpacing = 155, kIconY = 85;
constexpr float kTimeBgY = 15, kTimeY = 65, kTimeWidth = 360;
constexpr LabelStyle kTimeStyle{
    .size = 70, .typeface = Typeface::Latin, .color = {185, 80, 49}, .fitWidth = kTimeWidth};

}  // namespace

EventEnergyMenuItem::EventEnergyMenuItem(const EnergyMode& mode) : mode_(mode), sheet_(mode.buttonSheet) {
    listen(mode.changedEvent, [this] { updateMenuItem(); });
}

bool EventEnergyMenuItem::init() {
    if (!initWithImage(std::string(mode_.buttonFrames) + "energyBg.png", nullptr)) return false;
    setCascadeOpacity(true);
    // Three lights around the middle, at -155, 0 and 155 units, kept from left to right so that
    // index 0 is the first point.
    for (const int side : {-1, 0, 1}) {
        energyIcons_.push_back(place(pointFrame(true), this, {kMid + side * kIconSpacing, kIconY}));
    }
    updateMenuItem();
    return true;
}

void EventEnergyMenuItem::updateMenuItem() {
    // Settles the meter before the check below, so a meter that has just filled up gets no new
    // tick.
    updateTimeLabel();
    EnergyMeter* meter = mode_.meter();
    if (meter && !meter->isEnergyFull()) schedule(kTick, 1, [this] { updateTimeLabel(); });
}

void EventEnergyMenuItem::updateTimeLabel() {
    EnergyMeter* meter = mode_.meter();
    if (!meter) return;
    meter->updateEnergyRefillTime();
    const int count = meter->getEnergyCount();
    if (meter->isEnergyFull()) {
        hiddenTimeLabel();
        unschedule(kTick);
    } else {
        // Must come before the text is set, since the label does not exist until the first call.
        showTimeLabel();
        timeLabel_->setString(CommonUtil::secondsFormatting(meter->getEnergyRefillRemainSeconds(), true));
    }
    // The lights are repainted on a change of count alone, not on every tick; the initial -1
    // differs from a real count, so the first pass paints them.
    if (count == shownCount_) return;
    shownCount_ = count;
    for (int point = 1; point <= static_cast<int>(energyIcons_.size()); ++point) {
        // With a count of 2, points 1 and 2 are lit and point 3 is dark.
        energyIcons_[point - 1]->setSpriteFrame(pointFrame(count >= point));
    }
}

std::string EventEnergyMenuItem::pointFrame(bool full) const {
    return formatText("%s%s%d.png", mode_.buttonFrames, mode_.pointFrames, full ? 1 : 2);
}

Vec2 EventEnergyMenuItem::getCostEnergyPosition() const {
    const EnergyMeter* meter = mode_.meter();
    const int count = meter ? meter->getEnergyCount() : 0;
    // The count is also the index of the light just spent: going from 3 to 2 gives index 2, the
    // third light. A full count of 3 is clamped to that light too, and no meter gives the first.
    const SpriteExt* icon = energyIcons_[std::clamp<int>(count, 0, std::ssize(energyIcons_) - 1)];
    return toWorld(icon->getPosition());
}

void EventEnergyMenuItem::showTimeLabel() {
    if (!timeBg_) {
        timeBg_ = place(std::string(mode_.buttonFrames) + "timeBg.png", this, {kMid, kTimeBgY}, {anchor::kTop, -1});
        timeLabel_ = place(makeText({}, kTimeStyle), timeBg_, {kMid, kTimeY});
    }
    timeBg_->setVisible(true);
}

void EventEnergyMenuItem::hiddenTimeLabel() {
    if (timeBg_) timeBg_->setVisible(false);
}

}  // namespace plumvale
