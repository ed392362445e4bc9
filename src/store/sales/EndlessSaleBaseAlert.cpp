/*
 * Runs the endless sale's dialog: it fills a window of three or six cells from the sale data, then
 * moves that window along the chain. A tap on a free cell and a finished purchase both end in
 * claimCellReward, which changes the data first, shuts the dialog and starts the animations. After
 * a short wait updateCells reads the new index and either opens the next cell where it stands or
 * slides the window. Both ways end by enabling the dialog again, so a new path through a claim
 * must do so too.
 */
#include "store/sales/EndlessSaleBaseAlert.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "store/Purchase.h"
#include "store/results/PurchaseAlert.h"
#include "store/sales/LockedInfo.h"
#include "ui/Widgets.h"
#include "ui/time/ClockBeside.h"

namespace plumvale {
namespace {

constexpr LabelStyle kLockedInfoStyle =
    LabelStyle{.size = 90, .outline = {{64, 64, 64}, 4}, .shadow = {{0, 0, 0, 153}, 0, -4}}.boxed(1400, 200).lineSpaced(
        -15);
constexpr int kLockedInfoZOrder = 2000;
/// What the clock keeps from its countdown's glyphs, in points.
constexpr float kClockGap = 2;
constexpr int kCellZOrder = 100;
// Above kCellZOrder, from which the cells count down, so that flying rewards pass over them.
constexpr int kFlyingRewardZOrder = 200;
constexpr int kUnlockEffectZOrder = 100;

// The claim, in seconds and units.
constexpr float kSettleSeconds = 0.4f;
constexpr float kRewardStagger = 0.1f;
// Used twice: a reward appears this far above its node, then climbs as far again, ending 400 units
// up.
constexpr float kRewardRise = 200;

// The window's slide.
constexpr float kLeaveSeconds = 0.3f;
constexpr float kCellStagger = 0.12f;
constexpr float kMoveSeconds = 0.35f;
constexpr float kArriveSeconds = 0.25f;
/// Where the next cell comes from: the right of its slot in two columns, below it in one.
constexpr Vec2 kArrivalFromSixCells{400, 0};
constexpr Vec2 kArrivalFromThreeCells{0, -500};

}  // namespace

EndlessSaleBaseAlert::EndlessSaleBaseAlert(AlertOptions options, TAPayScene payScene, Layout layout)
    : IAPAlert(std::move(options)),
      endlessSaleData_(DataManager::currentUser()->getEndlessSaleData()),
      payScene_(payScene),
      layoutType_(layout) {}

void EndlessSaleBaseAlert::load() {
    AlertBoard::load();
    holdSheet("Common/Common");
}

bool EndlessSaleBaseAlert::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    createTitle();
    createTimer();
    createCells();
    // Comes after createTimer, since each tick writes to the label and clock made there.
    runCountdown(
        this, [this] { return getRemainSeconds(); }, [this](int seconds) { updateTimeLabel(seconds); });
    return true;
}

// The window

void EndlessSaleBaseAlert::createCells() {
    const int count = getCellCount();
    // Near the end of the chain its last cells fill the window.
    const int start = std::min(endlessSaleData_->getIndex(), endlessSaleData_->getMaxIndex() - (count - 1));
    // With a highest index of 20 and six cells, index 18 gives a start of min(18, 15) = 15. The
    // slots then hold 15 to 20, and the current cell stands in the fourth.
    for (int slot = 0; slot < count; ++slot) addCell(endlessSaleData_->getReward(start + slot), slot);
}

EndlessSaleCell* EndlessSaleBaseAlert::addCell(EndlessSaleReward* reward, int slot) {
    EndlessSaleCell* cell = reward ? createCell(reward) : nullptr;
    // An empty slot adds nothing to cells_, so the list holds no nulls and its loops need no
    // check.
    if (!cell) return nullptr;
    // A cell nearer the start of the chain is drawn over those after it: index 2 gets 98, index 3
    // gets 97.
    place(cell, this, getCellPosition(slot), kCellZOrder - reward->getIndex());
    cell->buyCallback = [this](IAPProduct* product) {
        if (product) startPurchase(product, payScene_);
    };
    // A locked paid cell has no buy button yet; this handler reaches the button when unlocking
    // makes it.
    cell->onBuyButton([this](MenuItem* button, IAPProduct* product) { sells(button, product); });
    cell->claimCallback = [this](EndlessSaleCell* claimed) { claimCellReward(claimed); };
    cell->lockedCallback = [this] { showLockedInfo("EndlessSale.unlockTip"); };
    cell->setEnabled(isEnabled());
    // Callers add cells in rising index order, which keeps the list in window order. slideCells
    // relies on that when it takes the front cell as the claimed one.
    cells_.push_back(cell);
    return cell;
}

