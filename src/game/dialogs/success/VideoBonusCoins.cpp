/*
 * Builds a row of five cells and an arrow whose x position decides which one is lit. While the
 * arrow moves, each frame's update turns its position into an index and passes it to selected(),
 * which swaps the highlight and reports the multiple when the index changes. Stopping runs the
 * same path once more, so getIndex() and the lit cell agree afterwards.
 */
#include "game/dialogs/success/VideoBonusCoins.h"

#include "ui/Kit.h"
#include "ui/layout/Backing.h"

namespace plumvale {
namespace {

constexpr int kMiddleCell = VideoBonusCoins::kCellCount / 2;
constexpr int kLastCell = VideoBonusCoins::kCellCount - 1;
constexpr float kCellWidth = units(246);
constexpr float kArrowY = units(220);
/// From one end to the other.
constexpr float kSweepSeconds = 1;

std::string frameName(const char* name, const auto&... arguments) {
    return "GameSuccessLayer/VideoBonusCoins/" + util::Format(name, arguments...);
}

}  // namespace

bool VideoBonusCoins::init() {
    fillWith(this, SpriteExt::create(frameName("progress.png")));
    for (int index = 0; index < kCellCount; ++index) cells_[index] = createCell(index);
    arrow_ = place(frameName("arrow.png"), this, Vec2(getMultiplePositionX(0), kArrowY));
    // index_ starts at -1, so this first call gets past the check for no change and hides four of
    // the highlights.
    selected(0);
    return true;
}

VideoBonusCoins::Cell VideoBonusCoins::createCell(int index) {
    const Vec2 middle{getMultiplePositionX(index), height() / 2};
    const bool isEnd = index == 0 || index == kLastCell;

    Node* highlight = place(makeGroup(), this, middle);
    // The end picture is drawn for the right end and mirrored for the left.
    place(frameName("selected_{0}.png", isEnd ? 1 : 2), highlight)->setScaleX(index == 0 ? -1 : 1);
    place(frameName("Multiple/x{0}_2.png", getMultiple(index)), highlight);
    return {place(frameName("Multiple/x{0}_1.png", getMultiple(index)), this, middle), highlight};
}

int VideoBonusCoins::getMultiple(int index) {
    // Falls by one per cell from the middle: 1, 2, 3, 2, 1 for indexes 0 to 4.
    return std::max(kMiddleCell + 1 - std::abs(index - kMiddleCell), 1);
}

float VideoBonusCoins::getMultiplePositionX(int index) const {
    return width() / 2 + (index - kMiddleCell) * kCellWidth;
}

int VideoBonusCoins::getIndex() const {
    const float cells = (arrow_->getPosition().x - getMultiplePositionX(0)) / kCellWidth;
    // Rounds to the nearest cell, a border going to the left one: 1.5 gives 1, 1.6 gives 2.
    return std::clamp(static_cast<int>(std::ceil(cells - 0.5f)), 0, kLastCell);
}

void VideoBonusCoins::selected(int index) {
    if (std::exchange(index_, index) == index) return;
    for (int i = 0; i < kCellCount; ++i) {
        cells_[i].label->setVisible(i != index);
        cells_[i].highlight->setVisible(i == index);
    }
    if (multipleChangedCallback) multipleChangedCallback(getMultiple(index));
}

void VideoBonusCoins::startArrowAction() {
    // A second call while the arrow runs would add a competing movement.
    if (arrow_->runningActionCount() > 0) return;
    const Vec2 left{getMultiplePositionX(0), kArrowY};
    const Vec2 right{getMultiplePositionX(kLastCell), kArrowY};
    const auto sweepTo = [](Vec2 end) { return act::easeInOut(act::moveTo(kSweepSeconds, end), 1.1f); };

    // Shortens the first run to match the distance: from the middle cell it takes half of
    // kSweepSeconds.
    const float shareLeft = (right.x - arrow_->getPosition().x) / (right.x - left.x);
    arrow_->run(act::sequence(act::moveTo(kSweepSeconds * shareLeft, right), act::call([=, this] {
                                  arrow_->run(act::forever(act::sequence(sweepTo(left), sweepTo(right))));
                              })));
    scheduleUpdate();
}

void VideoBonusCoins::stopArrowAction() {
    arrow_->stopAllActions();
    unscheduleUpdate();
    // The arrow may have crossed a border since the last update, and the player is paid by what it points at.
    selected(getIndex());
}

}  // namespace plumvale
