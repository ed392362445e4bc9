#pragma once

#include "host/java/Context.h"

namespace host {

/// The phone itself: its language, screen, network and notifications, its own dialogs, and the apps beside this one.
void offerDevice(Context& context, const std::string& locale);

}  // namespace host