EndlessSaleCell* EndlessSaleBaseAlert::findCell(int index) const {
    // Searches by place in the chain, not by slot, as the two differ once the window has moved.
    const auto found = std::ranges::find(
        cells_, index, [](const EndlessSaleCell* cell) { return cell->getEndlessSaleReward()->getIndex(); });
    return found == cells_.end() ? nullptr : *found;
}

// Claiming

void EndlessSaleBaseAlert::claimCellReward(EndlessSaleCell* cell) {
    if (!cell) return;
    EndlessSaleReward* reward = cell->getEndlessSaleReward();
    // Only the chain's current cell is open.
    if (reward->isClaimed() || reward->isLocked() || reward != endlessSaleData_->getCurrentReward()) return;
    // The data moves on before any animation, because updateCells and the cells' pictures later
    // read the new state from it.
    endlessSaleData_->claimReward();
    cell->claimReward();
    runClaimRewardsAnimation(cell);
    // No cell takes a tap while the window changes. updateCells turns the dialog on again.
    setEnabled(false);
    // The wait of 0.4 s outlasts the claimed cell's button, which shrinks in 0.25 s, so the cell
    // has settled before it leaves.
    run(act::after(kSettleSeconds, [this] { updateCells(); }));
}

void EndlessSaleBaseAlert::runClaimRewardsAnimation(EndlessSaleCell* cell) {
    const RewardList& rewards = cell->getEndlessSaleReward()->getRewards();
    const std::vector<RewardNode*>& nodes = cell->getRewardNodes();
    // Pairs nodes with rewards by position and stops at the shorter list.
    for (int k = 0; k < std::ssize(nodes) && k < std::ssize(rewards); ++k) {
        // The flying copy belongs to the dialog and not to the cell, so it outlives a cell that
        // slides away. Its start is therefore turned from the node's space into the container's.
        const Vec2 from = getLayerContainer()->toLocal(nodes[k]->toWorld(nodes[k]->center()));
        RewardNode* flying =
            place(RewardNode::create(rewards[k], true), this, from + units(0, kRewardRise), kFlyingRewardZOrder);
        // Starts unseen, since later rewards wait their turn. The third waits 0.2 s, then takes
        // 0.3 s to pop and 0.4 s to rise, so it is gone after 0.9 s.
        flying->setOpacity(0);
        flying->setScale(0);
        flying->run(act::sequence(act::delay(kRewardStagger * k),
                                  act::group(act::backOut(act::scaleTo(0.3f, 1)), act::sineOut(act::fadeIn(0.15f))),
                                  act::group(act::sineIn(act::moveBy(0.4f, units(0, kRewardRise))),
                                             act::sequence(act::delay(0.2f), act::sineIn(act::fadeOut(0.2f)))),
                                  act::removeSelf()));
    }
}

void EndlessSaleBaseAlert::updateCells() {
    const int index = endlessSaleData_->getIndex();
    // Once the window shows the end of the chain it stays, and the next cell opens where it stands.
    if (endlessSaleData_->getMaxIndex() < index + getCellCount() - 1) {
        // With a highest index of 20 and six cells, index 15 still slides and brings in cell 20;
        // from 16 on the window stays. If no cell has the index, nothing opens, but the dialog is
        // still enabled.
        if (EndlessSaleCell* next = findCell(index)) {
            next->unlockCellCg();
            unlockCell(next);
        }
        return setEnabled(true);
    }
    slideCells();
}

