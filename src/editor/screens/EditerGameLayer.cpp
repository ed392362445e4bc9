/*
 * Runs an editor level as a play-test, or photographs it as one step of a snapshot run. Once the
 * scene's entry transition is over, snapshotMode picks the path: a delayed goals alert for play,
 * or a delayed shot whose completion calls continueSnapshootRun. That call replaces the scene with
 * the next level's until the run ends, and the flag is handed on through sceneWithLevel. The hub
 * bars are built here too, and the bottom one reaches back into this layer through callbacks.
 * Leaving, and the end of a challenge level, go through returnToCanvas, which opens the canvas of
 * the level just played.
 */
#include "editor/screens/EditerGameLayer.h"

#include "board/ItemLayer.h"
#include "core/services/VTSystemAlert.h"
#include "core/values/VTArray.h"
#include "core/values/VTString.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/screens/EditerGameHubs.h"
#include "engine/base/Log.h"
#include "engine/graphics/Surface.h"
#include "engine/system/Files.h"
#include "game/scene/StartBonuses.h"
#include "level-document/EditerLevel.h"
#include "level-document/EditerLevelManager.h"
#include "level/Level.h"
#include "level/rules/ElementRandom.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr float kSnapshootDelay = 0.1f;
constexpr float kGoalsAlertDelay = 0.5f;
constexpr int kSnapshootQuality = 90;
constexpr const char* kSnapshootFolder = "LevelSnapshoot/";

/// The level of a run after `levelID`, if the run goes on to one that can be played.
Level* nextSnapshootLevel(int levelID) {
    EditerLevelManager& levels = *EditerLevelManager::getInstance();
    // The end ID is itself part of the run: with an end of 20, level 19 leads to 20 and level 20
    // gives null. A gap in the numbering also ends the run, since the level after the gap is not
    // looked for.
    if (levelID >= levels.getSnapshootEndID() || !levels.getLevelCfg(levelID + 1)) return nullptr;
    return EditerLevel::createWithLevelID(levelID + 1);
}

}  // namespace

Scene* EditerGameLayer::sceneWithLevel(Level* level, bool snapshotMode) {
    EditerGameLayer* layer = createWithLevel(level, snapshotMode);
    // A level that fails to initialise still yields an empty scene, so the caller has a scene to
    // switch to.
    return layer ? sceneWith(layer) : Scene::create();
}

EditerGameLayer* EditerGameLayer::createWithLevel(Level* level, bool snapshotMode) {
    auto* layer = make<EditerGameLayer>();
    // Set before initWithLevel, so the flag already holds whenever the layer's set-up or entry
    // code reads it.
    layer->snapshotMode = snapshotMode;
    return layer->initWithLevel(level, nullptr) ? layer : nullptr;
}

// ---- The start

void EditerGameLayer::onEnterTransitionFinished() {
    // Not the level scene's own start, which would open the goals at once.
    LayerBoard::onEnterTransitionFinished();
    SoundManager::playGameBackground(true);
    if (snapshotMode) {
        // The shot waits a moment after the transition. The goals alert is not scheduled on this
        // path, so it cannot cover the board in the picture.
        run(act::after(kSnapshootDelay, [this] { takeSnapshoot([this] { continueSnapshootRun(); }); }));
    } else {
        run(act::after(kGoalsAlertDelay, [this] { showLevelGoalsAlert(); }));
    }
    showGoalsProblems();
}

void EditerGameLayer::showGoalsProblems() const {
    // Only an editor config can check its goals; for another kind the cast gives null and nothing
    // is shown.
    const auto* cfg = dynamic_cast<const EditerLevelCfg*>(getLevel()->getLevelCfg());
    if (isChallengeLevel() || !cfg) return;
    const VTArray* problems = cfg->checkLevelGoalsValid();
    if (problems->count() == 0) return;
    std::string text;
    for (int i = 0; i < problems->count(); ++i) {
        // Builds one numbered line per problem, such as "1.first" and "2.second", with no line
        // break after the last. An entry that is not a string keeps its number with empty text.
        if (i > 0) text += "\n";
        const auto* problem = dynamic_cast<const VTString*>(problems->at(i));
        text += std::to_string(i + 1) + "." + (problem ? problem->getString() : std::string());
    }
    VTSystemAlert::create("关卡目标配置错误", text)->show();
}

// ---- Screenshots

