#include "core/events/VTEventListener.h"

#include "core/MakeRetained.h"

namespace vantor2d {

VTEventListener::VTEventListener(std::string_view name, const Object* target, Callback callback)
    : name_(name), callback_(std::move(callback)), target_(target) {}

VTEventListener* VTEventListener::create(std::string_view name, const Object* target, Callback callback) {
    return make<VTEventListener>(name, target, std::move(callback));
}

void VTEventListener::callback(VTEvent* event) const {
    if (callback_ && isListening()) callback_(event);
}

VTEventListenerHandler::VTEventListenerHandler(HandleAction action, std::string_view name, const Object* target,
                                               VTEventListener::Callback callback)
    : action_(action) {
    if (target || !name.empty()) listener_ = makeRetained<VTEventListener>(name, target, std::move(callback));
}

}  // namespace vantor2d
