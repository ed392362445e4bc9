#pragma once

#include "host/java/Context.h"

namespace host {

void offerRemoteConfiguration(Context& context);
void offerAnalytics(Context& context);

/// Answers a request for the time from the host's own clock, unless the settings name real servers.
void serveTime(Context& context);

}  // namespace host