void EditerGameLayer::saveLevelSnapshoot() {
    // Without a completion: a shot taken by hand, even on the last level of a run, neither moves on nor starts again.
    takeSnapshoot(nullptr);
}

void EditerGameLayer::takeSnapshoot(const std::function<void()>& then) {
    // The begin and end calls bracket only the drawing, so the item layer leaves its snapshot
    // state even when no picture came back.
    getItemLayer()->beginLevelSnapshoot();
    const Size size{std::floor(width()), std::floor(height())};
    const std::optional<Image> picture = Surface::picture(*this, size);
    getItemLayer()->endLevelSnapshoot();

    // Read straight after the shot, because the figures belong to the last frame drawn and go into
    // the file name.
    const Renderer::Statistics drawn = Surface::lastFrameStatistics();
    const std::string folder = Files::writableFolder() + kSnapshootFolder;
    // Level 12 drawn with 34 calls and 5600 vertices becomes "12_(34)_(5600).jpg".
    const std::string path =
        folder + formatText("%d_(%d)_(%d).jpg", getLevel()->getLevelID(), drawn.drawCalls, drawn.vertices);
    // The order matters: without a picture no folder is made, and without the folder no file is
    // written.
    if (!picture || !Files::createFolder(folder) || !picture->saveJpeg(path, kSnapshootQuality)) {
        Log::error("cannot write " + path);
    }
    // Runs after a failed write too, so one bad file does not stop the run.
    if (then) then();
}

void EditerGameLayer::continueSnapshootRun() {
    if (Level* next = nextSnapshootLevel(getLevel()->getLevelID())) {
        return replaceSceneWithLoading(sceneWithLevel(next, snapshotMode));
    }
    run(act::after(kGoalsAlertDelay, [this] { showLevelGoalsAlert(); }));
}

// ---- Items of the developer's

void EditerGameLayer::usePreBooster(int item) {
    // Handed to both effect calls as a start of zero; nothing reads it afterwards.
    float delay = 0;
    switch (item) {
        case 1: startBonuses().createNormalEffects(3, delay); break;
        case 2: startBonuses().createRainbowEffects(1, delay); break;
        case 3:
            getItemLayer()->setUseDoubleButterfly(true);
            startBonuses().runDoubleButterflyAnimation();
            break;
        default: break;
    }
}

// ---- The HUD

void EditerGameLayer::initGameTopHubLayer() {
    setTopHubLayer(EditerGameTopHubLayer::createWithLevel(getLevel()));
}

void EditerGameLayer::initGameBottomHubLayer() {
    EditerGameBottomHubLayer* bar = EditerGameBottomHubLayer::createWithLevel(getLevel());
    setBottomHubLayer(bar);
    bar->settingsMenuItemCallback = [this](Node* sender) { settingsMenuItemAction(sender); };
    bar->saveLevelCallback = [this] { saveLevelSnapshoot(); };
    bar->preBoosterCallback = [this](int item) { usePreBooster(item); };
}

// ---- The end

bool EditerGameLayer::isChallengeLevel() const {
    return dynamic_cast<const EditerChallengeLevel*>(getLevel()) != nullptr;
}

void EditerGameLayer::gameSuccess() {
    playEffect(SoundEffect::GameSuccess);
    if (isChallengeLevel()) return returnToCanvas();
    showGameSuccessLayer();
}

void EditerGameLayer::gameFail() {
    playEffect(SoundEffect::GameFail);
    if (isChallengeLevel()) return returnToCanvas();
    showGameFailAlert();
}

void EditerGameLayer::onGameFailAlertDidRetry(GameFailAlert*) {
    disableGameLayer();
    // A retry is always plain play, on the same Level object, even if the scene began as a
    // snapshot.
    replaceSceneWithLoading(sceneWithLevel(getLevel(), false));
}

void EditerGameLayer::returnToCanvas() {
    const int levelID = getLevel()->getLevelID();
    Scene* canvas = nullptr;
    // A challenge level's config is looked up by challenge and level ID together; other levels
    // need the level ID alone.
    if (const auto* challenge = dynamic_cast<const EditerChallengeLevel*>(getLevel())) {
        canvas = LevelEditerLayer::sceneWithLevelCfg(
            EditerLevelManager::getInstance()->getChallengeLevelCfg(challenge->getChallengeID(), levelID));
    } else {
        canvas = LevelEditerLayer::sceneWithLevelID(levelID);
    }
    replaceSceneWithFade(canvas);
}

}  // namespace plumvale
