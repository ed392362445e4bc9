/*
 * Builds the scene for one attempt at a level and leads it through its opening. `initWithLevel`
 * takes the level over and makes the units, `createView` builds the bars and the board and wires
 * the board's callbacks to them, and `onEnterTransitionFinished` starts the chain of goals,
 * scroll, paws and tutorial. A static map records which scene plays each level, so that a retry
 * can stop its predecessor before using the same record.
 */
#include "game/scene/GameLayer.h"

#include <map>

#include "board/ItemLayer.h"
#include "board/TileBoardLayer.h"
#include "board/views/elements/ElementNode.h"
#include "core/events/VTEvent.h"
#include "engine/graphics/Texture.h"
#include "game/LevelExtras.h"
#include "game/dialogs/notices/LevelGoalsAlert.h"
#include "game/hud/GameBottomHubLayer.h"
#include "game/hud/GameTopHubLayer.h"
#include "game/scene/BonusTime.h"
#include "game/scene/CollectFlights.h"
#include "game/scene/ComboBanner.h"
#include "game/scene/EventGameLayers.h"
#include "game/scene/HudControls.h"
#include "game/scene/LevelAnalytics.h"
#include "game/scene/PlayOn.h"
#include "game/scene/SceneOrder.h"
#include "game/scene/StartBonuses.h"
#include "game/scene/Tutorial.h"
#include "level/Level.h"
#include "level/goals/ScoreUtils.h"
#include "liveops/missions/Mission.h"
#include "platform/analytics/TAEventLevel.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/effects/GameResManager.h"

