/*
 * Provides one shared object, created at first use, and fetches the user group from Java at each
 * call, ignoring `setUserGroup`.
 */
#include "platform/InAppEvent.h"

#include "core/BuildSettings.h"
#include "engine/system/JavaBridge.h"

namespace plumvale {

InAppEvent* InAppEvent::sharedInstance() {
    static auto* const instance = new InAppEvent;
    return instance;
}

UserGroup InAppEvent::getUserGroup() {
    return static_cast<UserGroup>(
        JavaBridge::call<int>(std::string(kActivityPackagePath) + "/InAppEvent", "getUserGroup"));
}

}  // namespace plumvale
