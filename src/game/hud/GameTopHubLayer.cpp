/*
 * Builds the top bar once from the level and its theme, then keeps it up to date through small
 * calls from outside. Goal counters are found by goal type, the moves are read from the level
 * itself, and score and coins are summed up here. When the bonus coins are shown, the goals are
 * only hidden, so their counters go on working. Parts that a level lacks stay null, and the
 * updates allow for that.
 */
#include "game/hud/GameTopHubLayer.h"

#include "engine/graphics/ClipNodes.h"
#include "game/hud/GoalNode.h"
#include "game/hud/HubTheme.h"
#include "game/hud/StarProgressBar.h"
#include "liveops/modes/ChallengeStages.h"
#include "liveops/modes/DreamlandLevel.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/effects/GameAnimationManager.h"
#include "ui/layout/GridNode.h"

namespace plumvale {
namespace {

constexpr int kPulseActionTag = 200;
constexpr int kFewMoves = 5;
constexpr LabelStyle kCaptionStyle{
    .size = {55, {{lang::Chinese | lang::Ja, 48}, {lang::Ko | lang::Vi, 50}, {lang::Th, 60}}},
    .shadow = {{255, 243, 229}, 0, -4},
    .fitWidth = 440,
};

// The cast is tried first, so a dreamland level shows its own number whatever its type. A
// challenge level shows its place within the stage, and the rest show the level's ID.
int shownNumberOf(const Level& level) {
    if (const auto* dreamland = dynamic_cast<const DreamlandLevel*>(&level)) return dreamland->getDreamlandID();
    return level.getLevelType() == LevelType::Challenge ? numberInStage(level.getLevelID()) : level.getLevelID();
}

}  // namespace

GameTopHubLayer* GameTopHubLayer::createWithLevel(Level* level) {
    auto* layer = make<GameTopHubLayer>();
    return layer->initWithLevel(level) ? layer : nullptr;
}

bool GameTopHubLayer::initWithLevel(Level* level) {
    level_ = level;
    const HubTheme& theme = HubTheme::of(*level);
    // Has to come before the panels are made, as they take their frames from this sheet.
    sheet_.emplace(theme.sheet());
    Node* background = place(theme.createBackground("GameLayer/GameTopHubBg"), this, {0, 0}, anchor::kBottomLeft);
    setContentSize(background->getContentSize());
    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);

    createRole();
    createGoalsPanel(theme);
    createMovesPanel(theme);
    // On other levels starBar_ stays null, which updateScore checks.
    if (level->getLevelType() == LevelType::Main) {
        starBar_ = place(StarProgressBar::create(*level->getLevelCfg(), theme), this, {1310, 130}, 1);
    }
    return true;
}

void GameTopHubLayer::createRole() {
    // The puppy is a child of the clip, so it is drawn only where the mask lets it through. The
    // mask is anchored at its bottom left to make its corner the clip's origin, from which the
    // puppy's position is measured.
    StencilClip* window = StencilClip::create(NodeUtil::createBackgroundNode("GameLayer/GameTopRoleMask.webp"));
    window->getStencil()->setAnchorPoint(anchor::kBottomLeft);
    window->setAlphaThreshold(0.5f);
    window->setCascadeOpacity(true);
    place(window, this, {0, -4}, {anchor::kBottomLeft, 1});
    Skeleton* role = GameAnimationManager::getInstance()->createSpineAnimationWithType(SpineAnimationType::Role);
    if (place(role, window, {810, 230})) role->setAnimation("idle", true);
}

void GameTopHubLayer::createGoalsPanel(const HubTheme& theme) {
    goalsBgSprite_ = place(theme.frame("goalsBg.png"), this, {295, 450}, anchor::kTop);
    place(makeLabel("Common.Goals", kCaptionStyle.colored(theme.textColor)), goalsBgSprite_, {kMid, kTopEdge - 60});

    NodeList counters;
    for (const LevelGoal* goal : level_->getLevelGoals()) {
        GoalNode* counter = GoalNode::createWithType(goal->getGoalType(), goal->getTargetCount());
        // The same counter goes into the row, which lays it out, and into the map, where
        // didCollectGoal and getCollectNodePosition find it by type.
        counters.push_back(goalNodes_[goal->getGoalType()] = counter);
    }
    // More than two close ranks, so that they need not shrink as much, but not so close that a count of three digits,
    // which reaches past its icon, runs into the next one.
    GridNode* row = GridNode::createWithNodes(units(counters.size() > 2 ? 35 : 60), counters);
    row->setPerfectWidth(goalsBgSprite_->width() - units(70));
    goalsGridNode_ = place(row, goalsBgSprite_, {kMid, 150});
}

