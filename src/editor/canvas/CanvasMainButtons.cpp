// The canvas's way out: back to the list, to the play-test, or over to the info screen.

#include "core/services/VTSystemAlert.h"
#include "editor/canvas/LevelEditerLayer.h"
#include "editor/canvas/TargetMarks.h"
#include "editor/document/EditerLevel.h"
#include "editor/document/EditerLevelCfg.h"
#include "editor/document/EditerLevelManager.h"
#include "editor/screens/LevelInfoEditerLayer.h"
#include "engine/scene/Stage.h"
#include "level/config/kinds/DrinkSpawnDataCfg.h"

namespace plumvale {
namespace {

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
    EditerLevelManager* manager = EditerLevelManager::getInstance();
    if (const auto* challenge = dynamic_cast<const EditerChallengeLevelCfg*>(levelCfg.get())) {
        manager->reloadChallengeLevelCfg(challenge->getChallengeID(), levelCfg->getLevelID());
    } else {
        manager->reloadLevelCfg(levelCfg->getLevelID());
    }
}

void LevelEditerLayer::playMenuItemAction(MenuItem*) {
    saveForPlayTest();
}

void LevelEditerLayer::infoMenuItemAction(MenuItem*) {
    dropElementSelection();
    removeTargetMarks();
    // The canvas stays below, and takes in the level's colours again when it comes back.
    Stage::pushScene(LevelInfoEditerLayer::sceneWithLevelCfg(levelCfg));
}

}  // namespace plumvale
