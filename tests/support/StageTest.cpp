/*
 * Gives each test an empty scene at a fixed virtual time, and prints points and sizes readably in
 * failures.
 */
#include "support/StageTest.h"

#include "engine/scene/Stage.h"
#include "engine/system/Clock.h"

namespace engine {

std::ostream& operator<<(std::ostream& stream, Vec2 point) {
    return stream << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& stream, Size size) {
    return stream << size.width << " x " << size.height;
}

StageTest::StageTest() : scene_(Scene::create()) {
    Clock::useVirtual(kStageTestTime);
    Stage::replaceScene(scene_);
    Stage::step();
}

StageTest::~StageTest() {
    // Members outlive this body, so without this line the fixture would still hold the scene while
    // the stage is cleared.
    scene_ = nullptr;
    Stage::clear();
}

::testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance) {
    if (actual.distanceTo(expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not near " << expected;
}

}  // namespace engine