void EndlessSaleBaseAlert::slideCells() {
    const int count = getCellCount();
    if (!cells_.empty()) {
        EndlessSaleCell* claimed = cells_.front();
        // Leaves the list at once, so the loop below gives its slot to the next cell and
        // setEnabled no longer reaches it. The node removes itself when its animation ends.
        cells_.erase(cells_.begin());
        claimed->run(act::sequence(
            act::group(act::sineOut(act::scaleTo(kLeaveSeconds, 0)), act::fadeOut(kLeaveSeconds)), act::removeSelf()));
    }
    for (int slot = 0; slot < std::ssize(cells_); ++slot) {
        EndlessSaleCell* cell = cells_[slot];
        Action* move = act::sineInOut(act::moveTo(kMoveSeconds, slotPoint(slot)));
        if (slot > 0) {
            cell->run(act::sequence(act::delay(kCellStagger * slot), move));
            continue;
        }
        // The picture changes during the move, while the button opens only on arrival, so that the
        // unlock effect plays at the final place.
        cell->unlockCellCg();
        cell->run(act::sequence(move, act::call([this, cell] { unlockCell(cell); })));
    }

    // The index is already that of the new first cell: with index 4 and six cells, the last slot
    // takes 9.
    const int lastIndex = endlessSaleData_->getIndex() + count - 1;
    EndlessSaleCell* arriving = addCell(endlessSaleData_->getReward(lastIndex), count - 1);
    if (!arriving) return setEnabled(true);
    arriving->setEnabled(false);
    // Read before the cell is shifted, as this is the point it must come back to.
    const Vec2 slot = arriving->getPosition();
    arriving->setPosition(slot +
                          units(layoutType_ == Layout::SixCells ? kArrivalFromSixCells : kArrivalFromThreeCells));
    arriving->setScale(0);
    arriving->setVisible(false);
    // This callback ends the slide. With six cells it comes at 0.6 + 0.25 = 0.85 s, after the last
    // moving cell stops at 0.48 + 0.35 = 0.83 s; with three, at 0.49 s against 0.47 s. Check both
    // sums when changing a duration.
    arriving->run(
        act::sequence(act::delay(kCellStagger * (count - 1)), act::show(),
                      act::sineInOut(act::group(act::moveTo(kArriveSeconds, slot), act::scaleTo(kArriveSeconds, 1))),
                      act::call([this] { setEnabled(true); })));
}

Vec2 EndlessSaleBaseAlert::slotPoint(int slot) const {
    return getCellPosition(slot).in(getLayerContainer()->getContentSize());
}

void EndlessSaleBaseAlert::unlockCell(EndlessSaleCell* cell) {
    cell->unlockCell();
    UISpineAnimation* effect = playSpineOnce(UISpineFileID::TreasureRewardUnlock, "TreasureRewardUnlock");
    // The cell works this point out from its options, so it holds even though the lock has just
    // gone.
    place(effect, this, getLayerContainer()->toLocal(cell->getLockeckSpritePosition()), kUnlockEffectZOrder);
}

// Buying

void EndlessSaleBaseAlert::showActionDone() {
    AlertBoard::showActionDone();
    checkPendingTransaction();
}

void EndlessSaleBaseAlert::didPendingPurchaseCompleted(IAPTransaction* transaction) {
    if (!transaction) return;
    // Must come first: didPurchaseCompleted reads the product from the stored transaction.
    setPurchasedTransaction(transaction);
    didPurchaseCompleted();
}

void EndlessSaleBaseAlert::didPurchaseCompleted() {
    if (!isPurchaseSuccess()) return;
    PurchaseAlert* result = PurchaseAlert::createWithProductID(getPurchasedTransaction()->getProductID(), true);
    result->didDismissCallback = [this] {
        // The current cell, wherever it stands: near the end of the chain the window no longer slides, and the cell
        // just bought is not the first one on screen.
        EndlessSaleCell* current = findCell(endlessSaleData_->getIndex());
        // A purchase that did not pay for the current cell claims nothing here.
        if (current && current->getEndlessSaleReward()->isPurchased()) claimCellReward(current);
        // A kept transaction would turn the next purchase away.
        setPurchasedTransaction(nullptr);
    };
    result->showInNode(this, true);
}

// While it is open

void EndlessSaleBaseAlert::updateTimeLabel(int seconds) {
    if (seconds <= 0) stopClock(timerAnimation_);
    if (timerLabel_) timerLabel_->updateTimerLabel(seconds);
    // createTimer may make neither, or just one; the clock is placed only when both exist.
    if (timerAnimation_ && timerLabel_)
        setClockBeside(*timerAnimation_, clockHomeX_, *timerLabel_, kClockGap, seconds <= 0);
}

void EndlessSaleBaseAlert::setEnabled(bool enabled) {
    IAPAlert::setEnabled(enabled);
    // Each cell has a menu of its own, so the state is passed on to it.
    for (EndlessSaleCell* cell : cells_) cell->setEnabled(enabled);
}

void EndlessSaleBaseAlert::updateProductPrice() {
    for (EndlessSaleCell* cell : cells_) cell->updatePriceLabel();
}

void EndlessSaleBaseAlert::showLockedInfo(std::string_view textKey) {
    floatLockedInfo(this, lockedInfoLabel_, textKey, kLockedInfoStyle, kLockedInfoZOrder);
}

}  // namespace plumvale