namespace plumvale {
namespace {

/// How much of each bar shows, beyond the screen's unsafe edge.
constexpr float kTopHubShown = units(500);
constexpr float kBottomHubShown = units(112);
constexpr float kHubSlideSeconds = 0.5f;

GameLayer* makeLayerFor(LevelType type) {
    switch (type) {
        case LevelType::Main: return make<GameLayer>();
        case LevelType::Challenge: return make<ChallengeGameLayer>();
        case LevelType::Unlimited: return make<UnlimitedGameLayer>();
        case LevelType::DreamLadder: return LevelExtras::shared().dreamlandGameLayer();
    }
    // Reached only by a type without a case above; `createWithLevel` then returns null and
    // `sceneWithLevel` an empty scene.
    return nullptr;
}

// The bar hangs from its top edge, so its lower edge ends 1.5 bar heights above the screen: for a
// height of 400, the top is 1000 beyond the edge and the bottom 600.
Vec2 aboveScreen(const Node* bar) {
    return {View::center().x, View::size().height + 2.5f * bar->height()};
}

Vec2 belowScreen(const Node* bar) {
    return {View::center().x, -2.5f * bar->height()};
}

/// The scene that plays each level record. A retry builds its scene while the old one still runs under the curtain,
/// and the record holds the board of one play only.
std::map<const Level*, GameLayer*>& scenesByLevel() {
    static std::map<const Level*, GameLayer*> byLevel;
    return byLevel;
}

}  // namespace

Scene* GameLayer::sceneWithLevel(Level* level, BoosterUseInfo* boosters) {
    GameLayer* layer = createWithLevel(level, boosters);
    return layer ? sceneWith(layer) : Scene::create();
}

// Gives null for a null level, a type without a layer or a level without configuration, so callers
// have to check.
GameLayer* GameLayer::createWithLevel(Level* level, BoosterUseInfo* boosters) {
    GameLayer* layer = level ? makeLayerFor(level->getLevelType()) : nullptr;
    return layer && layer->initWithLevel(level, boosters) ? layer : nullptr;
}

GameLayer::GameLayer() = default;

GameLayer::~GameLayer() {
    // Named with its class because a destructor does not reach the overrides of derived classes.
    if (unloadOnDestroy_) GameLayer::unload();
    // A scene that has handed its level over leaves the level to the one that plays it.
    if (std::erase_if(scenesByLevel(), [this](const auto& played) { return played.second == this; }))
        level_->releaseBoard();
}

// The order counts: the checks come before the takeover, so a failed start does not disturb a
// scene that is playing, and the takeover comes before `reset`, so the old scene no longer runs on
// the record being reset.
bool GameLayer::initWithLevel(Level* level, BoosterUseInfo* boosters) {
    if (!level || !level->getLevelCfg()) return false;
    level_ = level;
    levelEvent_ = createLevelEvent(*level, boosters);
    takeOverLevel();
    level->reset();
    ScoreUtils::getInstance()->clearCombo();

    // The units are made here, before the view, because the bars and the board are later bound to
    // their raw pointers.
    controls_ = std::make_unique<HudControls>(*this);
    flights_ = std::make_unique<CollectFlights>(*this);
    playOn_ = std::make_unique<PlayOn>(*this);
    bonusTime_ = std::make_unique<BonusTime>(*this);
    startBonuses_ = std::make_unique<StartBonuses>(*this, boosters);
    tutorial_ = std::make_unique<Tutorial>(*this);
    listen(kMissionDidCompleted, [this](VTEvent* event) { showMissionBanner(event->getUserData<Mission>()); });
    listen(kCustomEvent_ApplicationWillEnd, [this](VTEvent*) { onApplicationWillEnd(); });
    return true;
}

void GameLayer::takeOverLevel() {
    // A level that no scene plays yet gets a null entry here, so nothing is stopped. As a
    // reference, `player` also writes the new scene into the map.
    GameLayer*& player = scenesByLevel()[level_];
    if (player) player->stopPlaying();
    player = this;
}

void GameLayer::stopPlaying() {
    // A scene that was replaced before its view was built has no bars or board to disable.
    if (getLayerCreated()) disableGameLayer();
    // Every step of the board, the units and the HUD is an action or a timer in the scene's tree.
    cleanup();
}

void GameLayer::load() {
    for (const char* sheet : {kCommonSheet, "GameLayer/Goals", "GameLayer/GameLayer"}) holdSheet(sheet);
    GameAnimationManager::getInstance()->loadArmatureFileInfo(GameAnimationType::PreBooster);
    // Needs `level_`, so `initWithLevel` has to come before `load`.
    GameResManager::getInstance()->loadResources(level_);
}

void GameLayer::unload() {
    LayerBoard::unload();
    GameResManager::getInstance()->unloadResources();
}

bool GameLayer::createView() {
    // A second call changes nothing, so there is never a second board or set of bars.
    if (getLayerCreated()) return true;
    LayerBoard::createView();
    loadBackground();
    initGameTopHubLayer();
    initGameBottomHubLayer();
    itemLayer_ = place(ItemLayer::createWithLevel(level_), this, kCentered, scene_order::kBoard);
    comboBanner_ = place(ComboBanner::create([this] { onComboBannerFinished(); }), this, {kMid, kTopEdge * 0.6f},
                         scene_order::kEffect);
    // Has to follow the creation of the board and the banner, which the callbacks use. The scene
    // is then disabled, so the player cannot act during the opening.
    connectBoard();
    disableGameLayer();
    return true;
}

void GameLayer::loadBackground() {
    showBackground("GameLayer/GameLayerBg.webp", anchor::kBottom);
}

void GameLayer::showBackground(const std::string& file, Vec2 anchorPoint) {
    // Pictures load without an alpha channel, which suits a background that covers what is behind
    // it; the format applies only within this method.
    const ScopedPixelFormat opaque(PixelFormat::Rgb888);
    ResourceManager::loadWebpTextureFile(file);
    // The anchor also picks the spot on the screen: a bottom anchor puts the picture's lower
    // middle at the screen's lower middle, so any surplus height is cut at the top.
    Node* picture = place(file, this, {kRightEdge * anchorPoint.x, kTopEdge * anchorPoint.y}, anchorPoint);
    // Scaled by width alone: a picture 1440 wide on a scene 1080 wide gets 0.75. The check avoids
    // dividing by zero when there is no picture.
    if (picture->width() > 0) picture->setScale(width() / picture->width());
}

// The bound pointers do not own the units, so a unit must not be replaced while the board can
// still call it. A skipped bonus time empties these callbacks again.
void GameLayer::connectBoard() {
    ItemLayer& board = *itemLayer_;
    board.runCollectActionCallback = std::bind_front(&CollectFlights::onRunCollectAction, flights_.get());
    board.runCollectPopsicleActionCallback =
        std::bind_front(&CollectFlights::onRunCollectPopsicleAction, flights_.get());
    board.didRepairElementNodesCallback = [this] { onDidRepairElementNodes(); };
    board.showComboEffectCallback = [this](int combo) { onShowComboEffect(combo); };
    board.didExchangeElementNodesCallback = [this](bool freeSwap) { onDidExchangeElementNodes(freeSwap); };
    board.shuffleElementNodesSuccessCallback = [this] { onShuffleElementNodesSuccess(); };
    board.shuffleElementNodesFailCallback = [this] { onShuffleElementNodesFail(); };
    board.didUseBoosterCallback = std::bind_front(&HudControls::onDidUseBooster, controls_.get());
    board.didUpdateScoreCallback = [this](int points) { onDidUpdateScore(points); };
    board.addEffectBonusCoinsCallback = std::bind_front(&BonusTime::onAddEffectBonusCoins, bonusTime_.get());
}

void GameLayer::onShowComboEffect(int combo) {
    if (!isDecided()) comboBanner_->showComboEffect(combo);
}

void GameLayer::onDidUpdateScore(int points) {
    topHubLayer_->updateScore(points);
}

// ---- The HUD

void GameLayer::initGameTopHubLayer() {
    setTopHubLayer(GameTopHubLayer::createWithLevel(level_));
}

void GameLayer::initGameBottomHubLayer() {
    setBottomHubLayer(GameBottomHubLayer::createWithLevel(level_));
}

void GameLayer::setTopHubLayer(GameTopHubLayer* layer) {
    // The member is changed before `place`, because the position is worked out from the new bar's
    // height.
    removeChild(std::exchange(topHubLayer_, layer));
    place(layer, this, getTopHubLayerPosition(), {anchor::kTop, scene_order::kTopHub});
}

// The callbacks are set here and not where the bar is created, so a bar supplied by a derived
// class is wired as well.
void GameLayer::setBottomHubLayer(GameBottomHubLayer* layer) {
    removeChild(std::exchange(bottomHubLayer_, layer));
    place(layer, this, getBottomHubLayerPosition(), {anchor::kBottom, scene_order::kBottomHub});
    layer->boosterMenuItemCallback = std::bind_front(&HudControls::onClickBoosterMenuItem, controls_.get());
    layer->settingsMenuItemCallback = std::bind_front(&HudControls::onClickSettingsMenuItem, controls_.get());
}

// Pushes the bar's surplus above the screen. With a bar of 700 units and a safe edge of 40, 700 -
// 500 - 40 = 160 units are hidden; a bar too short to have a surplus sits flush with the top.
Vec2 GameLayer::getTopHubLayerPosition() const {
    const float hidden = topHubLayer_->height() - kTopHubShown - CommonUtil::getSafeTopEdge();
    return {width() / 2, height() + std::max(0.f, hidden)};
}

// The mirror image at the bottom: a bar of 200 units with a safe edge of 30 is lowered by 200 -
// 112 - 30 = 58.
Vec2 GameLayer::getBottomHubLayerPosition() const {
    const float hidden = bottomHubLayer_->height() - kBottomHubShown - CommonUtil::getSafeBottomEdge();
    return {width() / 2, -std::max(0.f, hidden)};
}

// Only starts the slide; the bars stay children of the scene, and their pointers stay valid.
void GameLayer::dismissHubLayer() {
    topHubLayer_->run(act::sineIn(act::moveTo(kHubSlideSeconds, aboveScreen(topHubLayer_))));
    bottomHubLayer_->run(act::sineIn(act::moveTo(kHubSlideSeconds, belowScreen(bottomHubLayer_))));
}

void GameLayer::showMissionBanner(Mission* mission) {
    const bool isPad = View::size().height <= TileBoardLayer::kWinSizeHeightForPad;
    // The namespace is needed to reach the free function, since the member of the same name hides
    // it.
    plumvale::showMissionBanner(this, mission, isPad ? TileBoardLayer::kTileBoardLayerScaleForPad : 1);
}

// ---- The start sequence: the goals, the scroll, the paws, the tutorial, the start bonuses, and then `startGame`.

void GameLayer::onEnterTransitionFinished() {
    LayerBoard::onEnterTransitionFinished();
    SoundManager::playGameBackground();
    // Each step of the opening has to call the next one on all its paths, or the level never
    // starts.
    run(act::after(0.2f, [this] { showLevelGoalsAlert(); }));
}

void GameLayer::showLevelGoalsAlert() {
    LevelGoalsAlert* alert = LevelGoalsAlert::createWithLevel(level_);
    // Without an alert there is no dismissal to wait for, so the sequence moves on directly.
    if (!alert) return checkMoveToCurrentRow();
    alert->didDismissCallback = [this] { checkMoveToCurrentRow(); };
    alert->showInNode(this);
}

void GameLayer::checkMoveToCurrentRow() {
    // A map that fits the board's height needs no scroll. A taller one continues only when the
    // scroll reports its end.
    if (level_->getTileMapHeight() <= kMaxTileHeight) return guidePawElementNodes();
    itemLayer_->scrollToRow(level_->getScrollRow(), [this] { guidePawElementNodes(); });
}

void GameLayer::guidePawElementNodes() {
    const ElementNodes paws = itemLayer_->getPawElementNodes();
    // Guide levels go straight to the tutorial even if they have paws. Otherwise the paws get 1.5
    // seconds to appear before it starts.
    if (tutorial_->isGuideLevel() || paws.empty()) return tutorial_->startGuide();
    for (ElementNode* paw : paws) paw->runAppearAction();
    run(act::after(1.5f, [this] { tutorial_->startGuide(); }));
}

}  // namespace plumvale
