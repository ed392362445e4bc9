/*
 * Times a still scene of plain sprites to give a baseline for what drawing alone costs. The scene
 * is pushed over whatever runs and one step is taken before the timing, then it is popped and
 * stepped once more, so neither change of scene falls into a sample.
 */
#include "BareQuads.h"

#include <vector>

#include "Frames.h"
#include "Measures.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"

using namespace engine;

namespace bench {
namespace {

constexpr int kBoardSide = 9;
constexpr int kBareQuadLayers = 3;
constexpr int kBareQuadFrames = 120;

/// One picture to a layer.
Scene* bareQuads() {
    Scene* scene = Scene::create();
    const Size view = View::size();
    Sprite* background = Sprite::createWithTexture(Texture::create(Image({64, 64}, {90, 140, 200})));
    background->setScale({view.width / background->width(), view.height / background->height()});
    background->setPosition(View::center());
    scene->addChild(background);

    const float side = view.width / kBoardSide;
    for (int layer = 0; layer < kBareQuadLayers; ++layer) {
        Texture* picture = Texture::create(Image({80, 80}, Color{255, 200, 120}.withAlpha(160)));
        for (int cell = 0; cell < kBoardSide * kBoardSide; ++cell) {
            Sprite* quad = Sprite::createWithTexture(picture);
            quad->setScale(side / quad->width());
            // The half puts the position in the middle of a cell. With a view 720 wide a side is
            // 80, and cell 10 is column 1, row 1: x is 120, and y is 120 above a quarter of the
            // height.
            quad->setPosition({side * (0.5f + cell % kBoardSide), view.height / 4 + side * (0.5f + cell / kBoardSide)});
            scene->addChild(quad);
        }
    }
    return scene;
}

}  // namespace

double bareQuadsFrameSeconds(Frames& frames) {
    Stage::pushScene(bareQuads());
    Stage::step();
    std::vector<double> seconds;
    // Drawing without stepping keeps the sprites unchanged from sample to sample.
    for (int frame = 0; frame < kBareQuadFrames; ++frame) seconds.push_back(frames.draw());
    Stage::popScene();
    Stage::step();
    return percentile(seconds, 0.5);
}

}  // namespace bench
