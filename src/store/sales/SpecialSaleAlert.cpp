/*
 * Draws a dated sale's dialog from its skin and products and runs it while it is open. createView
 * makes the title, the timer and the cards in that order, because the timer step takes up a still
 * clock that the title step drew, and the cards' badges must keep clear of both. The countdown
 * then feeds updateTimeLabel, and a tap to buy reaches startPurchase through onDidPurchaseProduct.
 * Subclasses vary the cards through createCell and getCellStatus.
 */
#include "store/sales/SpecialSaleAlert.h"

#include "store/Goods.h"
#include "store/Purchase.h"
#include "store/sales/LockedInfo.h"
#include "ui/Widgets.h"
#include "ui/layout/InkBox.h"
#include "ui/motion/SaleFlourishes.h"
#include "ui/time/ClockBeside.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kLockedInfoStyle = inkedStyle({90, {{Chinese | Ja, 80}, {Th, 95}}}, {24, 94, 114}, 4)
                                            .colored({119, 255, 231})
                                            .boxed(1400, 200)
                                            .lineSpaced(-15);
constexpr int kLockedInfoZOrder = 100;
/// What a clock keeps from its countdown's glyphs, in points.
constexpr float kClockGap = 2;

}  // namespace

// The base class is initialised before the members, so skin.frame is read before the skin is moved
// into skin_.
SpecialSaleAlert_Base::SpecialSaleAlert_Base(TAPayScene payScene, std::vector<Retained<IAPProduct>> products,
                                             SaleDialogSkin skin)
    : OfferAlert(skin.frame), skin_(std::move(skin)), payScene_(payScene), products_(std::move(products)) {
    if (!options_.backgroundFile.empty()) pictures_.add(options_.backgroundFile);
}

// Building

void SpecialSaleAlert_Base::load() {
    AlertBoard::load();
    for (const std::string& sheet : skin_.sheets) holdSheet(sheet);
}

bool SpecialSaleAlert_Base::createView() {
    AlertBoard::createView();
    setAnimationType(Animation::Scale);
    createTitle();
    createTimer();
    createCells();
    runCountdown(
        this, [this] { return getRemainSeconds(); }, [this](int seconds) { updateTimeLabel(seconds); });
    // Comes last, because it measures and moves the texts, timer and cards that the steps above
    // have made.
    keepFrameToSafeRoom();
    return true;
}

void SpecialSaleAlert_Base::createTitle() {
    // Counts only the decorations in the wave: for None, TitleWave, PlusPulse, TitleWave the two
    // waving ones get places 1 and 2.
    int wavePlace = 0;
    for (const auto& [picture, spot, placement, scale, flourish] : skin_.decorations) {
        Node* decoration = titleParts_.emplace_back(place(makeSalePicture(picture, pictures_), this, spot, placement));
        decoration->setScale(scale);
        if (flourish == SaleDialogSkin::Flourish::TitleWave) runTitleWave(decoration, ++wavePlace);
        if (flourish == SaleDialogSkin::Flourish::PlusPulse) runPlusPulse(decoration);
    }
    // A still clock is of the picture that the texts are laid on, drawn before them.
    if (skin_.timer && skin_.timer->clockSpot && !skin_.timer->clockPicture.empty())
        clock_ = place(skin_.timer->clockPicture, this, *skin_.timer->clockSpot);
    for (const auto& [key, style, spot, lift, placement, table, rimFoot] : skin_.texts) {
        LabelExt* text = place(makeText(table(key), style), this, {spot.x, spot.y + lift.current()}, placement);
        // The rim is measured down from the top while heights run upwards: with a height of 2000
        // and a rim 200 below the top, in the same measure, the glyphs must stay under 1800.
        if (rimFoot) keepInkUnder(*text, height() - units(*rimFoot));
        titleTexts_.push_back(text);
    }
}

void SpecialSaleAlert_Base::keepFrameToSafeRoom() {
    // A timer is either a panel or a label; when the skin has no timer, this is null.
    Node* timer = timerPanel_ ? static_cast<Node*>(timerPanel_) : timerLabel_;
    std::vector<Node*> measured = titleTexts_;
    measured.push_back(timer);
    std::vector<Node*> moved = titleTexts_;
    // A label on a plate is the plate's child and goes along with it, so the plate is moved
    // although the label is measured.
    moved.push_back(timerPlate_ ? timerPlate_ : timer);
    // Whatever stands on the same edge goes along, so that what moves lands on nothing.
    moved.insert(moved.end(), titleParts_.begin(), titleParts_.end());
    moved.insert(moved.end(), cells_.begin(), cells_.end());
    keepEdgesToSafeRoom(measured, moved);
}

