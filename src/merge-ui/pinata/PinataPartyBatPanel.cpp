/*
 * Shows the player's bat count and the smash boost, both read from the party data that the panel
 * retains. A press on either boost button runs onSwitchBoost, which changes the boost in the data
 * first and then redraws from it. The update methods use children that init makes, so init has to
 * run before them.
 */
#include "merge-ui/pinata/PinataPartyBatPanel.h"

#include "app/DataManager.h"
#include "merge/MergeData.h"
#include "merge/pinata/PinataPartyData.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"

namespace plumvale {
namespace {

constexpr Spot kBoostSpot{480, 80};

std::string boostText(int boost) {
    return "x" + std::to_string(boost);
}

}  // namespace

PinataPartyBatPanel::PinataPartyBatPanel() : party_(DataManager::currentMergeData()->getPinataPartyData()) {}

PinataPartyBatPanel::~PinataPartyBatPanel() = default;

bool PinataPartyBatPanel::init() {
    Node* background = place("PinataParty/batBg.png", this, {0, 0}, anchor::kBottomLeft);
    setContentSize(background->getContentSize());
    setCascadeOpacity(true);
    place("PinataParty/icon_bat.png", this, {60, 65});
    place("PinataParty/boostBg.png", this, kBoostSpot);
    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setContentSize(getContentSize());

    // Both buttons stand on the same spot and run the same action; updateBoost shows one and hides
    // the other.
    boostItem_ =
        addBoostButton(MenuItemSpriteExt::create("PinataParty/button_boost_1.png", "PinataParty/button_boost_2.png",
                                                 [this] { onSwitchBoost(); }),
                       boostLabel_, "PinataParty/BoostNumber1/");
    shortBoostItem_ =
        addBoostButton(MenuItemSpriteExt::create("PinataParty/button_boost_3.png", [this] { onSwitchBoost(); }),
                       shortBoostLabel_, "PinataParty/BoostNumber2/");
    batLabel_ = place(VTLabelSpriteFrame::create({}, "PinataParty/BatNumber/"), this, {kMid - 40, kMid});
    batLabel_->setPerfectWidth(units(270));
    // The labels were created empty, so these two calls fill them and pick the visible button.
    // They come last because they use the labels and buttons without a null check.
    updateBoostLabel();
    updatePanel();
    return true;
}

// Sets the caller's label field through the reference. The label is a child of the button, so it
// hides along with it.
MenuItemSpriteExt* PinataPartyBatPanel::addBoostButton(MenuItemSpriteExt* button, VTLabelSpriteFrame*& label,
                                                       const char* digits) {
    button->setZoomActionEnable(false);
    place(button, menu_, kBoostSpot);
    label = place(VTLabelSpriteFrame::create({}, digits), button, {kMid, kMid + 12});
    return button;
}

void PinataPartyBatPanel::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

void PinataPartyBatPanel::updatePanel() {
    updateBatCount();
    updateBoost();
}

void PinataPartyBatPanel::updateBatCount() {
    batLabel_->setString(std::to_string(party_->getBatCount()));
}

void PinataPartyBatPanel::updateBoost() {
    const int boost = party_->getSmashBoost();
    // A boost of 1 counts as affordable even with no bats. With 7 bats, a boost of 5 passes and
    // one of 10 does not.
    const bool affordable = boost <= 1 || party_->getBatCount() >= boost;
    boostItem_->setVisible(affordable);
    shortBoostItem_->setVisible(!affordable);
}

void PinataPartyBatPanel::updateBoostLabel() {
    // Both labels get the text, the hidden one too, so updateBoost can swap the buttons without
    // touching it.
    boostLabel_->setString(boostText(party_->getSmashBoost()));
    shortBoostLabel_->setString(boostText(party_->getSmashBoost()));
}

void PinataPartyBatPanel::onSwitchBoost() {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    party_->switchSmashBoost();
    updateBoostLabel();
    updateBoost();
    if (boostSwitchedCallback) boostSwitchedCallback();
}

}  // namespace plumvale
