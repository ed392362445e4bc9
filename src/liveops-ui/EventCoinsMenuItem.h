#pragma once

#include "ui/counters/CoinStoreMenuItem.h"

namespace plumvale {

/// The coin counter in the top bar of an event mode's screen, drawn in the mode's art. A tap opens the coin store.
class EventCoinsMenuItem : public CoinStoreMenuItem {
public:
    /// `frames` is the folder of the mode's frames in a sheet that its screen holds.
    static EventCoinsMenuItem* create(std::string frames) { return build<EventCoinsMenuItem>(std::move(frames)); }
    bool init(std::string frames);

protected:
    Vec2 getVideoReminderPosition() const override;
};

}  // namespace plumvale
