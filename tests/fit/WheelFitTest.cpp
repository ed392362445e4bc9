// The lucky wheel as the level map opens it, at each shape and in every language: its explanation keeps off the hub's
// buttons that show through its shade, and its jackpot tip, which opens by itself, leaves every prize of the wheel in
// sight.

#include <gtest/gtest.h>

#include <sstream>

#include "core/events/VTEventCenter.h"
#include "editor/developer/TestRun.h"
#include "engine/base/Log.h"
#include "host/driver/Driver.h"
#include "host/player/FitCheck.h"
#include "host/player/SceneSearch.h"
#include "liveops-ui/wheel/LuckyWheel.h"
#include "liveops-ui/wheel/VideoSpinAlert.h"
#include "support/TemporaryFolder.h"
#include "ui-lib/text/VTLanguageManager.h"
#include "ui/rewards/RewardNode.h"
#include "ui/tips/TipNode.h"

namespace plumvale {
namespace {

struct Shape {
    const char* name;
    PixelSize size;
};
constexpr Shape kShapes[] = {{"Tall", {720, 1280}}, {"Taller", {720, 1560}}, {"Wide", {960, 1280}}};

// Climbs from the node itself, so a node counts as under itself; the climb ends with false once a
// node has no parent.
bool isUnder(const Node& node, const Node& ancestor) {
    for (const Node* up = &node; up; up = up->getParent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

class WheelFit : public testing::TestWithParam<Shape> {};

// Each shape launches one driver on a fresh data folder and switches languages within that one
// running game. A pass therefore has to end as it began, on the main menu with the alert closed,
// or the next language's tap would not find its button.
TEST_P(WheelFit, LeavesTheHubsButtonsAndTheWheelsPrizesInSightInEveryLanguage) {
    engine::TemporaryFolder data;
    const PixelSize size = GetParam().size;
    // The tall shape, for example, is passed as "--size 720x1280".
    const auto options = host::parseOptions(
        host::Program::Driver, {"--size", engine::formatText("%dx%d", size.width, size.height), "--data", data.path()});
    ASSERT_TRUE(options);
    const std::unique_ptr<host::Driver> driver = host::Driver::launch(*options);
    ASSERT_TRUE(driver);
    // Runs driver commands in order. ASSERT_FALSE returns from the lambda, not from the test, so a
    // failed command skips the rest of its own list; this is also why the lambda returns nothing.
    const auto run = [&](std::initializer_list<const char*> commands) {
        std::ostringstream out;
        for (const char* command : commands) {
            const host::Failure failure = driver->run(command, out);
            ASSERT_FALSE(failure) << command << ": " << *failure;
        }
    };
    run({"level 151", "back", "until MainMenuLayer", "home 60"});
    for (const VTLanguageType language : VTLanguageManager::sharedInstance()->getAllSupportLanguage()) {
        SCOPED_TRACE(VTLanguageManager::getLanguageCode(language));
        TestRun::useLanguage(language);
        // Posted after the language is set, so that listeners which refresh their texts read the
        // new one.
        VTEventCenter::post(kCustomEvent_UpdatedLanguage);
        run({"tap VideoSpinMenuItem", "until VideoSpinAlert 10", "wait 2"});

        std::string misfits;
        // Gathers all misfits into one string, so that a failure lists every one for this
        // language.
        for (const player::Misplacement& misfit : player::findMisfits()) misfits += describe(misfit) + "\n";
        EXPECT_EQ(misfits, "");
        const auto* tip = player::find<TipNode>();
        const LuckyWheel* wheel = player::find<VideoSpinAlert>()->getWheel();
        ASSERT_NE(tip, nullptr);
        for (const RewardNode* prize : player::findAll<RewardNode>()) {
            // The search also returns reward nodes outside the wheel, and the tip may cover those.
            if (!isUnder(*prize, *wheel)) continue;
            EXPECT_FALSE(tip->getWorldBox().intersects(prize->getWorldBox())) << player::nameOf(*prize);
        }
        run({"tap VideoSpinAlert/button_close.png", "wait 1"});
    }
}

// GoogleTest appends the shape's name to the test's, as in "/Tall", so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, WheelFit, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plumvale
