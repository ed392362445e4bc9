#pragma once

#include <string>

#include "app/AppIds.h"
#include "core/Prelude.h"

namespace plumvale {

enum class InAppEventType { None = 0 };

/// The store campaign that brought the player here.
class InAppEvent : public Object {
public:
    static constexpr char kEventKeyNewEvent[] = "InAppEventNewEvent";

    static InAppEvent* sharedInstance();
    /// The A/B group in which the Java side has put this installation.
    static UserGroup getUserGroup();

    InAppEventType getEventType() const { return eventType_; }
    void setEventType(InAppEventType type) { eventType_ = type; }
    const std::string& getEventName() const { return eventName_; }
    void setEventName(const std::string& name) { eventName_ = name; }
    void setUserGroup(UserGroup group) { userGroup_ = group; }

private:
    InAppEventType eventType_ = InAppEventType::None;
    std::string eventName_;
    UserGroup userGroup_ = UserGroup::Default;
};

}  // namespace plumvale
