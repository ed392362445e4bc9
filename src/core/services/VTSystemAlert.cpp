/*
 * Shows a dialog through Java and routes the answer back by number. The alert waits in
 * pendingAlerts under its id until the native function at the end passes that id and a button
 * index to onAnswered, which runs the chosen button's callback.
 */
#include "core/services/VTSystemAlert.h"

#include <jni.h>

#include <map>

#include "engine/system/JavaBridge.h"

namespace vantor2d {
namespace {

int nextAlertId = 0;
std::map<int, Retained<VTSystemAlert>> pendingAlerts;

}  // namespace

void VTSystemAlert::addButton(std::string title, VTSystemAlertButton::Callback callback) {
    addButton(VTSystemAlertButton::create(std::move(title), std::move(callback)));
}

void VTSystemAlert::addButton(VTSystemAlertButton* button) {
    if (button) buttons_.emplace_back(button);
}

void VTSystemAlert::show() {
    std::vector<std::string> titles;
    for (const VTSystemAlertButton* button : buttons_) titles.push_back(button->getTitle());

    // Registered before the call, in case the answer comes inside it.
    const int id = nextAlertId++;
    pendingAlerts[id] = this;
    if (!JavaBridge::tryCall("Vantor2D/Utility/VTSystemAlertHelper", "showAlert", id, title_, message_, titles)) {
        // A failed call gives the id back and releases the alert, so it does not stay in the map.
        nextAlertId = id;
        pendingAlerts.erase(id);
    }
}

VTSystemAlertButton* VTSystemAlert::getButton(int index) const {
    // An index such as -1, or 2 with two buttons, gives null, and onAnswered then calls nothing.
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[index].get() : nullptr;
}

void VTSystemAlert::onAnswered(int alertId, int buttonIndex) {
    // Extracting removes the entry first, so a second answer with this id is ignored, while the
    // node keeps the alert alive during the callback.
    const auto pending = pendingAlerts.extract(alertId);
    if (!pending) return;
    VTSystemAlert* alert = pending.mapped();
    if (VTSystemAlertButton* button = alert->getButton(buttonIndex)) button->callback(alert, button);
}

}  // namespace vantor2d

extern "C" JNIEXPORT void JNICALL Java_Vantor2D_Utility_VTSystemAlertHelper_jniAlertCallback(JNIEnv*, jclass,
                                                                                             jint alertId,
                                                                                             jint buttonIndex) {
    vantor2d::VTSystemAlert::onAnswered(alertId, buttonIndex);
}
