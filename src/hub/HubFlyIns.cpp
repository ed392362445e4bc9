/*
 * Flies collected rewards from where they were won to their counter or button on the hub. Coins,
 * merge energy and merge cash go as a burst of icons, while lives, boosters and merge items go as
 * one node along a curve. Both kinds of flight are children of the hub, end with a flash at the
 * target, and remove themselves. The counters are refreshed on arrival rather than at the start,
 * and each use of the top panel allows for a hub that has none.
 */
#include "app/DataManager.h"
#include "core/values/VTRandom.h"
#include "hub/MainLayerBoard.h"
#include "hub/top/MainTopCommonPanel.h"
#include "merge/MergeData.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/effects/GameParticleManager.h"
#include "ui/motion/BezierUtil.h"
#include "ui/rewards/RewardNode.h"
#include "ui/widgets/UIPanel.h"

namespace plumvale {
namespace {

// Above the edge panels, which are children of the hub too and stand at 20, so an icon passes over
// the bar that it flies to.
constexpr int kFlightZOrder = 2000;
// The gap between two icons' starts: the last of ten sets off 0.54 seconds after the first.
constexpr float kBurstStepSeconds = 0.06f;
/// Units a second, drawn for each icon of a burst, and the bounds of its flight.
constexpr int kBurstSlowest = 700;
constexpr int kBurstFastest = 800;
// With the speeds above, these bounds hold for much of the screen: up to 315 units a flight takes
// the shortest time, from 600 units on the longest, and only in between does the drawn speed show.
constexpr float kBurstShortest = 0.45f;
constexpr float kBurstLongest = 0.75f;
constexpr float kScatterSeconds = 0.15f;
/// Units a second along a curve, and its longest flight.
constexpr float kCurveSpeed = 2600;
constexpr float kCurveLongest = 0.6f;
// Applied to the first control point only: positive sends the curve up at first, negative down.
constexpr float kCurveLift = 300;
constexpr float kCurveFadeSeconds = 0.1f;

/// The icons of a burst: more for larger rewards, but never a crowd.
int burstSize(int count) {
    // Each bound is inclusive and the rows must rise, as the first that fits wins: a count of 5
    // gives 4 icons, 6 gives 5, and 81 falls through to 10.
    constexpr struct {
        int upTo;
        int icons;
    } kSizes[] = {{5, 4}, {10, 5}, {20, 6}, {50, 8}, {80, 9}};
    for (const auto& size : kSizes) {
        if (count <= size.upTo) return size.icons;
    }
    return 10;
}

Node* createBurstIcon(MainPanelType panel) {
    switch (panel) {
        case MainPanelType::Coins: return loopSpine(UISpineFileID::CollectCoins, "Collect");
        case MainPanelType::Energy: return SpriteExt::create("Common/collectIcon_energy.png");
        default: return SpriteExt::create("Common/collectIcon_cash.png");
    }
}

}  // namespace

// Picks the flight by the reward's type; a type that is neither listed nor a booster flies
// nothing. Unlimited lives pass 1 in place of their count.
void MainLayerBoard::collectRewardAction(Vec2 from, Reward* reward) {
    if (!reward) return;
    const RewardType type = reward->getType();
    const int count = reward->getCount();
    switch (type) {
        case RewardType::Coins: return runCollectCoinsAction(reward, from, 0);
        case RewardType::Life: return runCollectLifeAction(from, false, count);
        case RewardType::UnlimitedLives: return runCollectLifeAction(from, true, 1);
        case RewardType::MergeEnergy: return runCollectEnergyAction(reward, from, 0);
        case RewardType::MergeCash: return runCollectCashAction(reward, from, 0);
        case RewardType::MergeItem: return runCollectMergeItemAction(from, reward);
        default:
            if (isBoosterReward(type) || isUnlimitedBoosterReward(type)) runCollectBoosterAction(from, type, count);
    }
}

// Bursts of icons

void MainLayerBoard::runCollectCoinsAction(Reward* reward, Vec2 from, float delay) {
    runBurst(reward, from, delay, &MainLayerBoard::createCollectCoinsAction);
}

void MainLayerBoard::runCollectEnergyAction(Reward* reward, Vec2 from, float delay) {
    runBurst(reward, from, delay, &MainLayerBoard::createCollectEnergyAction);
}

void MainLayerBoard::runCollectCashAction(Reward* reward, Vec2 from, float delay) {
    runBurst(reward, from, delay, &MainLayerBoard::createCollectCashAction);
}

void MainLayerBoard::createCollectCoinsAction(Reward* reward, Vec2 from, int index) {
    flyBurstIcon(reward, from, index, MainPanelType::Coins);
}

void MainLayerBoard::createCollectEnergyAction(Reward* reward, Vec2 from, int index) {
    flyBurstIcon(reward, from, index, MainPanelType::Energy);
}

void MainLayerBoard::createCollectCashAction(Reward* reward, Vec2 from, int index) {
    flyBurstIcon(reward, from, index, MainPanelType::Cash);
}

// Lines up one call of `create` for each icon, with a pause after each, as a single sequence on
// the hub. The steps run after this method has returned, so they hold the reward through `kept`
// and not through the bare pointer.
void MainLayerBoard::runBurst(Reward* reward, Vec2 from, float delay, CreateBurstIcon create) {
    if (!reward) return;
    const Retained<Reward> kept = reward;
    act::List steps{act::delay(delay)};
    for (int i = 0; i < burstSize(reward->getCount()); ++i) {
        steps.push_back(act::call([this, kept, from, i, create] { (this->*create)(kept, from, i); }));
        steps.push_back(act::delay(kBurstStepSeconds));
    }
    run(act::sequence(steps));
}

// One icon of a burst: it fades in while it drifts to a random point near the start, then speeds
// up towards the counter. Index 0 also carries the burst's duties, the sound at the start and the
// settling of the reward on landing, so that these happen once however many icons fly.
void MainLayerBoard::flyBurstIcon(Reward* reward, Vec2 from, int index, MainPanelType panel) {
    const bool isFirst = index == 0;
    if (isFirst) playEffect(SoundEffect::CoinsFly);

    const Vec2 start = toLocal(from);
    const Vec2 target = panel == MainPanelType::Coins    ? getCollectCoinPosition()
                        : panel == MainPanelType::Energy ? getCollectEnergyPosition()
                                                         : getCollectCashPosition();
    // A draw to a statement, as the order of a call's arguments is the compiler's choice.
    const float down = VTRandom::randomFloatBetween(-50, 0);
    // Up to 50 units to either side and up to 50 below the start, shrunk with the hub, so the
    // icons spread out before they converge.
    const Vec2 scatter = start + units(VTRandom::randomFloatBetween(-50, 50), down) * fitScale_;
    const float speed = static_cast<float>(VTRandom::randomIntBetween(kBurstSlowest, kBurstFastest));
    const float seconds = std::clamp(inUnits(scatter.distanceTo(target)) / speed, kBurstShortest, kBurstLongest);

    Node* icon = place(createBurstIcon(panel), this, start, kFlightZOrder);
    if (!icon) return;
    icon->setScale(fitScale_ * 1.2f);
    icon->setOpacity(0);
    const Retained<Reward> kept = reward;
    // The icon runs its own landing steps, so its removal has to come last. It is hidden first,
    // and the flash takes its place.
    icon->run(
        act::sequence(act::sineOut(act::group(act::fadeIn(kScatterSeconds), act::moveTo(kScatterSeconds, scatter))),
                      act::sineIn(act::moveTo(seconds, target)), act::hide(), act::call([this, panel, target] {
                          playEffect(SoundEffect::Coins);
                          SoundManager::playMatchVibration(false);
                          if (topCommonPanel_) topCommonPanel_->runCollectAction(panel);
                          runCollectAnimation(target, fitScale_);
                      }),
                      act::call([this, kept, isFirst] {
                          // Tied to the index and not to the first landing: as speeds differ, the
                          // second icon can overtake. Over 450 units, 700 a second takes 0.64
                          // seconds and 800 takes 0.56, a lead greater than the 0.06 between their
                          // starts.
                          if (isFirst) didCollectReward(kept);
                      }),
                      act::removeSelf()));
}

// Energy and cash report the reward to the merge data before their panel is refreshed; coins need
// only the refresh.
void MainLayerBoard::didCollectReward(Reward* reward) {
    MergeData* merge = DataManager::currentMergeData();
    switch (reward->getType()) {
        case RewardType::MergeEnergy:
            merge->getEnergyData()->finishDisplayRewardTemp(reward);
            if (topCommonPanel_) topCommonPanel_->updatePanel(MainPanelType::Energy, true);
            break;
        case RewardType::MergeCash:
            merge->getCashData()->finishDisplayRewardTemp(reward);
            if (topCommonPanel_) topCommonPanel_->updatePanel(MainPanelType::Cash, true);
            break;
        case RewardType::Coins:
            if (topCommonPanel_) topCommonPanel_->updatePanel(MainPanelType::Coins, true);
            break;
        default: break;
    }
}

// Flights along a curve

void MainLayerBoard::runCollectLifeAction(Vec2 from, bool unlimited, int count) {
    auto* life = RewardNode::createWithType(unlimited ? RewardType::UnlimitedLives : RewardType::Life, count, false);
    if (!life) return;
    Node* trail = GameParticleManager::getInstance()->createParticleWithType(GameParticleType::BonusCoins);
    // A child of the life at a depth behind it, so the trail follows the flight and goes when the
    // life is removed.
    if (place(trail, life, kCentered, -1)) trail->setScale(1.5f);

    const float seconds =
        flyAlongCurve(life, from, getCollectLifePosition(), -kCurveLift, getCollectLifeScale() * 1.25f * fitScale_,
                      false, [] { playEffect(SoundEffect::BonusLife); });
    // The flight's time leaves out the fade-in before it, so that is added here: a flight of 0.6
    // seconds arrives after 0.7, and the counter changes then.
    run(act::after(seconds + kCurveFadeSeconds, [this] { updateLifeCount(); }));
}

void MainLayerBoard::runCollectBoosterAction(Vec2 from, RewardType type, int count) {
    flyAlongCurve(RewardNode::createWithType(type, count, false), from, getCollectBoosterPosition(), kCurveLift,
                  fitScale_ * 0.75f, true, nullptr);
}

void MainLayerBoard::runCollectMergeItemAction(Vec2 from, Reward* reward) {
    RewardNode* item = reward ? RewardNode::create(reward, false) : nullptr;
    if (!item) return;
    item->hiddenCount();
    // The size at the start; the flight shrinks it to three quarters of this.
    item->setScale(fitScale_);
    flyAlongCurve(item, from, getCollectMergeItemPosition(), kCurveLift, fitScale_ * 0.75f, true, nullptr);
}

// Fades the node in at `from`, flies it to `to` while it scales to `endScale`, then calls
// `arrived`, if there is one, and fades it out. Gives the seconds of the flight alone, without the
// fades, or 0 for a null node, which lets callers pass on a failed creation.
float MainLayerBoard::flyAlongCurve(Node* node, Vec2 from, Vec2 to, float lift, float endScale, bool eased,
                                    std::function<void()> arrived) {
    if (!node) return 0;
    // The first control point lies halfway across, lifted from the start's height; the second
    // stands right at the target's x, halfway in height, so the node arrives vertically. From (0,
    // 0) to (400, 800) the second is (400, 400).
    const Vec2 control1{(to.x + from.x) / 2, from.y + units(lift)};
    const Vec2 control2{to.x, (to.y + from.y) / 2};
    // Time follows the curve's length, not the straight distance: 1040 units take 0.4 seconds, and
    // anything beyond 1560 is held to 0.6.
    const float seconds =
        std::min(kCurveLongest, inUnits(BezierUtil::getBezierLength(from, control1, control2, to)) / kCurveSpeed);

    place(node, this, from, kFlightZOrder);
    node->setOpacity(0);
    Action* flight = act::group(act::bezierTo(seconds, control1, control2, to), act::scaleTo(seconds, endScale));
    node->run(act::sequence(act::fadeIn(kCurveFadeSeconds), eased ? act::easeIn(flight, 1.2f) : flight,
                            act::call([this, to, arrived] {
                                if (arrived) arrived();
                                SoundManager::playMatchVibration(false);
                                runCollectAnimation(to, fitScale_);
                            }),
                            act::fadeOut(kCurveFadeSeconds), act::removeSelf()));
    return seconds;
}

// Targets and counters

Vec2 MainLayerBoard::getCollectIconPosition(MainPanelType panel) const {
    Vec2 icon = topCommonPanel_ ? topCommonPanel_->getPanelIconPosition(panel) : Vec2{};
    if (topUIPanel_) {
        // The bar may have slid away under a dialog: aim where it comes to rest.
        const Size window = View::size();
        const Vec2 rest{window.width / 2, window.height - CommonUtil::getSafeTopEdge()};
        // Takes off however far the bar is from its rest: with the bar 200 too high, the icon's
        // position comes down by 200. At rest the difference is zero.
        icon -= topUIPanel_->getPosition() - rest;
    }
    return toLocal(icon);
}

Vec2 MainLayerBoard::getCollectCoinPosition() const {
    return getCollectIconPosition(MainPanelType::Coins);
}
Vec2 MainLayerBoard::getCollectLifePosition() const {
    return getCollectIconPosition(MainPanelType::Life);
}
Vec2 MainLayerBoard::getCollectEnergyPosition() const {
    return getCollectIconPosition(MainPanelType::Energy);
}
Vec2 MainLayerBoard::getCollectCashPosition() const {
    return getCollectIconPosition(MainPanelType::Cash);
}

// Without a top panel the scale is 1, so a caller can multiply by it regardless.
float MainLayerBoard::getCollectCoinScale() const {
    return topCommonPanel_ ? topCommonPanel_->getPanelIconScale(MainPanelType::Coins) : 1;
}
float MainLayerBoard::getCollectLifeScale() const {
    return topCommonPanel_ ? topCommonPanel_->getPanelIconScale(MainPanelType::Life) : 1;
}
float MainLayerBoard::getCollectEnergyScale() const {
    return topCommonPanel_ ? topCommonPanel_->getPanelIconScale(MainPanelType::Energy) : 1;
}

void MainLayerBoard::runCollectAnimation(Vec2 at, float scale) {
    UISpineAnimation* burst = place(playSpineOnce(UISpineFileID::CurrencyCollect, "Collect"), this, at, kFlightZOrder);
    if (!burst) return;
    // A burst sets off several of these at the same spot, and a random turn keeps them from
    // looking alike.
    burst->setRotation(static_cast<float>(VTRandom::randomIntBetween(0, 360)));
    burst->setScale(scale);
}

void MainLayerBoard::updateCoinsCount() {
    if (topCommonPanel_) topCommonPanel_->updatePanel(MainPanelType::Coins, true);
}
void MainLayerBoard::updateLifeCount() {
    if (topCommonPanel_) topCommonPanel_->updatePanel(MainPanelType::Life, true);
}
void MainLayerBoard::updateEnergyCount() {
    if (topCommonPanel_) topCommonPanel_->updatePanel(MainPanelType::Energy, true);
}

}  // namespace plumvale
