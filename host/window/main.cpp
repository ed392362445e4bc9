// plumvale: the game in a desktop window.
#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/FileFaults.h"
#include "host/common/Installation.h"
#include "host/common/Options.h"
#include "host/java/JavaSide.h"
#include "host/window/WindowEvents.h"
#include "startup/Launch.h"

using namespace engine;
using namespace host;

namespace {

/// 9:16, and as high as the desktop comfortably allows.
PixelSize fittingSize() {
    constexpr PixelSize kFullSize{720, 1280};
    const int height = std::min(kFullSize.height, Surface::displaySize().value_or(kFullSize).height * 9 / 10);
    return {height * kFullSize.width / kFullSize.height, height};
}

std::string desktopLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return "en";
    return locales->country ? std::string(locales->language) + "-" + locales->country : locales->language;
}

void runLoop(Surface& surface) {
    WindowEvents events(surface);
    for (double last = Clock::steady(); events.pump() && !Stage::hasEnded();) {
        const double now = Clock::steady();
        Stage::advance(now - std::exchange(last, now));
        if (!Application::isInBackground()) surface.present();
        // Where the display does not pace us, drawing faster than the game steps would only burn the battery.
        const double spare = Stage::kStepSeconds - (Clock::steady() - now);
        if (spare > Stage::kStepSeconds / 10) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(Program::Game, {argv + 1, argv + argc});
    if (!options) return kBadUsage;
    if (answerQuestion(Program::Game, *options)) return EXIT_SUCCESS;

    FileFaults::slowDown(std::chrono::milliseconds(options->slowDiskMilliseconds));
    // First made and last destroyed: the data folder's lock outlasts the game, which stops its writers as it goes.
    std::string whyNot;
    const auto installation = Installation::open(
        options->dataFolder.empty() ? Installation::defaultDataFolder() : options->dataFolder, &whyNot);
    if (!installation) {
        // A game started from a launcher has no standard error that anyone reads.
        Surface::showMessage(plumvale::kProductName, whyNot);
        return EXIT_FAILURE;
    }
    const auto surface = Surface::openWindow(plumvale::kProductName, options->size ? *options->size : fittingSize());
    if (!surface) return EXIT_FAILURE;

    View::setFrameSize(deviceFrameFor(surface->pixelSize()));
    TextureCache::setDecodingAhead(true);
    const auto javaSide = JavaSide::start(Attendance::Player, options->hostFile,
                                          options->language.empty() ? desktopLocale() : options->language);
    if (!javaSide) return EXIT_FAILURE;
    Audio::openDevice();
    if (!plumvale::launchGame(options->developer)) return EXIT_FAILURE;

    runLoop(*surface);

    // Going to the background is what saves, and the game's end waits for what is left of the same time.
    Application::enterBackground();
    Stage::clear();
    Application::shutDown();
    return EXIT_SUCCESS;
}
