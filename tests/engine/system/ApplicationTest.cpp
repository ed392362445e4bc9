/*
 * Drives the static Application calls with a delegate that records what it hears, then checks how
 * a device locale becomes a language code.
 */
#include "engine/system/Application.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Recorder : ApplicationDelegate {
    explicit Recorder(std::string& events) : events(events) {}
    ~Recorder() override { events += "end"; }

    bool onLaunch() override { return true; }
    void onBackground() override { events += "background "; }
    void onForeground() override { events += "foreground "; }

    // Refers to the test's own string, which must outlive the delegate because the destructor
    // still appends to it.
    std::string& events;
};

TEST(Application, TheDelegateHearsEachChangeOnce) {
    std::string events;
    ASSERT_TRUE(Application::launch(std::make_unique<Recorder>(events)));
    // Adds nothing to the events, since a launched application already counts as being in the
    // foreground.
    Application::enterForeground();
    Application::enterBackground();
    Application::enterBackground();
    Application::enterForeground();
    Application::shutDown();
    EXPECT_EQ(events, "background foreground end");
}

TEST(Application, TheLanguageCodeDropsScriptAndRegion) {
    for (const char* locale : {"zh", "ZH-Hant", "zh_TW.UTF-8"}) {
        Application::setDevice({locale});
        EXPECT_EQ(Application::languageCode(), "zh");
    }
}

}  // namespace
}  // namespace engine