void GameTopHubLayer::createMovesPanel(const HubTheme& theme) {
    // The same test as for the star bar in initWithLevel. It picks the panel's picture and sets
    // the moves 40 units lower, so the two tests have to change together.
    const bool hasStars = level_->getLevelType() == LevelType::Main;
    movesBgSprite_ = place(theme.frame(hasStars ? "movesBg.png" : "movesBg_2.png"), this, {1325, 450}, anchor::kTop);
    const LabelStyle numberStyle = kCaptionStyle.colored(theme.textColor).inFace(Typeface::Latin);
    place(makeText(util::Format("~ {0} ~", shownNumberOf(*level_)), numberStyle), movesBgSprite_,
          {kMid, kTopEdge - 50});

    const int y = hasStars ? 110 : 150;
    place(theme.frame("icon_moves.png"), movesBgSprite_, {180, y});
    movesLabel_ = VTLabelSpriteFrame::create(std::to_string(level_->getRemainMoves()), theme.frame("MovesNumber/"));
    place(movesLabel_, movesBgSprite_, {340, y});
}

void GameTopHubLayer::enable() {
    menu_->setEnabled(true);
}

void GameTopHubLayer::unable() {
    menu_->setEnabled(false);
}

GoalNode* GameTopHubLayer::findGoalNode(GoalType goal) const {
    const auto found = goalNodes_.find(goal);
    return found == goalNodes_.end() ? nullptr : found->second;
}

Vec2 GameTopHubLayer::getCollectNodePosition(GoalType goal) const {
    return NodeUtil::convertToWorldSpace(findGoalNode(goal));
}

Vec2 GameTopHubLayer::getMovesLabelPosition() const {
    return NodeUtil::convertToWorldSpace(movesLabel_);
}

// The icon exists only after showBonusCoinsInfo, so that has to run before coins are sent flying
// to this point.
Vec2 GameTopHubLayer::getCoinsIconSpritePosition() const {
    return NodeUtil::convertToWorldSpace(coinsIconSprite_);
}

void GameTopHubLayer::didCollectGoal(GoalType goal, int count, bool animated) {
    // A goal that the level does not have is ignored.
    if (GoalNode* counter = findGoalNode(goal)) counter->collect(count, animated);
}

void GameTopHubLayer::updateMovesLabel() {
    const int moves = level_->getRemainMoves();
    movesLabel_->setString(std::to_string(moves));
    // The pulse runs from five moves down to one. At zero, or when added moves lift the number to
    // six or more, it ends, and the scale is reset because the beat may be cut off anywhere
    // between 1 and 1.2.
    if (moves < 1 || moves > kFewMoves) {
        movesLabel_->stopActionByTag(kPulseActionTag);
        // The tag tells whether the beat is already running, so going from five moves to four does
        // not start it afresh.
        movesLabel_->setScale(1);
    } else if (!movesLabel_->getActionByTag(kPulseActionTag)) {
        Action* beat = act::sequence(act::sineInOut(act::scaleTo(0.6f, 1.2f)), act::sineInOut(act::scaleTo(0.6f, 1)));
        movesLabel_->run(act::forever(beat), kPulseActionTag);
    }
}

void GameTopHubLayer::updateScore(int gained) {
    // The total is kept even without a star bar. The bar takes this total, not the gain.
    score_ += gained;
    if (starBar_) starBar_->updateStarProgress(score_);
}

void GameTopHubLayer::showBonusCoinsInfo(int coins) {
    // Hidden rather than removed, as goalNodes_ still points to the counters inside.
    goalsGridNode_->setVisible(false);
    bonusCoins_ = coins;
    coinsIconSprite_ = place("GameLayer/icon_coins.png", goalsBgSprite_, {kMid - 70, 125});
    coinsLabel_ = place(VTLabelSpriteFrame::create(std::to_string(coins), "GameLayer/CoinsNumber/"), goalsBgSprite_,
                        {kMid + 20, 120}, anchor::kLeft);
}

void GameTopHubLayer::addBonusCoins(int coins) {
    // The sum grows and the sound plays even while no label is shown. The label takes the whole
    // sum, so coins that land close together are all counted.
    bonusCoins_ += coins;
    SoundManager::playEffect(SoundEffect::Coins);
    if (!coinsLabel_) return;
    coinsLabel_->setString(std::to_string(bonusCoins_));
    // Coins that land within the 0.4 s of a pulse share it.
    if (coinsIconSprite_->getActionByTag(kPulseActionTag)) return;
    coinsIconSprite_->run(act::sineInOut(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1))),
                          kPulseActionTag);
}

}  // namespace plumvale
