/*
 * Builds the tip over a board item and keeps its time, price and buttons current. `kindOf` reads
 * the item once and picks a title, a set of rows and a height, from which `initPanel` creates just
 * the rows that are needed. While the time row shows, a one-second tick updates the countdown and
 * the coin price together. Taps only reach the scene through the public callbacks, and the panel
 * neither spends coins nor changes the item.
 */
#include "merge-ui/tip/MergeItemTipPanel.h"

#include "app/DataManager.h"
#include "app/user/AdData.h"
#include "app/user/UserData.h"
#include "engine/input/Listener.h"
#include "merge-ui/board/MergeItemNode.h"
#include "ui/Kit.h"
#include "ui/buttons/CommonItems.h"
#include "ui/time/TimerLabel.h"
#include "ui/video/CommonVideoItem.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

constexpr float kWidth = 440;
/// A bubble this cheap to pop may be popped for a video instead.
constexpr int kVideoBubbleCoins = 150;
// Width before scaling: at `kButtonScale` a button is 500 * 0.7 = 350 units wide, which fits the
// 440 of the panel.
constexpr float kButtonWidth = 500;
constexpr float kButtonScale = 0.7f;
constexpr std::string_view kTimeTimer = "time";

// Each row is a bit of its own, so that a kind can hold several in one int. Time, Video and Coins
// together make 1 + 2 + 4 = 7, and `has(7, Row::Collect)` is false because 7 & 8 is 0. A new row
// needs the next free power of two.
enum class Row { Time = 1, Video = 2, Coins = 4, Collect = 8 };

// Yields an int and not a `Row`, which is why a third row has to be cast before it can be added.
constexpr int operator|(Row a, Row b) {
    return static_cast<int>(a) | static_cast<int>(b);
}
constexpr bool has(int rows, Row row) {
    return (rows & static_cast<int>(row)) != 0;
}

/// What the bubble holds for each kind of item: its title, its rows and its height above the arrow.
struct TipKind {
    const char* titleKey;
    int rows;
    float height;
};

constexpr TipKind kPopBubble{"ItemTipPanel.PopBubble", Row::Time | Row::Coins, 415};
// The video row takes 135 units more, 415 + 135 = 550. Its button stands at 270, which is 135
// above the coin button, so height and positions have to change together.
constexpr TipKind kPopBubbleOrWatch{"ItemTipPanel.PopBubble", Row::Time | Row::Video | static_cast<int>(Row::Coins),
                                    550};
constexpr TipKind kSkip{"ItemTipPanel.Skip", Row::Time | Row::Coins, 415};
constexpr TipKind kCollect{"ItemTipPanel.MaxLevel", static_cast<int>(Row::Collect), 310};
// Without a title key the label is created with an empty text, and no row is shown.
constexpr TipKind kNothing{nullptr, 0, 310};

// The order decides when an item fits several kinds: a bubble is treated as a bubble whatever it
// holds. `getCoins` tests in the same order, so the price belongs to the kind that is shown.
TipKind kindOf(MergeItemData& item) {
    if (item.isItemBubble()) {
        // The limit is inclusive: a bubble of 150 coins can offer a video, one of 151 can't. The
        // user's ad data is asked only when the price fits.
        const bool watch = item.getBubbleCoins() <= kVideoBubbleCoins &&
                           DataManager::currentUser()->getAdData()->canWatchVideoAd(VideoAdType::MergeUnlockBubble);
        return watch ? kPopBubbleOrWatch : kPopBubble;
    }
    if (item.isItemProduce() || item.isItemBox()) return kSkip;
    if (item.isCanCollected() && item.isMaxLevel()) return kCollect;
    return kNothing;
}

constexpr LabelStyle kTipTitleStyle{.size = 65, .outline = {{36, 104, 187}, 4}, .fitWidth = 360};
constexpr TimerOptions kTimeOptions{.fontSize = 55,
                                    .textColor = color::kWhite,
                                    .outlineColor = {181, 110, 45},
                                    .outlineSize = 4,
                                    .perfectWidth = units(200)};

}  // namespace

