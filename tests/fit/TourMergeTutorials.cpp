// The tour of the merge tutorials: each step as it shows, from the map's button to the board and on, as a player who
// has just opened the merge game follows them.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/Log.h"
#include "fit/Tour.h"
#include "host/driver/Driver.h"
#include "host/driver/Monkey.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "host/player/TutorialPlay.h"
#include "merge-ui/guide/MergeGuideLayer.h"
#include "merge/guide/MergeGuideData.h"
#include "ui/Kit.h"
#include "ui/tips/GuideInfoNode.h"

namespace plumvale {
namespace {

/// The level whose win opens the merge game, and its tutorial on the map.
constexpr int kMergeOpens = 10;
/// Until the next step has typed its text in and the bubble has popped in.
constexpr double kStepSeconds = 15;
/// A player takes in what the step shows before doing it.
constexpr double kReaction = 1;
/// More than the merge tutorials have steps between them.
constexpr int kMostSteps = 40;
constexpr double kWayHomeSeconds = 30;
constexpr int kOpaque = 255;

/// The step of the merge tutorial on show once its text is all there and its bubble stands still, or null.
const MergeGuideStepCfg* shownStep() {
    const auto* guide = player::find<MergeGuideLayer>();
    const MergeGuideData* data = guide ? guide->getGuideData() : nullptr;
    if (!data || !guide->isGuideInfoShown()) return nullptr;
    const GuideInfoNode* bubble = guide->getGuideInfoNode();
    const bool isStill =
        !bubble->isUpdatingContent() && bubble->getOpacity() == kOpaque && bubble->runningActionCount() == 0;
    return isStill ? data->currentStepCfg() : nullptr;
}

}  // namespace

void Tour::visitMergeTutorials() {
    std::ostringstream out;
    const std::string commands[] = {formatText("level %d", kMergeOpens),   "autoplay",
                                    "until GameSuccessLayer 60",           "wait 4",
                                    "tap " + gameText("Common.NextLevel"), "until MergeGuideLayer 30"};
    for (const std::string& command : commands) {
        if (const host::Failure failure = driver_->run(command, out)) {
            ADD_FAILURE() << command << ": " << *failure;
            return;
        }
    }
    madeIn_.clear();
    int steps = 0;
    for (; steps < kMostSteps && player::waitUntil([] { return shownStep(); }, kStepSeconds); ++steps) {
        const MergeGuideStepCfg* step = shownStep();
        const auto* guide = player::find<MergeGuideLayer>();
        ++tutorialSteps_;
        look(formatText("merge tutorial %d, step %d", static_cast<int>(guide->getGuideData()->getGuideID()),
                        step->getStep()));
        player::wait(kReaction);
        EXPECT_TRUE(player::playTutorialStep(player::TutorialWay::Follow)) << "a step asked for nothing";
        std::ignore = player::waitUntil([&] { return shownStep() != step; }, kStepSeconds);
    }
    EXPECT_GT(steps, 0) << "no merge tutorial showed";
    EXPECT_FALSE(player::isInTutorial()) << "the merge tutorials did not end";
    std::ignore = host::goHome(kWayHomeSeconds);
}

}  // namespace plumvale
