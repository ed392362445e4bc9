/*
 * Adds a group's points to the level at once, while the report to the scene and the floating
 * number may wait for the group's delay.
 */
#include "board/rules/flow/Score.h"

#include "board/rules/Rules.h"
#include "core/text/Format.h"
#include "level/goals/ScoreUtils.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"

namespace plumvale {

void createMatchingScoreLabel(Board& board, const MatchingScore& score) {
    if (score.getScore() < 1) return;
    // The fraction is cut off: a score of 25 with a factor of 1.25 gives 31.
    const int points = static_cast<int>(score.getScore() * ScoreUtils::getInstance()->getComboAddition());
    board.getLevel()->addScore(points);

    const TilePoint cell{score.getRow(), score.getCol()};
    // The number's sprites are chosen by colour, so a score without one is only reported.
    if (score.getColorValue() == ColorValue::None) {
        report(board.didUpdateScoreCallback, points);
    } else {
        // `createScoreLabel` does the reporting itself, so the callback is told once on either
        // path.
        nowOrLater(board, score.getDelayTime(), createScoreLabel, cell, points, score.getColorValue());
    }
}

void createScoreLabel(Board& board, TilePoint cell, int points, ColorValue color) {
    report(board.didUpdateScoreCallback, points);
    if (board.getLevel()->getLevelType() != LevelType::Main) return;

    auto* label =
        VTLabelSpriteFrame::create(std::to_string(points), util::Format("GameLayer/ScoreNumber_{0}/", toInt(color)));
    label->setCharacterOffset(units(-4, 0));
    label->setSpaceCharacterWidth(units(15));
    label->setAnchorPoint(anchor::kCenter);
    label->setScale(0);
    board.getTileBoardLayer()->addGameAnimation(cell, label, EffectZOrder::Normal);
    // The rise takes 0.55 seconds and the shrinking 0.4, so the label removes itself after 0.95.
    label->run(act::sequence(
        act::group(act::sineIn(act::scaleTo(0.35f, 1.1f)), act::sineInOut(act::moveBy(0.55f, {0, tileSize() / 2}))),
        act::sineIn(act::group(act::scaleTo(0.4f, 0), act::fadeOut(0.3f))), act::removeSelf()));
}

}  // namespace plumvale
