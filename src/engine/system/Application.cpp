#include "engine/system/Application.h"

#include <cctype>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

/// Pictures pass through main memory in buffers of megabytes that live for a moment: decoded files, and the textures
/// of a software rasteriser. Each time such a buffer is freed, glibc raises the size from which it asks the system for
/// memory, so later ones come from the heap, where the holes that a change of screen leaves are never given back. A
/// fixed size keeps them out of it, and a long session as small as a short one.
void keepLargeBuffersOutOfTheHeap() {
#ifdef __GLIBC__
    constexpr int kLargeBuffer = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

}  // namespace

void Application::setDevice(Device device) {
    state().device = std::move(device);
}

bool Application::launch(std::unique_ptr<ApplicationDelegate> delegate) {
    keepLargeBuffersOutOfTheHeap();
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

void Application::end() {
    if (state().delegate) state().delegate->onEnd();
    enterBackground();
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
