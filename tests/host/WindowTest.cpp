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

namespace plumvale {
namespace {

using namespace engine;

/// A real X server, as the display of this process and of those that it starts.
class WindowTest : public StageTest {
protected:
    void SetUp() override {
        const std::string number = folder_.path("display");
        const ProgramRun run =
            runShell("Xvfb -displayfd 3 -noreset -screen 0 360x640x24 3>" + number + " >/dev/null 2>&1 & echo $!");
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

TEST_F(WindowTest, AMouseClickIsATouch) {
    const auto surface = Surface::openWindow("Click", {360, 640});
    ASSERT_TRUE(surface);
    View::setFrameSize({360, 640});
    std::optional<Vec2> touched;
    TouchListener* listener = show(make<Node>())->addTouchListener();
    listener->onBegan = [](Touch&) { return true; };
    listener->onEnded = [&touched](Touch& touch) { touched = touch.location(); };

    host::WindowEvents events(*surface);
    // The first click may only give the window the focus.
    ASSERT_TRUE(eventually([&] {
        runShell("xdotool mousemove 90 160 click 1");
        events.pump();
        Stage::step();
        surface->present();
        return touched.has_value();
    }));
    EXPECT_TRUE(near(*touched, {View::size().width / 4, View::size().height * 3 / 4}, 3));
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
