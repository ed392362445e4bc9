#pragma once

#include "ui/screen/AlertBoard.h"

namespace plumvale {

/// The ways in which a dialog's container comes and goes. The dialog must have a container.
class AlertMotion {
public:
    using Animation = AlertBoard::Animation;

    explicit AlertMotion(const AlertBoard& alert) : alert_(alert), container_(*alert.getLayerContainer()) {}

    /// Puts the container where the entrance starts.
    Action* prepareEntrance(Animation animation) const;
    Action* exit(Animation animation) const;

private:
    Vec2 restingPlace() const { return alert_.center() + alert_.containerOffset(); }
    Vec2 placeOffScreen(Animation side) const;

    const AlertBoard& alert_;
    Node& container_;
};

}  // namespace plumvale