MergeItemTipPanel* MergeItemTipPanel::create(MergeItemNode* node) {
    auto* panel = make<MergeItemTipPanel>();
    return panel->initPanel(node) ? panel : nullptr;
}

// The size is left out here because it depends on the kind of item. `initPanel` fills it in before
// the node is built.
MergeItemTipPanel::MergeItemTipPanel()
    : TipNode({.direction = DirectionType::Down,
               .horizontalEdgeSize = 32,
               .verticalEdgeSize = 32,
               .bgFrameName = "MergeGameLayer/ItemTip/bg.png",
               .capInsets = unitRect(65, 150, 10, 10),
               .arrowFrameName = "MergeGameLayer/ItemTip/arraw.png"}) {}

bool MergeItemTipPanel::initPanel(MergeItemNode* node) {
    if (!node) return false;
    // Must be set before the rows are shown, since the time and the price are both read through
    // it.
    itemNode_ = node;
    const TipKind kind = kindOf(*node->getItemData());
    // Has to precede `initNode()`, which builds the bubble from these options. The menu then takes
    // over the resulting content size.
    options_.size = {kWidth, kind.height};
    if (!initNode()) return false;
    menu_ = place(Menu::create(), this, Spot(Vec2{}), anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());
    updateTitle(kind.titleKey ? mergeText(kind.titleKey) : std::string());
    if (has(kind.rows, Row::Time)) {
        showTime();
    } else {
        hiddenTime();
    }
    if (has(kind.rows, Row::Video)) showVideo();
    if (has(kind.rows, Row::Coins)) showCoins();
    if (has(kind.rows, Row::Collect)) showCollect();
    return true;
}

void MergeItemTipPanel::updateTitle(const std::string& text) {
    // The label is tested as well as the text: `title_` starts empty, so a first call with an
    // empty title would otherwise return without creating the label.
    if (titleLabel_ && text == title_) return;
    title_ = text;
    if (titleLabel_) return titleLabel_->setString(text);
    titleLabel_ = place(makeText(text, kTipTitleStyle), this, {kMid, kTopEdge - perLanguage(62, {{lang::Hi, 70}})});
}

// Does nothing while the row is already showing. The nodes are created on the first call and
// merely made visible again after `hiddenTime`. The flag has to be set before `updateTime`, which
// returns early without it.
void MergeItemTipPanel::showTime() {
    if (timeShown_) return;
    timeShown_ = true;
    if (!timeBackground_) {
        timeBackground_ =
            place("MergeGameLayer/ItemTip/timeBg.png", this, {kMid, kTopEdge - 155 - inUnits(getEdgeSize())});
        timeBackground_->setCascadeOpacity(true);
        place("MergeGameLayer/ItemTip/icon_clock.png", timeBackground_, {30, 40});
        timerLabel_ = place(TimerLabel::create(kTimeOptions), timeBackground_, {190, 40});
    }
    timeBackground_->setVisible(true);
    updateTime();
    schedule(kTimeTimer, 1, [this] { updateTime(); });
}

void MergeItemTipPanel::hiddenTime() {
    if (timeBackground_) timeBackground_->setVisible(false);
    unschedule(kTimeTimer);
    timeShown_ = false;
}

// Runs on each tick. Below one second it stops the timer but still passes the last value to the
// label. The price is refreshed along with the time, so the coin button follows an item whose
// price changes during the wait.
void MergeItemTipPanel::updateTime() {
    if (!timeShown_ || !timerLabel_ || !itemNode_) return;
    const int seconds = itemNode_->getItemData()->getRemainSeconds();
    if (seconds < 1) unschedule(kTimeTimer);
    timerLabel_->updateTimerLabel(seconds);
    updateCoins();
}

void MergeItemTipPanel::showVideo() {
    if (videoShown_) return;
    videoShown_ = true;
    if (!videoItem_) {
        videoItem_ = place(CommonVideoItem::createBlueSmall(
                               [this] {
                                   if (!videoShown_) return;
                                   SoundManager::playEffect(SoundEffect::ButtonClick);
                                   // The button's scale is reset only when the scene reports that
                                   // a video has started.
                                   if (onShowVideo && onShowVideo()) videoItem_->resetScale();
                               },
                               kButtonWidth),
                           menu_, {kMid, 270});
        videoItem_->setOriginalScale(kButtonScale);
    }
    videoItem_->setVisible(true);
    onUpdateVideoAdStatus();
}

