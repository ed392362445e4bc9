#include "core/time/VTDateBoot.h"

#include "engine/system/Clock.h"
#include "engine/system/JavaBridge.h"

namespace vantor2d {

// Without the Java method the usual answer of 0 would make server time stand still.
VTDateBoot::VTDateBoot()
    : seconds_(
          JavaBridge::tryQuery<double>("Vantor2D/Date/VTDateBoot", "getSystemRealUpTime").value_or(Clock::upTime())) {}

}  // namespace vantor2d
