#include "engine/system/Application.h"

#include <cctype>
#include <utility>

namespace engine {
namespace {

struct State {
    Application::Device device;
    std::unique_ptr<ApplicationDelegate> delegate;
    bool inBackground = false;
};

State& state() {
    // Never destroyed: the delegate goes in `shutDown`, while what it uses still exists, or not at all.
    static auto* instance = new State;
    return *instance;
}

}  // namespace

void Application::setDevice(Device device) {
    state().device = std::move(device);
}

bool Application::launch(std::unique_ptr<ApplicationDelegate> delegate) {
    state().delegate = std::move(delegate);
    state().inBackground = false;
    return state().delegate->onLaunch();
}

void Application::enterBackground() {
    if (!std::exchange(state().inBackground, true) && state().delegate) state().delegate->onBackground();
}

void Application::enterForeground() {
    if (std::exchange(state().inBackground, false) && state().delegate) state().delegate->onForeground();
}

bool Application::isInBackground() {
    return state().inBackground;
}

void Application::shutDown() {
    state().delegate.reset();
}

std::string Application::locale() {
    return state().device.locale;
}

std::string Application::languageCode() {
    std::string code;
    for (unsigned char letter : state().device.locale) {
        if (!std::isalpha(letter)) break;
        code += static_cast<char>(std::tolower(letter));
    }
    return code;
}

bool Application::openUrl(const std::string& url) {
    return state().device.openUrl && state().device.openUrl(url);
}

}  // namespace engine
