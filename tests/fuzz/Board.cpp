#include "fuzz/Board.h"

#include "board/ItemLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/View.h"
#include "fuzz/Input.h"
#include "host/player/BoardPlay.h"
#include "host/player/Bot.h"
#include "level/Level.h"
#include "ui/effects/GameResManager.h"
#include "ui/pictures/ResourceManager.h"
#include "ui/screen/DisplaySetup.h"

namespace plumvale::fuzz {
namespace {

/// Long enough for the first cascade of a sound board; a board that takes longer is left as it is.
constexpr double kLongestSettle = 5;
constexpr engine::Size kPhone{720, 1280};

/// The scene that holds the board, with the sheets that every level uses.
engine::Layer& screen() {
    static engine::Retained<engine::Layer> layer = [] {
        useThePackage();
        engine::View::setFrameSize(kPhone);
        setUpDisplay();
        for (const char* sheet : {kCommonSheet, "GameLayer/GameLayer", "GameLayer/Goals"})
            ResourceManager::loadTextureForKey(sheet);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* board = engine::Layer::create();
        scene->addChild(board);
        engine::Stage::replaceScene(scene);
        engine::Stage::step();
        return engine::Retained<engine::Layer>(board);
    }();
    return *layer;
}

}  // namespace

void playOnABoard(LevelCfg* file) {
    engine::Layer& layer = screen();
    layer.removeAllChildren();
    if (!file) return;

    // The stage's steps drain the release pool.
    const engine::Retained<Level> level = Level::createWithLevelID(1);
    level->setLevelCfg(file);
    level->reset();
    // The last board's pictures and animations stay loaded, as they do while the next level's scene comes in: the new
    // board loads what it lacks and lets go of what it does not use.
    GameResManager::getInstance()->loadResources(level);
    ItemLayer* board = ItemLayer::createWithLevel(level);
    board->runCollectActionCallback = [&level = *level](engine::Node* picture, GoalType goal, int count) {
        if (picture) picture->removeFromParent();
        level.collectGoal(goal, count);
    };
    board->didExchangeElementNodesCallback = [&level = *level](bool freeSwap) { level.consumeMoves(freeSwap ? 0 : 1); };
    layer.addChild(board);
    if (player::settle(*board, kLongestSettle)) player::playBestMove(*board);
    engine::ReleasePool::drain();
}

}  // namespace plumvale::fuzz
