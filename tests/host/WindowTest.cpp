#include <csignal>
#include <thread>

#include "engine/graphics/Surface.h"
#include "engine/input/Listener.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "engine/system/Files.h"
#include "host/window/WindowEvents.h"
#include "support/Program.h"
#include "support/StageTest.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/resolution/VTResolutionManager.h"

namespace plumvale {
namespace {

using namespace engine;

/// A real X server, as the display of this process and of those that it starts.
class WindowTest : public StageTest {
protected:
    void SetUp() override {
        const std::string number = folder_.path("display");
        const ProgramRun run =
            runShell("Xvfb -displayfd 3 -noreset -screen 0 720x1280x24 3>" + number + " >/dev/null 2>&1 & echo $!");
        server_ = std::stoi(run.out);
        ASSERT_TRUE(eventually([&] { return Files::readText(number).value_or("").ends_with('\n'); }));
        setenv("DISPLAY", (":" + std::to_string(std::stoi(*Files::readText(number)))).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    void TearDown() override {
        if (server_ > 0) kill(server_, SIGTERM);
    }

    static bool eventually(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 3000; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TemporaryFolder folder_;

private:
    pid_t server_ = 0;
};

/// Where a click at that point of the window lands in the game.
std::optional<Vec2> touchAfterClickAt(Surface& surface, const std::string& title, Vec2 inWindow, Node& listening) {
    std::optional<Vec2> touched;
    TouchListener* listener = listening.addTouchListener();
    listener->onBegan = [](Touch&) { return true; };
    listener->onEnded = [&touched](Touch& touch) { touched = touch.location(); };
    host::WindowEvents events(surface);
    const std::string click = "xdotool search --name " + title + " mousemove --window %1 " +
                              std::to_string(static_cast<int>(inWindow.x)) + " " +
                              std::to_string(static_cast<int>(inWindow.y)) + " click 1";
    // The first click may only give the window the focus.
    for (int tries = 0; tries < 300 && !touched; ++tries) {
        runShell(click);
        events.pump();
        Stage::step();
        surface.present();
    }
    return touched;
}

TEST_F(WindowTest, AClickIsATouchWhereverTheFrameIsDrawnToTheWindow) {
    struct Case {
        PixelSize window;
        Size frame;
    };
    // A window narrower than a phone of the full look is told that it is one, and shows it scaled down.
    for (const Case& c :
         {Case{{720, 1280}, {720, 1280}}, Case{{360, 640}, {720, 1280}}, Case{{518, 921}, {720, 1280}}}) {
        SCOPED_TRACE(c.window.width);
        const std::string title = "Click" + std::to_string(c.window.width);
        const auto surface = Surface::openWindow(title, c.window);
        ASSERT_TRUE(surface);
        View::setFrameSize(host::deviceFrameFor(surface->pixelSize()));
        EXPECT_NEAR(View::frameSize().width, c.frame.width, 0.5f);
        EXPECT_NEAR(View::frameSize().height, c.frame.height, 2);
        EXPECT_FALSE(VTResolutionManager::sharedInstance()->isPoorDevice());

        const std::optional<Vec2> touched = touchAfterClickAt(
            *surface, title, Vec2(c.window.width / 4.f, c.window.height * 0.25f), *show(make<Node>()));
        ASSERT_TRUE(touched.has_value());
        EXPECT_TRUE(near(*touched, {View::size().width / 4, View::size().height * 3 / 4}, 3)) << *touched;
    }
}

TEST_F(WindowTest, TheGameSavesAndEndsCleanlyWhenItIsToldTo) {
    const std::string data = folder_.path("data");
    const ProgramRun run =
        runShell("./plumvale --data " + data + " & game=$!; for i in $(seq 300); do grep -qsi launch " + data +
                 "/host.log && break; sleep 0.1; done; kill -TERM $game; wait $game && ls -R " + data);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.out.find("userdata.bin"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace plumvale
