/*
 * Checks how the stage changes scenes and passes time. Each DiaryScene appends its events to a
 * string owned by the fixture, and the tests compare the whole text, so both the events and their
 * order are fixed. Scene changes are only requested by a call and take effect in a later step. Two
 * further tests cover a long stall and work posted from another thread.
 */
#include "engine/scene/Stage.h"

#include <thread>

#include "engine/action/Actions.h"
#include "engine/base/EngineThread.h"
#include "engine/input/Listener.h"
#include "engine/scene/Transition.h"
#include "support/StageTest.h"

namespace engine {
namespace {

/// Writes its life into a shared diary.
class DiaryScene : public Scene {
public:
    DiaryScene(std::string name, std::string& diary) : name_(std::move(name)), diary_(diary) {
        // write() returns true, so the scene claims the touch.
        addTouchListener()->onBegan = [this](Touch&) { return write("touched"); };
    }
    ~DiaryScene() override { write("gone"); }

    void onEnter() override {
        Scene::onEnter();
        write("enters");
    }
    void onEnterTransitionFinished() override {
        Scene::onEnterTransitionFinished();
        write("ready");
    }
    void onExit() override {
        Scene::onExit();
        write("exits");
    }

private:
    bool write(const char* event) {
        diary_ += name_ + " " + event + ", ";
        return true;
    }

    std::string name_;
    std::string& diary_;
};

class SceneTest : public StageTest {
protected:
    SceneTest() {
        // The change takes place in the step, so the diary is read after it and each test starts
        // with an empty one.
        Stage::replaceScene(scene("old"));
        Stage::step();
        EXPECT_EQ(takeDiary(), "old enters, old ready, ");
    }
    // A scene still on stage writes into the diary when it is destroyed, so it has to go before
    // the fixture's members do.
    ~SceneTest() override { Stage::clear(); }

    Scene* scene(std::string name) { return make<DiaryScene>(std::move(name), diary_); }
    std::string takeDiary() { return std::exchange(diary_, {}); }

    std::string diary_;
};

TEST_F(SceneTest, AReplacementWaitsForTheCallbackThatAskedForIt) {
    Stage::runningScene()->run(act::call([this] {
        Stage::replaceScene(scene("new"));
        diary_ += "asked, ";
    }));
    Stage::step();
    // The old scene exits before the new one enters but is destroyed last.
    EXPECT_EQ(takeDiary(), "asked, old exits, new enters, new ready, old gone, ");
}

TEST_F(SceneTest, APushedOverSceneWaitsAndIsToldAgainWhenItReturns) {
    // Due after 1 s, but the 2 s under the other scene do not count. It fires 1 s after the scene
    // returns.
    Stage::runningScene()->run(act::after(1, [this] { diary_ += "late, "; }));
    Stage::pushScene(scene("top"));
    player::wait(2);
    EXPECT_EQ(takeDiary(), "old exits, top enters, top ready, ");
    Stage::popScene();
    player::wait(2);
    EXPECT_EQ(takeDiary(), "top exits, old enters, old ready, top gone, late, ");
}

TEST_F(SceneTest, ATransitionHasBothScenesOnStageAndTakesNoInput) {
    Stage::replaceScene(FadeTransition::create(0.5f, scene("new")));
    Stage::step();
    player::tap({10, 10});
    // The new scene has entered but is not ready, the old one has not exited, and the tap reached
    // neither.
    EXPECT_EQ(takeDiary(), "new enters, ");
    player::wait(0.5);
    player::tap({10, 10});
    EXPECT_EQ(takeDiary(), "old exits, new ready, old gone, new touched, ");
}

TEST_F(SceneTest, AReplacementDuringATransitionLeavesNeitherSceneBehind) {
    Stage::replaceScene(FadeTransition::create(0.5f, scene("new")));
    player::wait(0.1);
    // The fade is cut short after 0.1 s, so both of its scenes must exit before the third enters,
    // and both must be destroyed.
    Stage::replaceScene(scene("third"));
    player::wait(1);
    EXPECT_EQ(takeDiary(), "new enters, old exits, new exits, third enters, third ready, old gone, new gone, ");
}

TEST_F(StageTest, AStallIsNotCaughtUp) {
    Node* node = show(Node::create());
    node->run(act::fadeOut(0.5f));
    // Ten seconds would finish the fade twenty times over. Opacity above 200 means that less than
    // about 0.11 s of the 0.5 s was counted, and the second check shows that some time did pass.
    Stage::advance(10);
    EXPECT_GT(node->getOpacity(), 200);
    EXPECT_LT(node->getOpacity(), kOpaque);
}

TEST_F(StageTest, BackgroundWorkArrivesOnTheNextVirtualStepEvenWhilePaused) {
    bool arrived = false;
    Stage::pause();
    // The work token is created on this thread before the worker starts, so the step already knows
    // of it and waits out the 20 ms of real time.
    const std::jthread worker([&arrived, work = BackgroundWork()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The posted function runs on the engine thread, which is what isCurrent() confirms, so
        // the flag is not written by the worker.
        EngineThread::post([&arrived] { arrived = EngineThread::isCurrent(); });
    });
    Stage::step();
    Stage::resume();
    EXPECT_TRUE(arrived);
}

}  // namespace
}  // namespace engine