void SpecialSaleAlert_Base::createTimer() {
    if (!skin_.timer) return;
    const SaleDialogSkin::Timer& timer = *skin_.timer;
    if (!timer.label) {
        timerPanel_ = place(TimerPanel::create(), this, timer.spot);
        // Without label options the standard panel is the whole timer, and the skin's plate and
        // label spot go unused.
        return timerPanel_->setScale(timer.scale);
    }

    Node* holder = this;
    if (!timer.plate.empty()) {
        holder = timerPlate_ = place(timer.plate, this, timer.spot);
        holder->setScale(timer.scale);
    }
    // Only a ticking clock is made here. For a still one, clock_ is already set by createTitle and
    // timerAnimation_ stays null.
    if (timer.clockSpot && timer.clockPicture.empty())
        clock_ = timerAnimation_ = place(loopSpine(UISpineFileID::Clock), holder, *timer.clockSpot);
    if (clock_) clock_->setScale(timer.clockScale);
    // Noted before the countdown starts, because updateTimeLabel passes this place to
    // setClockBeside on each update.
    if (clock_) clockHomeX_ = clock_->getPosition().x;
    timerLabel_ = place(TimerLabel::create(*timer.label), holder, timer.labelSpot);
}

void SpecialSaleAlert_Base::createCells() {
    for (int index = 1; index <= std::ssize(products_); ++index) {
        SpecialSaleCell* cell = createCell(index, products_[index - 1]);
        // A card left out keeps its place empty: later cards keep their index, and placeCell
        // counts the products, not the cells.
        if (!cell) continue;
        cell->keepBadgeUnder(titleTexts_);
        cell->keepBadgeUnder(titleParts_);
        // At least one of these is null, since a timer is never both a label and a panel.
        cell->keepBadgeUnder({timerPlate_ ? timerPlate_ : timerLabel_, timerPanel_});
        cell->updateCell(getCellStatus(index));
        // The cards start disabled and wait for the dialog's setEnabled to switch them on.
        cell->setEnabled(false);
        cell->buyCallback = [this](IAPProduct* product) { onDidPurchaseProduct(product); };
        cell->onBuyButton([this](MenuItem* button, IAPProduct* product) { sells(button, product); });
        cells_.push_back(cell);
    }
}

SpecialSaleCell* SpecialSaleAlert_Base::createCell(int index, IAPProduct* product) {
    return placeCell(SpecialSaleCell::create(index, product, skin_.card));
}

SpecialSaleCell* SpecialSaleAlert_Base::placeCell(SpecialSaleCell* cell) {
    // The distance from the row's middle, counted in cards. Three cards give -1, 0 and 1; two give
    // -0.5 and 0.5, a half that a division by a whole number would lose.
    const float fromMiddle = cell->getIndex() - (products_.size() + 1) / 2.f;
    return place(cell, this, {kMid + skin_.cards.spacing * fromMiddle, skin_.cards.y}, skin_.cards.placement);
}

// While it is open

void SpecialSaleAlert_Base::updateTimeLabel(int seconds) {
    if (seconds == 0) stopClock(timerAnimation_);
    if (timerLabel_) timerLabel_->updateTimerLabel(seconds);
    if (clock_ && timerLabel_) setClockBeside(*clock_, clockHomeX_, *timerLabel_, kClockGap, seconds <= 0);
    if (timerPanel_) timerPanel_->updateTimerLabel(seconds);
}

void SpecialSaleAlert_Base::setEnabled(bool enabled) {
    OfferAlert::setEnabled(enabled);
    for (SpecialSaleCell* cell : cells_) cell->setEnabled(enabled);
}

void SpecialSaleAlert_Base::updateProductPrice() {
    for (SpecialSaleCell* cell : cells_) cell->updatePriceLabel();
}

void SpecialSaleAlert_Base::onDidPurchaseProduct(IAPProduct* product) {
    startPurchase(product, payScene_);
}

void SpecialSaleAlert_Base::showLockedInfo(std::string_view textKey) {
    // lockedInfoLabel_ goes by reference, so that floatLockedInfo can store the new label there
    // and find it again on the next call.
    floatLockedInfo(this, lockedInfoLabel_, textKey, kLockedInfoStyle, kLockedInfoZOrder);
}

}  // namespace plumvale
