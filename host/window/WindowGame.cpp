/*
 * Starts the game in a window, runs it frame by frame and shuts it down. Launching builds the
 * parts one after another, and a failure on the way returns null, whereupon the unfinished object
 * releases what it already holds. Playing loops over window events, a step of the stage and
 * drawing, and then ends the application.
 */
#include "host/window/WindowGame.h"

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
#include "host/window/MessageBox.h"
#include "host/window/WindowEnd.h"
#include "host/window/WindowEvents.h"
#include "host/window/WindowSize.h"
#include "startup/Launch.h"

using namespace engine;

namespace host {
namespace {

std::string desktopLocale() {
    // SDL hands out the list as one block, so a single SDL_free releases it. Only the first, most
    // preferred entry counts: "pt" with country "BR" gives "pt-BR", without one "pt".
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return "en";
    return locales->country ? std::string(locales->language) + "-" + locales->country : locales->language;
}

void runLoop(Surface& surface) {
    WindowEvents events(surface);
    for (double last = Clock::steady(); events.pump() && !Stage::hasEnded();) {
        const double now = Clock::steady();
        // The exchange yields the previous time and stores the new one, so the time spent drawing
        // and sleeping counts towards the next step.
        Stage::advance(now - std::exchange(last, now));
        if (!Application::isInBackground()) surface.present();
        // Where the display does not pace us, drawing faster than the game steps would only burn the battery.
        const double spare = Stage::kStepSeconds - (Clock::steady() - now);
        // Were a step 20 ms, 5 ms of work would sleep for 15, while 19 ms would leave 1, under the
        // tenth of 2, and go straight on.
        if (spare > Stage::kStepSeconds / 10) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
}

}  // namespace

std::unique_ptr<WindowGame> WindowGame::launch(const Options& options) {
    FileFaults::slowDown(std::chrono::milliseconds(options.slowDiskMilliseconds));
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<WindowGame> game(new WindowGame);
    std::string whyNot;
    game->installation_ = Installation::open(
        options.dataFolder.empty() ? Installation::defaultDataFolder() : options.dataFolder, &whyNot);
    if (!game->installation_) {
        showMessageBox(plumvale::kProductName, whyNot);
        return nullptr;
    }
    takeTheWindowsErrors();
    game->surface_ = Surface::openWindow(plumvale::kProductName, windowSizeFor(options.size, Surface::displaySize()));
    if (!game->surface_) return nullptr;
    watchForTheWindowsEnd();

    View::setFrameSize(deviceFrameFor(game->surface_->pixelSize()));
    TextureCache::setDecodingAhead(true);
    game->javaSide_ = JavaSide::start(Attendance::Player, options.hostFile,
                                      options.language.empty() ? desktopLocale() : options.language);
    if (!game->javaSide_) return nullptr;
    Audio::openDevice();
    if (!plumvale::launchGame(options.developer)) return nullptr;
    return game;
}

// Defined here because the header only declares Surface, and deleting one needs the complete type.
WindowGame::~WindowGame() = default;

void WindowGame::play() {
    runLoop(*surface_);
    // The game leaves as its player would, and the background saves; its end waits for what is left of that time.
    Application::end();
    Stage::clear();
    Application::shutDown();
}

}  // namespace host
