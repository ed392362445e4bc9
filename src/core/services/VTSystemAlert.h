#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace vantor2d {

class VTSystemAlert;

/// One answer to a `VTSystemAlert`.
class VTSystemAlertButton : public Object {
public:
    using Callback = std::function<void(VTSystemAlert*, VTSystemAlertButton*)>;

    VTSystemAlertButton(std::string title, Callback callback)
        : title_(std::move(title)), callback_(std::move(callback)) {}
    static VTSystemAlertButton* create(std::string title, Callback callback) {
        return make<VTSystemAlertButton>(std::move(title), std::move(callback));
    }

    const std::string& getTitle() const { return title_; }
    void callback(VTSystemAlert* alert, VTSystemAlertButton* button) const {
        if (callback_) callback_(alert, button);
    }

private:
    std::string title_;
    Callback callback_;
};

/// The platform's own dialog, for the editor and the developer screens. Once shown it lives until it is answered.
class VTSystemAlert : public Object {
public:
    VTSystemAlert(std::string title, std::string message) : title_(std::move(title)), message_(std::move(message)) {}
    static VTSystemAlert* create(std::string title, std::string message) {
        return make<VTSystemAlert>(std::move(title), std::move(message));
    }

    void addButton(std::string title, VTSystemAlertButton::Callback callback);
    void addButton(VTSystemAlertButton* button);
    void show();

    const std::string& getTitle() const { return title_; }
    const std::string& getMessage() const { return message_; }
    const std::vector<Retained<VTSystemAlertButton>>& getButtons() const { return buttons_; }
    /// Null when there is no such button.
    VTSystemAlertButton* getButton(int index) const;

    /// The Java side's report of the player's choice. An id that is not waiting for an answer is ignored.
    static void onAnswered(int alertId, int buttonIndex);

private:
    std::string title_;
    std::string message_;
    std::vector<Retained<VTSystemAlertButton>> buttons_;
};

}  // namespace vantor2d
