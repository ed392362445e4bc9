// The window that a desktop gives each shape of frame, and the frame that it then gives the game.

#include <gtest/gtest.h>

#include "host/window/WindowEvents.h"
#include "host/window/WindowSize.h"

namespace host {
namespace {

using engine::PixelSize;

/// The desktops that players have, without a panel and with the heights that panels commonly take.
constexpr PixelSize kDesktops[] = {{1366, 768},  {1440, 900},  {1920, 1080}, {1920, 1200}, {1536, 864},
                                   {1280, 1024}, {1280, 1400}, {2560, 1440}, {3840, 2160}};
constexpr int kPanels[] = {0, 27, 48};

TEST(WindowSize, OnEveryDesktopTheWindowGivesTheGameTheFrameOfItsShape) {
    for (const PixelSize frame : {PixelSize{720, 1280}, PixelSize{720, 1560}, PixelSize{960, 1280}}) {
        for (const PixelSize desktop : kDesktops) {
            for (const int panel : kPanels) {
                SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height << " on " << desktop.width << "x"
                                                << desktop.height << " with a panel of " << panel);
                const PixelSize room{desktop.width, desktop.height - panel};
                const PixelSize window = windowSizeFor(frame, room);
                EXPECT_LE(window.height, room.height * 9 / 10);
                // Not much smaller than the room allows, either.
                EXPECT_GE(window.height, std::min(frame.height, room.height * 9 / 10) * 95 / 100);
                EXPECT_EQ(window.width * frame.height, window.height * frame.width);
                const engine::Size given = deviceFrameFor(window);
                EXPECT_EQ(given.width * frame.height, given.height * frame.width);
                EXPECT_GE(given.width, 720);
            }
        }
    }
}

TEST(WindowSize, AFrameWhoseSidesShareNoMeasureKeepsItsShapeToARounding) {
    const PixelSize window = windowSizeFor(PixelSize{518, 921}, PixelSize{1366, 768});
    EXPECT_EQ(window.height, 691);
    EXPECT_EQ(window.width, 389);
    EXPECT_EQ(windowSizeFor(PixelSize{518, 921}, PixelSize{2560, 1440}).height, 921);
    EXPECT_EQ(windowSizeFor(std::nullopt, std::nullopt).height, 1280);
}

}  // namespace
}  // namespace host
