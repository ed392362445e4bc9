#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace vantor2d {

/// What a listener receives: the posted name and, if the poster gave one, an object.
class VTEvent : public Object {
public:
    VTEvent(std::string_view name, Object* userData) : name_(name), userData_(userData) {}
    static VTEvent* create(std::string_view name, Object* userData = nullptr) { return make<VTEvent>(name, userData); }

    const std::string& getName() const { return name_; }
    Object* getUserData() const { return userData_; }
    /// The user data if it is of class T, else null.
    template <class T>
    T* getUserData() const {
        return dynamic_cast<T*>(userData_.get());
    }

private:
    std::string name_;
    Retained<Object> userData_;
};

}  // namespace vantor2d
