/*
 * Draws one step of a chain of rewards as a card with its icons and a button that is free or
 * priced. The step's ID against the user's current one decides its state: claimed steps carry a
 * stamp and no button, the current one an open button, and later ones a button with a lock. A tap
 * is handed to clickCallback, and showClaimed and unlock then animate the card from one state to
 * the next. Each change of the label's text or of the lock goes through layOutBesideLock, which
 * places the label anew.
 */
#include "liveops-ui/events/TreasureNode.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/sales/EndlessTreasureData.h"
#include "platform/purchases/IAPProduct.h"
#include "store/Purchase.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui/Widgets.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/IconGap.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr char kCurrentCard[] = "EndlessTreasureLayer/cellBg_1.png";
constexpr char kLockedCard[] = "EndlessTreasureLayer/cellBg_2.png";
constexpr char kStamp[] = "EndlessTreasureLayer/claimed.png";
constexpr char kLock[] = "EndlessTreasureLayer/lock.png";

// In units.
constexpr float kButtonY = 130;
constexpr float kRewardsY = 444;
constexpr float kLockX = 445;
constexpr float kLabelRaise = 4;
constexpr float kLabelWidth = 290;
/// Where a label pushed off the middle by the lock may begin.
constexpr float kLockedLabelLeft = 40;
constexpr int kCardZ = -1;

/// How a row of rewards is drawn by its length.
struct RewardRowLook {
    // Scale applies to each icon, and spacing is the room between them in units. A negative
    // spacing draws them closer than edge to edge.
    float scale;
    float spacing;
};
constexpr RewardRowLook rewardRowLookOf(std::size_t count) {
    switch (count) {
        case 3: return {0.88f, -4};
        case 2: return {1.0f, 8};
        case 1: return {1.1f, 0};
        // Covers an empty row and rows of four or more.
        default: return {1.0f, 0};
    }
}

constexpr LabelStyle kFreeStyle{.size = {90, {{Cjk, 80}, {Th, 100}}},
                                .outline = {kGreenItemTitleOutlineColor, 4},
                                .shadow = {kGreenItemTitleShadowColor, 0, -4},
                                .fitWidth = kLabelWidth};

constexpr float kFadeSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kStampDelay = 0.1f;
constexpr float kStampGrowSeconds = 0.4f;
constexpr float kStampFadeSeconds = 0.3f;
constexpr float kStampScale = 0.85f;

int currentStep() {
    return DataManager::currentUser()->getEndlessTreasureData()->getRewardID();
}

}  // namespace

bool TreasureNode::init(EndlessTreasureReward* step) {
    if (!step) return false;
    treatureReward_ = step;
    const int id = step->getID();
    // With the current ID at 3, step 4 gets the locked card, while steps 2 and 3 share the other
    // one.
    const std::string card = id > currentStep() ? kLockedCard : kCurrentCard;
    // The size is read from a sprite made just for this, because the card and the other children
    // are placed relative to the node's size and need it set first.
    setContentSize(SpriteExt::createWithSpriteFrameName(card)->getContentSize());
    setAnchorPoint(anchor::kCenter);
    setCascadeOpacity(true);
    setCard(card);
    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());

    // A claimed step keeps menuItem_ null, so getBuyButton returns null, getButtonText is empty
    // and showClaimed does nothing. The menu itself exists in every state, so enable and disable
    // need no check.
    if (id < currentStep()) {
        place(kStamp, this, {kMid, kButtonY});
    } else {
        reloadMenuItem();
    }

    const RewardRowLook look = rewardRowLookOf(step->getRewards().size());
    NodeList icons;
    for (Reward* reward : step->getRewards()) {
        RewardNode* icon = RewardNode::createWithType(reward->getType(), reward->getCount(), true);
        icon->setScale(look.scale);
        icons.push_back(icon);
    }
    place(GridNode::createWithNodes(units(look.spacing), icons), this, {kMid, kRewardsY});

    listen(kIAPCallbackEventUpdateAllPricesCompleted, [this] { run(act::call([this] { updatePriceLabel(); })); });
    listen(kCustomEvent_UpdatedLanguage, [this] { speakAgain(); });
    return true;
}

// Replaces the pointer but leaves the former card in place. A caller that swaps cards must keep
// the old pointer and remove that sprite itself, as unlock does.
void TreasureNode::setCard(const std::string& frame) {
    cardFrame_ = frame;
    bgSprite_ = place(frame, this, kCentered, kCardZ);
}

