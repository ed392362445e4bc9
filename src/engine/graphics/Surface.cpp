/*
 * Owns the SDL window and its OpenGL ES 2 context, and draws the stage or single nodes through the
 * renderer that lives with them. open builds the parts in order, and the constructor then
 * publishes the surface in currentSurface, which the static functions read. Screenshots and
 * pictures open a hidden surface when there is none, draw into a RenderTarget and read its pixels
 * back.
 */
#include "engine/graphics/Surface.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// Set by the constructor and cleared by the destructor, without ownership. Textures also consult
// it through current() to learn whether there is still a context in which to delete their handles.
Surface* currentSurface = nullptr;

/// Keeps SDL's video running for as long as it exists.
class VideoSystem {
public:
    VideoSystem() : isRunning_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    // SDL counts the starts of a subsystem, so the short-lived objects in displaySize and
    // showMessage do not stop the video of an open window. Only a start that succeeded may be paid
    // back.
    ~VideoSystem() {
        if (isRunning_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Without a display, SDL falls back on a driver that shows nothing.
    bool isOnADisplay() const {
        // Without running video SDL has no driver name, and a string_view must not be built from
        // null.
        if (!isRunning_) return false;
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver != kOffscreenDriver && driver != "dummy";
    }
    /// A driver that shows nothing counts only when it was asked for.
    bool isUsable() const { return isOnADisplay() || (isRunning_ && SDL_GetHint(SDL_HINT_VIDEODRIVER)); }

private:
    bool isRunning_;
};

// Has to run before the window is created, because SDL picks the window's pixel format from these
// attributes.
void requestGles2() {
    // Exactly 2.0: X refuses SDL's default minor version.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

/// In the order in which they depend on one another.
struct Surface::Parts {
    // Members are destroyed from the last to the first: the renderer goes while its context still
    // exists, then the context, the window and SDL's video. Moving one changes that order.
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    // Constructed along with the other parts, which is before open has made a window or a context.
    Renderer renderer{Renderer::Output::Pixels};
    bool isOnScreen = false;
};

std::unique_ptr<Surface> Surface::openWindow(const std::string& title, PixelSize size) {
    return open(title, size, true);
}

std::optional<PixelSize> Surface::displaySize() {
    const VideoSystem video;
    SDL_Rect bounds;
    if (!video.isUsable() || SDL_GetDisplayUsableBounds(0, &bounds) != 0) return std::nullopt;
    return PixelSize{bounds.w, bounds.h};
}

bool Surface::showMessage(const std::string& title, const std::string& text) {
    // Through the display's own driver: one that shows nothing would have the box wait for a click that never comes.
    const VideoSystem video;
    return video.isOnADisplay() &&
           SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

Surface* Surface::current() {
    return currentSurface;
}

std::optional<Image> Surface::screenshot() {
    if (!currentSurface) openHidden();
    // openHidden returns nothing; success shows only in currentSurface. After a failure it stays
    // null, so the next call tries again.
    if (!currentSurface) return std::nullopt;

    const ReleasePool pool;
    const Size frame = View::frameSize();
    RenderTarget target(View::size(), {static_cast<int>(frame.width), static_cast<int>(frame.height)});
    currentSurface->parts_->renderer.drawStage(target.framebuffer());
    return target.readPixels();
}

std::optional<Image> Surface::picture(Node& node, const Rect& area) {
    if (!currentSurface) openHidden();
    if (!currentSurface) return std::nullopt;

    const ReleasePool pool;
    RenderTarget* target = RenderTarget::create(area.size);
    Renderer& renderer = currentSurface->parts_->renderer;
    // Moves the area's lower left corner to the picture's origin: with an area that starts at (30,
    // 20), the parent's point (35, 20) is drawn at (5, 0).
    const Transform fromArea{{1, 0}, {0, 1}, -area.origin};
    target->capture(renderer, [&] { node.visit(renderer, fromArea); });
    return target->readPixels();
}

std::optional<Image> Surface::picture(Node& node, Size size, const Rect& drawnPart) {
    if (!currentSurface) openHidden();
    if (!currentSurface) return std::nullopt;

    const ReleasePool pool;
    RenderTarget* target = RenderTarget::create(size);
    Renderer& renderer = currentSurface->parts_->renderer;
    target->capture(renderer, [&] {
        // Lives inside the callback, so the scissor covers just the visit to the node.
        const ScopedScissor only(renderer, drawnPart);
        node.visit(renderer, {});
    });
    return target->readPixels();
}

Renderer::Statistics Surface::lastFrameStatistics() {
    return currentSurface ? currentSurface->parts_->renderer.statistics() : Renderer::Statistics{};
}

void Surface::openHidden() {
    // Must precede open, whose VideoSystem reads the hint when it starts. The override outranks a
    // driver set in the environment, and a hint that is set is also what lets isUsable accept a
    // driver without a display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so it must not turn SIGTERM into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Never closed, and not touched once the process is exiting: by then the graphics driver is taking itself apart.
    [[gnu::used, maybe_unused]] static Surface* hidden;
    hidden = open("", {1, 1}, false).release();
    // A texture destroyed after this has run finds no current surface and leaves its handle alone.
    std::atexit([] { currentSurface = nullptr; });
}

std::unique_ptr<Surface> Surface::open(const std::string& title, PixelSize size, bool onScreen) {
    auto parts = std::make_unique<Parts>();
    if (!parts->video.isUsable()) {
        Log::error("Cannot open a window: there is no display");
        return nullptr;
    }

    requestGles2();
    // With high DPI allowed, the window can have more pixels than its size says, which is why
    // pixelSize asks for the drawable's size.
    const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    parts->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                         size.height, SDL_WINDOW_OPENGL | flags));
    if (parts->window) parts->context.reset(SDL_GL_CreateContext(parts->window.get()));
    // Covers a failed window too, since the context is then never tried. Returning here destroys
    // whatever parts were made.
    if (!parts->context) {
        Log::error(std::string("Cannot start OpenGL ES 2: ") + SDL_GetError());
        return nullptr;
    }

    if (onScreen) SDL_GL_SetSwapInterval(1);
    parts->isOnScreen = onScreen;
    return std::unique_ptr<Surface>(new Surface(std::move(parts)));
}

Surface::Surface(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    currentSurface = this;
}

Surface::~Surface() {
    // Runs before parts_ is destroyed, so a texture that dies with the renderer or later no longer
    // calls OpenGL; deleting the context frees what is left.
    currentSurface = nullptr;
}

bool Surface::isOnScreen() const {
    return parts_->isOnScreen;
}

PixelSize Surface::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(parts_->window.get(), &size.width, &size.height);
    return size;
}

void Surface::present() {
    const float frameWidth = View::frameSize().width;
    // Framebuffer 0 is the window itself. A frame 800 wide in a window of 1600 pixels is drawn at
    // scale 2; a view without a width yet falls back on 1 instead of dividing by zero.
    parts_->renderer.drawStage(0, frameWidth > 0 ? pixelSize().width / frameWidth : 1);
    SDL_GL_SwapWindow(parts_->window.get());
}

}  // namespace engine
