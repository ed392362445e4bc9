/*
 * Hands the message text to a Java helper and awaits no result.
 */
#include "core/services/VTSystemMessage.h"

#include "engine/system/JavaBridge.h"

namespace vantor2d {

void VTSystemMessage::show() const {
    JavaBridge::call("Vantor2D/Utility/VTSystemMessageHelper", "showMessage", message_.c_str());
}

}  // namespace vantor2d