void TreasureNode::reloadMenuItem() {
    // The lock and the price label are children of the button, so they are removed before it; the
    // other way round, their pointers could outlive them. The free label has no entry here and
    // goes with the button.
    for (Node* gone :
         {static_cast<Node*>(lockSprite_), static_cast<Node*>(priceLabel_), static_cast<Node*>(menuItem_)}) {
        if (gone) gone->removeFromParent();
    }
    lockSprite_ = nullptr;
    priceLabel_ = titleLabel_ = nullptr;

    menuItem_ = MenuItemSpriteExt::create(SpriteExt::createWithSpriteFrameName("EndlessTreasureLayer/buttonBg_1.png"),
                                          SpriteExt::createWithSpriteFrameName("EndlessTreasureLayer/buttonBg_2.png"),
                                          [this] { menuItemAction(); });
    menuItem_->setCascadeOpacity(true);
    place(menuItem_, menu_, {kMid, kButtonY});

    const Spot labelSpot{kMid, kMid + kLabelRaise};
    if (treatureReward_->isFree()) {
        titleLabel_ = place(makeLabel("Common.Free", kFreeStyle), menuItem_, labelSpot);
    } else {
        // The product is looked up once and kept for later reloads. If none is found, the price
        // label stays empty.
        if (!product_) product_ = findProduct(treatureReward_->getProductID());
        priceLabel_ = place(LabelExt::createWithBMFont("Font/StorePrice_1.fnt", {}), menuItem_, labelSpot);
        priceLabel_->setOriginalScale(VTResolutionManager::getFitBackgroundNodeScale());
        updatePriceLabel();
    }
    // A locked button still answers: the screen then says why.
    if (treatureReward_->getID() > currentStep()) lockSprite_ = place(kLock, menuItem_, {kLockX, kMid});
    layOutBesideLock();
}

// The label is centred and fitted again on each call before the lock pushes it aside, so repeated
// calls don't add up their shifts. Its width is measured after fitting, since that is the width
// that must clear the lock.
void TreasureNode::layOutBesideLock() {
    LabelExt* label = titleLabel_ ? titleLabel_ : priceLabel_;
    if (!label) return;
    label->setAnchorPoint(anchor::kCenter);
    label->setPositionX(menuItem_->width() / 2);
    label->setPerfectWidth(units(kLabelWidth));
    if (lockSprite_) {
        keepBesideIcon(label, *lockSprite_, label->getBoundingBox().size.width, units(kLockedLabelLeft));
    }
}

// Only the free label holds translated text. It is laid out again because its width changes with
// the language.
void TreasureNode::speakAgain() {
    if (!titleLabel_) return;
    titleLabel_->setString(gameText("Common.Free"));
    layOutBesideLock();
}

MenuItem* TreasureNode::getBuyButton() const {
    return menuItem_;
}

void TreasureNode::updatePriceLabel() {
    // The event for new prices also reaches free and claimed steps, which have no product or price
    // label.
    if (!product_ || !priceLabel_) return;
    priceLabel_->setString(priceOf(product_));
    layOutBesideLock();
}

std::string TreasureNode::getButtonText() const {
    if (titleLabel_) return titleLabel_->getString();
    return priceLabel_ ? priceLabel_->getString() : std::string();
}

void TreasureNode::enable() {
    menu_->setEnabled(true);
}

void TreasureNode::disable() {
    menu_->setEnabled(false);
}

void TreasureNode::menuItemAction() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    if (clickCallback) clickCallback(this);
}

// The button is disabled first, so it takes no tap while it shrinks. It is gone after 0.25 s, and
// the stamp starts at 0.1 s and finishes growing at 0.5 s, so the two overlap. The button stays a
// child of the menu, at scale 0.
void TreasureNode::showClaimed() {
    if (!menuItem_) return;
    menuItem_->setEnabled(false);
    menuItem_->run(act::sineOut(act::group(act::scaleTo(kShrinkSeconds, 0), act::fadeOut(kFadeSeconds))));
    SpriteExt* stamp = place(kStamp, this, Spot{menuItem_->getPosition()});
    stamp->setOpacity(0);
    stamp->setScale(0);
    stamp->run(
        act::sequence(act::delay(kStampDelay), act::group(act::backOut(act::scaleTo(kStampGrowSeconds, kStampScale)),
                                                          act::sineOut(act::fadeIn(kStampFadeSeconds)))));
}

// The cards cross-fade at once over 0.15 s, and the delay applies only to the lock. The old sprite
// is taken before setCard overwrites bgSprite_.
void TreasureNode::unlock(float delay) {
    SpriteExt* old = bgSprite_;
    old->run(act::sequence(act::fadeOut(kFadeSeconds), act::removeSelf()));
    setCard(kCurrentCard);
    bgSprite_->setOpacity(0);
    bgSprite_->run(act::fadeIn(kFadeSeconds));
    if (!lockSprite_) return;
    // Clearing the member before the layout lets the label return to the middle straight away,
    // though the lock stays in view until the delay ends. A second call then finds no lock and
    // plays no second burst.
    SpriteExt* lock = std::exchange(lockSprite_, nullptr);
    layOutBesideLock();
    lock->run(act::after(delay, [lock, button = menuItem_] {
        // The burst takes itself away once it has played.
        place(playSpineOnce(UISpineFileID::TreasureRewardUnlock, "TreasureRewardUnlock"), button,
              Spot{lock->getPosition()});
        // Removed last, because the burst is placed at the lock's position.
        lock->removeFromParent();
    }));
}

}  // namespace plumvale
