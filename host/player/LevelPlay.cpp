/*
 * Plays a level as a player would: puts its scene on stage, then waits for a turn and takes it
 * until the level is decided. Each wait steps the game on, during which the scene may end or be
 * left, so its state is asked again after every wait.
 */
#include "host/player/LevelPlay.h"

#include "board/ItemLayer.h"
#include "engine/scene/Stage.h"
#include "game/boosters/GameBoosterMenuItem.h"
#include "game/guide/GuideLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/HudControls.h"
#include "game/scene/PlayOn.h"
#include "game/scene/Tutorial.h"
#include "host/player/BoardPlay.h"
#include "host/player/Bot.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "level/Level.h"
#include "ui/screen/LoadingTransitionScene.h"

namespace player {

using namespace plumvale;

namespace {

constexpr double kLongestTurn = 120;
/// Far more than any level has moves.
constexpr int kMostTurns = 1000;
/// A swap is reported a moment after the finger has lifted.
constexpr double kReactionTime = 0.1;

// An ended scene, or one off the stage, counts as lost whatever its goals say, so a caller must
// ask about the goals first.
bool isLost(const GameLayer& scene) {
    return scene.playOn().isOffering() || scene.hasEnded() || !scene.isOnStage();
}

// Taps the first button of that type, and does nothing if there is none.
void pressBooster(BoosterType type) {
    for (const auto* button : findAll<GameBoosterMenuItem>()) {
        if (button->getBoosterType() == type) return tap(*button);
    }
}

void followGuide(const GameLayer& scene, const GuideLayer& guide) {
    const GuideStepCfg& step = *guide.getGuideStep();
    if (guide.getWaiting() == GuideLayer::Waiting::ForTap) return tap(guide);
    if (guide.getWaiting() == GuideLayer::Waiting::ForBooster) return pressBooster(step.getBoosterType());

    const TilePoints& cells = step.getTouchTilePoints();
    // With the hammer selected one cell is the target, so the first is tapped even where the step
    // names two.
    if (cells.size() < 2 || scene.controls().isHammerSelected()) return tapCell(*scene.getItemLayer(), cells[0]);
    swapCells(*scene.getItemLayer(), cells[0], cells[1]);
}

}  // namespace

GameLayer* enterLevel(Level* level, BoosterUseInfo* boosters) {
    const Retained<GameLayer> layer = GameLayer::createWithLevel(level, boosters);
    if (!layer) return nullptr;
    Stage::replaceScene(LoadingTransitionScene::create(LayerBoard::sceneWith(layer)));
    // The loading scene runs first, so the level is ready only once the layer's own parent is the
    // running scene. The pointer returned does not own the layer.
    return waitUntil([&] { return Stage::runningScene() == layer->getParent(); }) ? layer.get() : nullptr;
}

bool awaitTurn(GameLayer& scene) {
    // The scene may be left during the wait while the conditions still read it, so it is held
    // until they are done.
    const Retained<GameLayer> alive = &scene;
    const auto isOver = [&] { return isLost(scene) || scene.getLevel()->checkLevelGoals(); };
    // True means only that the waiting is over: the caller still has to tell a turn from a win or
    // a loss.
    return waitUntil([&] { return scene.isWaitingForPlayer() || scene.isGamePaused() || isOver(); }, kLongestTurn);
}

void takeTurn(GameLayer& scene) {
    if (const GuideLayer* guide = scene.tutorial().getGuideLayer()) {
        followGuide(scene, *guide);
    } else {
        playBestMove(*scene.getItemLayer());
    }
    // Without this pause the next wait could find the scene not yet aware of the move, and take
    // the same turn twice.
    wait(kReactionTime);
}

std::optional<bool> autoplay(GameLayer& scene) {
    const Retained<GameLayer> alive = &scene;
    for (int turn = 0; turn < kMostTurns && awaitTurn(scene); ++turn) {
        if (scene.getLevel()->checkLevelGoals()) return true;
        if (isLost(scene)) return false;
        takeTurn(scene);
    }
    // Reached when a wait runs out, or when the turns are used up with the level undecided.
    return std::nullopt;
}

}  // namespace player
