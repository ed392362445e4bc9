#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/scene/Layer.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"

namespace engine {

std::ostream& operator<<(std::ostream& stream, Vec2 point);
std::ostream& operator<<(std::ostream& stream, Size size);

/// Saturday, 26 December 2026, at noon UTC.
constexpr double kStageTestTime = 1798286400;

/// An empty scene on stage and the virtual clock. Drive it with `player::`.
class StageTest : public ::testing::Test {
protected:
    StageTest();
    ~StageTest() override;

    /// Adds the node to the scene.
    template <class T>
    T* show(T* node) {
        scene_->addChild(node);
        return node;
    }

    Retained<Scene> scene_;
};

::testing::AssertionResult near(Vec2 actual, Vec2 expected, float tolerance = 0.01f);

}  // namespace engine
