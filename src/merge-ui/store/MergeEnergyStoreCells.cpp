/*
 * Builds the rows of the energy store: a shared plate with the amount and an icon, plus a button
 * for a video or for coins. Creation runs in two steps, the constructor keeping the numbers and
 * `initNode` building the nodes from them. A cell neither pays nor credits; it passes its icon's
 * position and its numbers to `refillCallback`.
 */
#include "merge-ui/store/MergeEnergyStoreCells.h"

#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/video/RewardedVideo.h"

namespace plumvale {
namespace {

constexpr char kRowPicture[] = "MergeLayer/Alert/MergeEnergyStoreBg_3.webp";
constexpr char kAmountDigits[] = "MergeEnergyStoreAlert/EnergyNumber/";
constexpr float kButtonWidth = 450;
constexpr float kEnergyIconScale = 0.8f;
constexpr Spot kButtonSpot{1050, kMid};

}  // namespace

// The plate

bool MergeEnergyStoreBaseCell::initNode() {
    Node* plate = place(NodeUtil::createBackgroundNode(kRowPicture), this, {0, 0}, anchor::kBottomLeft);
    // The row takes the plate's size, and the menu below takes the row's, so the button's spot is
    // measured on the plate.
    setContentSize(plate->getContentSize());
    setCascadeOpacity(true);
    setCascadeColor(true);

    place(VTLabelSpriteFrame::create("x" + std::to_string(amount_), kAmountDigits), this, {260, kMid}, anchor::kLeft);
    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());
    energyIcon_ = place("Common/icon_energy.png", this, {140, kMid});
    energyIcon_->setScale(kEnergyIconScale);
    return true;
}

void MergeEnergyStoreBaseCell::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

Vec2 MergeEnergyStoreBaseCell::getEnergyIconPosition() const {
    // Worked out at the moment of the call, so it follows wherever the row stands then.
    return NodeUtil::convertToWorldSpace(energyIcon_);
}

// For a video

MergeEnergyStoreAdCell* MergeEnergyStoreAdCell::create(int amount, std::function<void(bool)> setDialogEnabled) {
    auto* cell = make<MergeEnergyStoreAdCell>(amount, std::move(setDialogEnabled));
    // `initNode` is called from here and not from the base constructor, where the override would
    // not be reached yet. If it fails, the caller gets null.
    return cell->initNode() ? cell : nullptr;
}

MergeEnergyStoreAdCell::MergeEnergyStoreAdCell(int amount, std::function<void(bool)> setDialogEnabled)
    : MergeEnergyStoreBaseCell(amount), setDialogEnabled_(std::move(setDialogEnabled)) {}

bool MergeEnergyStoreAdCell::initNode() {
    if (!MergeEnergyStoreBaseCell::initNode()) return false;
    video_ = RewardedVideo::attach(
        this, VideoAdType::MergeEnergyStore,
        [this] {
            // Checked when the video pays out, because the dialog sets the callback only after
            // `create` has returned.
            if (refillCallback) refillCallback(getEnergyIconPosition(), amount_);
        },
        setDialogEnabled_);
    // The button is made without an action of its own; `video_` takes it over through `drive`.
    button_ = place(video_->drive(CommonVideoItem::createGreenSmall(nullptr, kButtonWidth)), menu_, kButtonSpot);
    button_->setRepeatBonuceAction(true);
    return true;
}

// For coins

MergeEnergyStoreCoinCell* MergeEnergyStoreCoinCell::create(int amount, int coins) {
    auto* cell = make<MergeEnergyStoreCoinCell>(amount, coins);
    return cell->initNode() ? cell : nullptr;
}

bool MergeEnergyStoreCoinCell::initNode() {
    if (!MergeEnergyStoreBaseCell::initNode()) return false;
    button_ = place(makeCoinsButton(coins_, kButtonWidth, [this] { itemMenuItemAction(); }), menu_, kButtonSpot);
    button_->setRepeatBonuceAction(true);
    return true;
}

void MergeEnergyStoreCoinCell::itemMenuItemAction() {
    // The price goes along with the amount, so the receiver can charge before it gives the energy.
    if (refillCallback) refillCallback(getEnergyIconPosition(), amount_, coins_);
}

}  // namespace plumvale
