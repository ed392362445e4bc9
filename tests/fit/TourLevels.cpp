// The tour's levels: each tutorial step as it shows, and the dialogs that start and end a level.

#include <gtest/gtest.h>

#include "app/DataManager.h"
#include "app/config/DataConfig.h"
#include "app/user/UserData.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Transition.h"
#include "engine/text/Label.h"
#include "fit/Tour.h"
#include "game/dialogs/start/PreBoosterGuide.h"
#include "game/guide/GuideLayer.h"
#include "game/scene/GameLayer.h"
#include "game/scene/Tutorial.h"
#include "host/player/LevelPlay.h"
#include "host/player/Player.h"
#include "host/player/SceneSearch.h"
#include "hub/MainLayerBoard.h"
#include "level/Level.h"
#include "level/boosters/BoosterCfg.h"
#include "level/config/LevelCfg.h"
#include "liveops/race/RaceChallenge.h"
#include "ui/Kit.h"
#include "ui/screen/AlertBoard.h"
#include "ui/tips/GuideInfoNode.h"

namespace plumvale {
namespace {

/// From the level's entrance, or from the move that a step asked for, until the next step has typed its text in.
constexpr double kStepSeconds = 15;
/// More than any tutorial has steps.
constexpr int kMostSteps = 12;
/// A dialog comes in, and what it holds lands, within this.
constexpr double kDialogSeconds = 10;
/// A won level spends its moves left before its success screen.
constexpr double kBonusTimeSeconds = 60;
constexpr double kSettleSeconds = 1;
/// Dialogs that a win may show before its success screen.
constexpr int kMostOthersFirst = 3;
/// The offer may warn of what a loss costs before it lets the level go.
constexpr int kMostCloses = 3;
constexpr int kOpaque = 255;
/// Of the screen's height, from its bottom.
constexpr float kBelowTheDialog = 0.05f;

UserData& user() {
    return *DataManager::currentUser();
}

/// The step on show once its text is all there, or null.
const GuideStepCfg* shownStep(const GameLayer& scene) {
    const GuideLayer* guide = scene.tutorial().getGuideLayer();
    if (!guide || guide->isBetweenSteps()) return nullptr;
    const auto* bubble = player::find<GuideInfoNode>();
    return bubble && !bubble->isUpdatingContent() && bubble->getOpacity() == kOpaque ? guide->getGuideStep() : nullptr;
}

bool hasTutorial(const GameLayer& scene) {
    return scene.tutorial().getGuideLayer() != nullptr;
}

/// The level whose start dialog teaches the pre-boosters.
int preBoosterLevel() {
    int levelID = 0;
    for (const BoosterType type : kPreBoosterTypes) {
        if (const BoosterCfg* cfg = DataConfig::shareInstance()->getBoosterCfg(type))
            levelID = std::max(levelID, cfg->getUnlockLevelID());
    }
    return levelID;
}

bool isInFront(const std::string& className) {
    const AlertBoard* front = player::find<AlertBoard>();
    return front && player::isA(*front, className) && front->isEnabled();
}

/// The start dialog's Play, beside the one that plays with a booster that a video gives.
const Node* playButton() {
    const std::string play = gameText("Common.Play");
    for (const Node* node : player::visibleNodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (label && label->getString() == play && !player::isA(*node->getParent(), "VideoBoosterMenuItem"))
            return node;
    }
    return nullptr;
}

}  // namespace

const std::vector<int>& tutorialLevels() {
    static const std::vector<int> levels = [] {
        std::vector<int> found;
        for (int levelID = 1; levelID <= kMaxLevelID; ++levelID) {
            const LevelCfg* cfg = DataConfig::shareInstance()->getLevelCfg(levelID);
            if (cfg && cfg->isGuide()) found.push_back(levelID);
        }
        return found;
    }();
    return levels;
}

void Tour::visitTutorial(int levelID) {
    const Retained<GameLayer> scene = player::enterLevel(user().getLevelWithID(levelID));
    ASSERT_NE(scene, nullptr) << "level " << levelID;
    ASSERT_TRUE(player::waitUntil([&] { return shownStep(*scene); }, kStepSeconds)) << "level " << levelID;
    for (int steps = 0; steps < kMostSteps && hasTutorial(*scene); ++steps) {
        const GuideStepCfg* step = shownStep(*scene);
        ASSERT_NE(step, nullptr) << "level " << levelID << ": a step never showed";
        ++tutorialSteps_;
        look(formatText("level %d, tutorial step %d", levelID, step->getStepID()));
        player::takeTurn(*scene);
        // The next step, or the tutorial's end.
        std::ignore =
            player::waitUntil([&] { return !hasTutorial(*scene) || shownStep(*scene) != step; }, kStepSeconds);
        std::ignore = player::waitUntil([&] { return !hasTutorial(*scene) || shownStep(*scene); }, kStepSeconds);
    }
    EXPECT_FALSE(hasTutorial(*scene)) << "level " << levelID << ": the tutorial did not end";
}

bool Tour::lookAtDialog(const std::string& className, const std::string& place, double seconds) {
    if (!player::waitUntil([&] { return isInFront(className); }, seconds)) {
        ADD_FAILURE() << place << ": " << className << " never came";
        return false;
    }
    player::wait(kSettleSeconds);
    ++dialogs_;
    look(place + " > " + className);
    return true;
}

void Tour::visitLevelDialogs() {
    visitPreBoosterTutorial();
    visitLoss();
    visitWin();
}

void Tour::visitPreBoosterTutorial() {
    visitScreen("MainMenuLayer");
    const int levelID = preBoosterLevel();
    // A player without lives meets the life store instead; one who has played on in other languages has waited.
    user().refillLife(true);
    player::find<MainLayerBoard>()->showGameStartAlert(user().getLevelWithID(levelID));
    const std::string place = formatText("level %d", levelID);
    ASSERT_TRUE(player::waitUntil([] { return player::find<PreBoosterGuide>(); }, kDialogSeconds)) << place;
    player::wait(kSettleSeconds);
    ++tutorialSteps_;
    look(place + " > GameStartAlert, tutorial");
    // Any tap ends it; one below the dialog presses nothing of it.
    player::tap({View::size().width / 2, View::size().height * kBelowTheDialog});
    if (lookAtDialog("GameStartAlert", place, kDialogSeconds)) player::find<AlertBoard>()->dismiss(false);
}

void Tour::visitLoss() {
    // As the map opens it for the level to play next.
    visitScreen("MainMenuLayer");
    Level* level = user().getCurrentLevel();
    user().refillLife(true);
    player::find<MainLayerBoard>()->showGameStartAlert(level);
    const std::string place = formatText("level %d", level->getLevelID());
    if (!lookAtDialog("GameStartAlert", place, kDialogSeconds)) return;
    const Node* play = playButton();
    ASSERT_NE(play, nullptr);
    player::tap(*play);
    const auto isInLevel = [] {
        return !dynamic_cast<Transition*>(Stage::runningScene()) && player::find<GameLayer>();
    };
    ASSERT_TRUE(player::waitUntil(isInLevel, kDialogSeconds)) << place;
    const Retained<GameLayer> scene = player::find<GameLayer>();
    ASSERT_TRUE(player::awaitTurn(*scene)) << place;
    // Its moves but the last are spent; the last runs them out.
    scene->getLevel()->consumeMoves(scene->getLevel()->getRemainMoves() - 1);
    player::takeTurn(*scene);
    if (!lookAtDialog("PlayOnAlert", place, kDialogSeconds)) return;
    for (int closes = 0; closes < kMostCloses && isInFront("PlayOnAlert"); ++closes) {
        player::tap(*player::find<AlertBoard>()->getCloseMenuItem());
        player::wait(kSettleSeconds);
    }
    std::ignore = lookAtDialog("GameFailAlert", place, kDialogSeconds);
}

void Tour::visitRaceStrip() {
    // The player joins the round that the strip offers, and the strip shows the racers and their progress.
    RaceChallenge* race = user().getRaceChallenge();
    ASSERT_TRUE(race && race->isActive()) << "no race runs";
    if (race->getStatus() != RaceStatus::Racing) race->joinNextRace();
    visitScreen("MainMenuLayer");
    Level* level = user().getCurrentLevel();
    user().refillLife(true);
    player::find<MainLayerBoard>()->showGameStartAlert(level);
    const std::string place = formatText("level %d, racing", level->getLevelID());
    if (lookAtDialog("GameStartAlert", place, kDialogSeconds)) player::find<AlertBoard>()->dismiss(false);
}

void Tour::visitWin() {
    const int levelID = 1;
    const std::string place = formatText("level %d", levelID);
    const Retained<GameLayer> scene = player::enterLevel(user().getLevelWithID(levelID));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(player::autoplay(*scene), true) << place << " was not won";
    // What a win shows before its screen, as the piggy bank's banner of the coins that it put in, is looked at too.
    const auto isOther = [] {
        const AlertBoard* front = player::find<AlertBoard>();
        return front && front->isEnabled() && !player::isA(*front, "GameSuccessLayer");
    };
    for (int others = 0; others < kMostOthersFirst; ++others) {
        if (!player::waitUntil([&] { return isOther() || isInFront("GameSuccessLayer"); }, kBonusTimeSeconds) ||
            !isOther()) {
            break;
        }
        // A banner may close itself meanwhile.
        const Retained<AlertBoard> front = player::find<AlertBoard>();
        player::wait(kSettleSeconds);
        if (!front->getParent()) continue;
        ++dialogs_;
        look(place + " > " + player::className(*front));
        front->dismiss(false);
    }
    std::ignore = lookAtDialog("GameSuccessLayer", place, kBonusTimeSeconds);
}

}  // namespace plumvale
