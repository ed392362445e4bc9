#include "liveops/common/NextOpening.h"

#include <algorithm>
#include <optional>

#include "liveops/common/TimeWindow.h"

namespace plumvale {

void NextOpening::set(double next) {
    time = next;
    const std::optional<double> server = serverNow();
    onServer = server && next > 0 ? next + (*server - deviceNow()) : kNoTime;
}

bool NextOpening::isDue(int period) const {
    const double now = deviceNow();
    if (time <= 0 || now > time) return true;
    if (!hasRunAhead(time, now, period)) return false;
    const std::optional<double> server = serverNow();
    if (!server) return isFarAhead(time, now);
    if (!hasComeBackToTheServer(time, now, *server)) return false;
    // The time was written at most a period before it: a server's clock that stands further back than that has not run
    // on from there, and a saved time far ahead is none that it wrote.
    if (onServer > 0 && *server >= onServer - period) return *server > onServer;
    // A period before it the last one came round: a clock set back leaves the server's behind that, and one that ran
    // ahead left it ahead of both clocks.
    return time - period - std::max(*server, now) > period;
}

void NextOpening::codeOnServer(Fields& fields, Fields::Key key) {
    if (fields.isReading()) onServer = kNoTime;
    fields.positive(key, onServer);
}

}  // namespace plumvale
