#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "Sizes.h"
#include "engine/action/Actions.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kColumns = 25;
constexpr int kRows = 40;
constexpr int kFrameSide = 32;
constexpr int kFrameCount = 8;

Action* sway(float seconds) {
    const auto leg = [seconds](float direction) {
        return act::group(act::sineInOut(act::moveBy(seconds, {8 * direction, 0})),
                          act::rotateBy(seconds, 30 * direction));
    };
    return act::forever(act::sequence(leg(1), leg(-1)));
}

/// A thousand sprites of one sheet, all in sight, each swaying and turning at a pace of its own.
Scene* crowdedScene() {
    Texture* sheet = Texture::create(Image({kFrameSide * kFrameCount, kFrameSide}, color::kWhite));
    Scene* scene = Scene::create();
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Rect area(i % kFrameCount * kFrameSide, 0, kFrameSide, kFrameSide);
        Sprite* sprite = Sprite::createWithFrame(SpriteFrame::createFromArea(sheet, area));
        sprite->setPosition(View::size().at({1.f * (i % kColumns) / kColumns, 1.f * (i / kColumns) / kRows}));
        sprite->run(sway(0.3f + 0.01f * (i % 50)));
        scene->addChild(sprite);
    }
    return scene;
}

/// One step and the batching of its frame. The budget is 0.5 ms, one draw call and no allocation.
void thousandSprites(benchmark::State& state) {
    View::setFrameSize({1080, 1920});
    Stage::replaceScene(crowdedScene());
    Renderer renderer(Renderer::Output::None);
    const auto stepAndBatch = [&renderer] {
        Stage::step();
        renderer.drawStage();
    };
    // The scene enters, and the renderer's buffers grow to their size.
    for (int step = 0; step < 2; ++step) stepAndBatch();

    const std::size_t allocationsBefore = allocationCount();
    for (auto _ : state) stepAndBatch();
    const auto allocations = static_cast<double>(allocationCount() - allocationsBefore);

    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = renderer.statistics().drawCalls;
    state.counters["triangles"] = renderer.statistics().triangles;
    Stage::clear();
}

BENCHMARK(thousandSprites)->Apply(onceWhenSmallest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
