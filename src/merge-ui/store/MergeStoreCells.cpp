/*
 * Builds the shop's cells and the button that renews the shelf for a video. Energy and item cells
 * share a background, a menu and one button spot from `MergeStoreCell`, and report purchases
 * through callbacks without taking coins themselves. An energy cell is filled once, from its offer
 * number. An item cell is built empty and filled by `reloadCell`, which can run again for another
 * item; `updateCount` alone is enough when just the stock has changed.
 */
#include "merge-ui/store/MergeStoreCells.h"

#include "core/text/Format.h"
#include "merge/economy/MergeStoreData.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/video/CommonVideoItem.h"

namespace plumvale {
namespace {

constexpr float kButtonWidth = 430;
constexpr Spot kButtonSpot{kMid, 100};
constexpr float kItemScale = 1.2f;
constexpr LabelStyle kSoldOutStyle{.size = 70, .color = {171, 89, 50}, .fitWidth = 360};

constexpr char kRefreshIcon[] = "MergeStoreAlert/icon_ad_1.png";
constexpr float kSpinSeconds = 2;
constexpr float kStateIconScale = 0.8f;

}  // namespace

// Any offer

bool MergeStoreCell::initCell() {
    Node* background = place("MergeStoreAlert/itemBg.png", this, {0, 0}, anchor::kBottomLeft);
    setContentSize(background->getContentSize());
    setCascadeOpacity(true);
    // The menu covers the whole cell, so the spots of its buttons are measured from the cell's
    // corner.
    menu_ = place(VTScrollMenu::create(), this, {0, 0}, {anchor::kBottomLeft, 100});
    menu_->setContentSize(getContentSize());
    return true;
}

void MergeStoreCell::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

// The button comes without an action. It is returned and kept in `videoItem_`, for whoever runs
// the video to connect.
CommonVideoItem* MergeStoreCell::createVideoItem() {
    videoItem_ = place(CommonVideoItem::createGreenSmall(nullptr, kButtonWidth), menu_, kButtonSpot);
    videoItem_->setRepeatBonuceAction(true);
    return videoItem_;
}

// Uses the same spot as the video button, so a cell should have one or the other.
CommonCoinsItem* MergeStoreCell::createCoinItem(std::function<void()> callback, int coins) {
    coinItem_ = place(makeCoinsButton(coins, kButtonWidth, std::move(callback)), menu_, kButtonSpot);
    coinItem_->setRepeatBonuceAction(true);
    return coinItem_;
}

// Energy

MergeStoreEnergyCell* MergeStoreEnergyCell::create(int offer, PurchaseCallback callback) {
    auto* cell = make<MergeStoreEnergyCell>();
    return cell->initCell(offer, std::move(callback)) ? cell : nullptr;
}

bool MergeStoreEnergyCell::initCell(int offer, PurchaseCallback callback) {
    if (!MergeStoreCell::initCell()) return false;
    purchaseCallback_ = std::move(callback);
    energy_ = MergeStoreData::getEnergyCount(offer);
    coins_ = MergeStoreData::getEnergyCoins(offer);

    energyIcon_ =
        place(util::Format("MergeStoreAlert/icon_energy_{0}.png", offer + 1), this, {kMid, 275}, anchor::kBottom);
    auto* amount =
        GridNode::create(units(10), SpriteExt::create("MergeStoreAlert/EnergyNumber/energy.png"),
                         VTLabelSpriteFrame::create(std::to_string(energy_), "MergeStoreAlert/EnergyNumber/"));
    place(amount, this, {kMid, 240});

    // Offer 0 is the one for a video. The others get a price button that leads to
    // `purchaseAction`.
    if (offer == 0) {
        createVideoItem();
    } else {
        createCoinItem([this] { purchaseAction(); }, coins_);
    }
    return true;
}

void MergeStoreEnergyCell::purchaseAction() {
    if (purchaseCallback_) purchaseCallback_(coins_, energy_);
}

Vec2 MergeStoreEnergyCell::getEnergyIconPosition() const {
    return NodeUtil::convertToWorldSpace(energyIcon_);
}

// An item

MergeStoreItemCell* MergeStoreItemCell::create() {
    auto* cell = make<MergeStoreItemCell>();
    return cell->initCell() ? cell : nullptr;
}

bool MergeStoreItemCell::initCell() {
    if (!MergeStoreCell::initCell()) return false;
    place(MenuItemSpriteExt::create("MergeStoreAlert/button_help.png", withClick([this] { infoAction(); }),
                                    unitSize(110, 110)),
          menu_, {430, 530});
    // The price of 0 only fills the place until `reloadCell` sets the item's own.
    createCoinItem([this] { purchaseAction(); }, 0);
    itemSprite_ = place(SpriteExt::create(), this, {kMid, 390});
    countLabel_ = place(VTLabelSpriteFrame::create({}, "MergeStoreAlert/ItemNumber/"), this, {kMid, 225});
    countLabel_->setCharacterOffset(units(-2, 0));

    // The badge lies exactly where the coin button is; `updateCount` shows one of them and hides
    // the other.
    soldOutBadge_ =
        place(Scale9SpriteExt::createStretched("MergeStoreAlert/labelBg.png", unitSize(404, 120)), this, kButtonSpot);
    place(makeText(mergeText("MergeStore.SoldOut"), kSoldOutStyle), soldOutBadge_);
    return true;
}

void MergeStoreItemCell::infoAction() {
    // Until an item has been loaded there is nothing to tell about, so the tap is dropped.
    if (infoCallback && storeItem_) infoCallback(storeItem_->getItemID(), storeItem_->getItemLevel());
}

void MergeStoreItemCell::purchaseAction() {
    // Hands over the cell itself, so the receiver can read its item and update its count
    // afterwards.
    if (purchaseCallback) purchaseCallback(this);
}

void MergeStoreItemCell::reloadCell(MergeStoreItem* item) {
    // The cell keeps a plain pointer and does not own the item. With null it forgets the old item
    // but leaves its picture, price and count as they were.
    storeItem_ = item;
    if (!item) return;
    // The item's pictures are loaded first, as the sprite frame set next comes from them.
    MergeItemRes::loadItemRes(item->getItemID());
    itemSprite_->setSpriteFrame(MergeItemRes::getItemSpriteFrameName(item->getItemID(), item->getItemLevel()));
    // Each item's own scale is multiplied by the shop's: an item with a scale of 0.5 is shown at
    // 0.6.
    itemSprite_->setScale(kItemScale * MergeItemRes::getItemResScale(item->getItemID()));
    coinItem_->updateCoins(item->getStoreCoins());
    updateCount();
}

void MergeStoreItemCell::updateCount() {
    if (!storeItem_) return;
    // Remaining first, then capacity: 2 left of 5 reads "2/5".
    countLabel_->setString(util::Format("{0}/{1}", storeItem_->getRemainCount(), storeItem_->getCapacity()));
    const bool isSoldOut = storeItem_->isSoldOut();
    coinItem_->setVisible(!isSoldOut);
    soldOutBadge_->setVisible(isSoldOut);
}

// Renewing for a video

bool MergeStoreAdRefreshItem::init() {
    if (!initWithImage("MergeStoreAlert/buttonBg_1.png", nullptr)) return false;
    // Pressed looks the same as normal; only the disabled state has another background.
    setSelectedImage(SpriteExt::create("MergeStoreAlert/buttonBg_1.png"));
    setDisabledImage(SpriteExt::create("MergeStoreAlert/buttonBg_2.png"));
    icon_ = place(SpriteExt::create(kRefreshIcon), this);
    return true;
}

void MergeStoreAdRefreshItem::showIcon(const std::string& frame, float scale, bool enabled) {
    // All three states come through here. The loading state's endless turn is stopped and the
    // angle set back to 0, or the next icon would keep turning or stand askew.
    icon_->stopAllActions();
    icon_->setRotation(0);
    icon_->setSpriteFrame(frame);
    icon_->setScale(scale);
    setEnabled(enabled);
}

void MergeStoreAdRefreshItem::showLoading() {
    showIcon("Common/loading.png", kStateIconScale, false);
    // Started after `showIcon`, which stops every action on the icon. One full turn takes two
    // seconds.
    icon_->run(act::forever(act::rotateBy(kSpinSeconds, 360)));
}

void MergeStoreAdRefreshItem::showWatch(bool enabled) {
    // The one state that can be tapped, and only if the caller allows it; loading and `showCD`
    // always disable the button.
    showIcon(kRefreshIcon, 1, enabled);
}

void MergeStoreAdRefreshItem::showCD() {
    showIcon("Common/cd.png", kStateIconScale, false);
}

}  // namespace plumvale
