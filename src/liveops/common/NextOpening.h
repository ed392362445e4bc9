#pragma once

#include "app/DeviceTime.h"
#include "liveops/common/Fields.h"

namespace plumvale {

/// The earliest time at which the next of something that comes round every `period` seconds may open: on the device's
/// clock, which the player sets, and on the server's too where its time was known as the time was written. A device
/// days fast or slow of the server writes the two that far apart.
struct NextOpening {
    double time = kNoTime;
    /// None where the server's time was not known.
    double onServer = kNoTime;

    bool operator==(const NextOpening&) const = default;

    /// At `next` on the device's clock.
    void set(double next);
    void clear() { *this = {}; }
    /// Whether the next may open: the device's clock is past its time. A time further ahead than a period a clock set
    /// back left there, or one that ran ahead and came back to the server's (`hasComeBackToTheServer`): that one's
    /// next is due once the server's clock, which neither moves, is past its own time, where the server's time was
    /// known as it was written, and otherwise at once (`hasComeRound`). Any other waits for the device's clock, as for
    /// a set back, and without the server's time only a time further ahead than any set back reaches is taken for one
    /// that ran ahead (`isFarAhead`).
    bool isDue(int period) const;

    /// Where the server's clock stood, written where it is known: a record saved without it knows none.
    void codeOnServer(Fields& fields, Fields::Key key);
};

}  // namespace plumvale