void MergeItemTipPanel::hiddenVideo() {
    if (videoItem_) videoItem_->setVisible(false);
    videoShown_ = false;
}

void MergeItemTipPanel::showCoins() {
    if (!coinsItem_) {
        // Created with a price of 0, which `updateCoins` below replaces with the item's real one.
        coinsItem_ = place(CommonCoinsItem::create(
                               0,
                               [this] {
                                   if (!itemNode_) return;
                                   SoundManager::playEffect(SoundEffect::ButtonClick);
                                   if (onCoinsSkip) onCoinsSkip(itemNode_);
                               },
                               units(kButtonWidth)),
                           menu_, {kMid, 135});
        coinsItem_->setOriginalScale(kButtonScale);
        coinsItem_->setRepeatBonuceAction(true);
    }
    coinsItem_->setVisible(true);
    updateCoins();
}

void MergeItemTipPanel::showCollect() {
    if (!collectItem_) {
        collectItem_ = place(CommonTitleItem::create(
                                 mergeText("ItemTipPanel.Collect"),
                                 [this] {
                                     if (!itemNode_) return;
                                     SoundManager::playEffect(SoundEffect::ButtonClick);
                                     if (onCollect) onCollect(itemNode_);
                                 },
                                 units(kButtonWidth)),
                             menu_, {kMid, 135});
        // Shares its spot with the coin button. No kind asks for both rows, so they don't meet.
        collectItem_->setOriginalScale(kButtonScale);
        collectItem_->setRepeatBonuceAction(true);
    }
    collectItem_->setVisible(true);
}

void MergeItemTipPanel::hiddenCollect() {
    if (collectItem_) collectItem_->setVisible(false);
}

// Returns 0 when there is nothing to pay for: no item, or one that is neither bubble, producer nor
// box.
int MergeItemTipPanel::getCoins() const {
    MergeItemData* item = itemNode_ ? itemNode_->getItemData() : nullptr;
    if (!item) return 0;
    if (item->isItemBubble()) return item->getBubbleCoins();
    if (item->isItemProduce() || item->isItemBox()) return item->getAccelerateCoins();
    return 0;
}

// Writes a price only when it is positive and differs from the last one. Prices of 12, 12, 11 and
// 0 on successive ticks would write 12 and 11, and the button would keep 11. The starting value of
// -1 lets the first positive price through.
void MergeItemTipPanel::updateCoins() {
    const int coins = getCoins();
    if (!coinsItem_ || coins <= 0 || coins == shownCoins_) return;
    shownCoins_ = coins;
    coinsItem_->updateCoins(coins);
}

void MergeItemTipPanel::onUpdateVideoAdStatus() {
    if (!videoShown_) return;
    if (RewardedVideo::isReady()) {
        videoItem_->showTitle(true);
    } else {
        videoItem_->showLoading();
    }
}

void MergeItemTipPanel::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

// A touch on the panel is claimed, and the swallowing listener keeps it from the board below. A
// touch elsewhere is reported to the scene and left unclaimed.
bool MergeItemTipPanel::onTouchBegan(Touch& touch) {
    if (containsWorldPoint(touch.location())) return true;
    if (onTouchOutside) onTouchOutside();
    return false;
}

void MergeItemTipPanel::showAction(Vec2 point) {
    // Added on the first show and not in `initPanel`, so a panel that was never shown doesn't
    // react to touches.
    if (!touchListener_) {
        touchListener_ = addTouchListener();
        touchListener_->swallows = true;
        touchListener_->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    }
    setEnabled(false);
    TipNode::showAction(point);
    setEnabled(true);
}

void MergeItemTipPanel::hiddenAction() {
    // Switched off before the hiding starts, so that further touches outside don't call
    // `onTouchOutside` while the panel goes away.
    if (touchListener_) touchListener_->enabled = false;
    setEnabled(false);
    TipNode::hiddenAction();
}

}  // namespace plumvale
