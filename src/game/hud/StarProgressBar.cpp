/*
 * Turns a score into a share of the third star's score and lets the bar catch up with it frame by
 * frame. updateStarProgress only sets the goal; update moves the fill and lights each star as the
 * bar passes it.
 */
#include "game/hud/StarProgressBar.h"

#include "game/hud/HubTheme.h"
#include "level/config/LevelCfg.h"
#include "ui/Kit.h"
#include "ui/effects/PlayArmature.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

constexpr float kFullWidth = 484;
/// Also its least width, that of its two round ends.
constexpr float kFillHeight = 46;
constexpr float kBarsPerSecond = 3;

}  // namespace

bool StarProgressBar::init(const LevelCfg& cfg, const HubTheme& theme) {
    setContentSize(place(theme.frame("starProgressBg.png"), this, {0, 0}, anchor::kBottomLeft)->getContentSize());
    // Only a strip 2 units wide in the middle stretches, so the round ends keep their shape.
    fill_ =
        Scale9SpriteExt::createWithSpriteFrameName(theme.frame("starProgress.png"), unitRect(22, 0, 2, kFillHeight));
    place(fill_, this, {2, kMid}, anchor::kLeft)->setContentSize(unitSize(kFillHeight, kFillHeight));

    // At least 1, as scores are divided by it.
    fullScore_ = std::max(cfg.getStarScore(3), 1);
    int number = 0;
    for (Star& star : stars_) {
        // With a third star at 1000, a first star at 250 stands at 0.25 of the bar. The third is
        // set to exactly 1, so a full bar lights it.
        star.threshold = ++number == 3 ? 1 : std::min(cfg.getStarScore(number) / fullScore_, 1.f);
        const Spot spot{kRightEdge * star.threshold, 36};
        place(theme.frame("star_1.png"), this, spot);
        star.lit = place(theme.frame("star_2.png"), this, spot);
        star.lit->setVisible(false);
    }
    scheduleUpdate();
    return true;
}

void StarProgressBar::updateStarProgress(int score) {
    reached_ = std::min(score / fullScore_, 1.f);
}

void StarProgressBar::update(float seconds) {
    // The bar never runs back.
    if (shown_ >= reached_) return;
    shown_ = std::min(shown_ + kBarsPerSecond * seconds, reached_);
    fill_->setContentSize(unitSize(std::max(shown_ * kFullWidth, kFillHeight), kFillHeight));
    for (const Star& star : stars_) {
        // Being visible marks a star as lit, so its effect and sound come once.
        if (!star.lit->isVisible() && star.threshold <= shown_) createStarAnimation(star.lit);
    }
}

void StarProgressBar::createStarAnimation(Node* star) {
    star->setVisible(true);
    star->setScale(0);
    star->run(act::sineOut(act::sequence(act::scaleTo(0.3f, 1.3f), act::scaleTo(0.2f, 1))));
    place(playArmatureOnce(GameAnimationType::GameStar, "Effect_GameStar"), this, star->getPosition());
    SoundManager::playEffect(SoundEffect::WinStar);
}

}  // namespace plumvale
