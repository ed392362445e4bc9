// The canvas's way out: back to the list, to the play-test, or over to the info screen.

#include "core/services/VTSystemAlert.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/TargetMarks.h"
#include "editor/screens/AllLevelsEditerLayer.h"
#include "editor/screens/ChallengesLevelsEditerLayer.h"
#include "editor/screens/EditerGameLayer.h"
#include "editor/screens/LevelInfoEditerLayer.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "level-document/EditerLevel.h"
#include "level-document/EditerLevelCfg.h"
#include "level-document/EditerLevelManager.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"
#include "ui/screen/LoadingTransitionScene.h"

namespace plumvale {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr char kSaveFailedTitle[] = "无法试玩";
constexpr char kSaveFailedText[] = "关卡文件没有写成，改动还在，请再试一次";
constexpr char kNoLevelText[] = "关卡文件写好了，但读不出来，无法试玩";

void say(const char* text) {
    VTSystemAlert::create(kSaveFailedTitle, text)->show();
}

}  // namespace

void LevelEditerLayer::copyDrinkSpawnTargets() {
    for (ElementDataCfg* element : levelCfg->getElementDataCfgs(ElementType::DrinkSpawner)) {
        auto* spawn = dynamic_cast<DrinkSpawnDataCfg*>(element);
        if (!spawn) continue;
        spawn->clearTargetPoints(0);
        for (TilePoint target : drinkSpawnTargetPoints) spawn->addTargetPoint(target, 0);
    }
}

Level* LevelEditerLayer::saveForPlayTest() {
    copyDrinkSpawnTargets();
    EditerLevelManager* manager = EditerLevelManager::getInstance();
    const int levelID = levelCfg->getLevelID();
    // A file that was not written keeps the document in the cache and the canvas open: the edits are not lost.
    if (auto* challenge = dynamic_cast<EditerChallengeLevelCfg*>(levelCfg.get())) {
        if (!manager->saveChallengeLevelCfg(challenge)) {
            say(kSaveFailedText);
            return nullptr;
        }
        Level* level = EditerChallengeLevel::create(challenge->getChallengeID(), levelID);
        if (!level) {
            say(kNoLevelText);
            return nullptr;
        }
        manager->reloadChallengeLevelCfg(challenge->getChallengeID(), levelID);
        return level;
    }
    if (!manager->saveLevelCfg(levelCfg)) {
        say(kSaveFailedText);
        return nullptr;
    }
    Level* level = EditerLevel::createWithLevelID(levelID);
    if (!level) {
        say(kNoLevelText);
        return nullptr;
    }
    manager->reloadLevelCfg(levelID);
    return level;
}

void LevelEditerLayer::mainMenuItemAction(MenuItem*) {
    // Nothing is saved: what was not played is dropped with the cache.
    EditerLevelManager* manager = EditerLevelManager::getInstance();
    Scene* list = nullptr;
    if (const auto* challenge = dynamic_cast<const EditerChallengeLevelCfg*>(levelCfg.get())) {
        manager->reloadChallengeLevelCfg(challenge->getChallengeID(), levelCfg->getLevelID());
        list = ChallengesLevelsEditerLayer::scene(challenge->getChallengeID());
    } else {
        manager->reloadLevelCfg(levelCfg->getLevelID());
        list = AllLevelsEditerLayer::scene(levelCfg->getLevelID());
    }
    Stage::replaceScene(FadeTransition::create(kFadeSeconds, list));
}

void LevelEditerLayer::playMenuItemAction(MenuItem*) {
    if (Level* level = saveForPlayTest()) {
        Stage::replaceScene(LoadingTransitionScene::create(EditerGameLayer::sceneWithLevel(level, false)));
    }
}

void LevelEditerLayer::infoMenuItemAction(MenuItem*) {
    dropElementSelection();
    removeTargetMarks();
    // The canvas stays below, and takes in the level's colours again when it comes back.
    Stage::pushScene(LevelInfoEditerLayer::sceneWithLevelCfg(levelCfg));
}

}  // namespace plumvale
