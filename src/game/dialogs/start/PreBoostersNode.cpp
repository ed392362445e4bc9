/*
 * Lays out the pre-booster buttons and turns a tap into a locked tip, a selection, a deselection
 * or a request to buy. The selection lives in the buttons themselves; the dialog reads it by type
 * through the queries here. buttons_ is a list apart from the menu's children, so these queries do
 * not depend on where a button currently hangs.
 */
#include "game/dialogs/start/PreBoostersNode.h"

#include "game/dialogs/start/PreBoosterMenuItem.h"
#include "ui/Kit.h"
#include "ui/tips/BoosterLockedNode.h"

namespace plumvale {
namespace {

constexpr int kMenuZOrder = 10;

}  // namespace

bool PreBoostersNode::init(Level* level, LevelDifficulty difficulty) {
    setCascadeOpacity(true);
    setContentSize(unitSize(1235, 500));
    menu_ = place(Menu::create(), this, {0, 0}, {anchor::kBottomLeft, kMenuZOrder});
    menu_->setContentSize(getContentSize());
    menu_->setCascadeOpacity(true);

    // The offsets run -400, 0, 400. x moves on even when a button could not be made, so the others
    // keep their places.
    int x = -400;
    for (const BoosterType type : kPreBoosterTypes) {
        if (auto* button =
                PreBoosterMenuItem::createWithType(type, BoosterMenuItem::isUnlockedBy(*level, type), difficulty)) {
            button->setCallback(withClick([this, button] { boosterMenuItemAction(button); }));
            buttons_.push_back(place(button, menu_, {kMid + x, 210}));
        }
        x += 400;
    }
    return true;
}

void PreBoostersNode::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

PreBoosterMenuItem* PreBoostersNode::getBoosterMenuItem(BoosterType type) const {
    // A type without a button gives null, and the three queries below then answer false.
    const auto found = std::ranges::find(buttons_, type, &PreBoosterMenuItem::getBoosterType);
    return found == buttons_.end() ? nullptr : *found;
}

bool PreBoostersNode::isSelectedBooster(BoosterType type) const {
    const PreBoosterMenuItem* button = getBoosterMenuItem(type);
    return button && button->isSelectedBooster();
}

bool PreBoostersNode::isGuideBooster(BoosterType type) const {
    const PreBoosterMenuItem* button = getBoosterMenuItem(type);
    return button && button->isGuide();
}

bool PreBoostersNode::isUnlimitedBooster(BoosterType type) const {
    const PreBoosterMenuItem* button = getBoosterMenuItem(type);
    return button && button->isUnlimited();
}

void PreBoostersNode::boosterMenuItemAction(PreBoosterMenuItem* button) {
    const BoosterType type = button->getBoosterType();
    // Any tap closes an open tip first. If the tip belonged to this same locked button, the tap
    // only closes it; a tap on another locked button replaces it with that one's tip.
    const bool hadTip = hideLockedTip() == type;

    if (button->isBoosterLocked()) {
        if (hadTip) return;
        lockedTipNode_ =
            place(BoosterLockedNode::createWithType(type), this, kCentered, {anchor::kBottom, kMenuZOrder});
        if (lockedTipNode_) lockedTipNode_->showAction(button->getPosition() + units(0, 150));
    } else if (button->isSelectedBooster()) {
        // A free booster stays selected when tapped again.
        if (!button->isFree()) button->unselectedBooster();
    } else if (button->isUsable()) {
        button->selectedBooster();
    } else if (didBuyBoosterCallback) {
        // Reached when the booster is neither locked, selected nor usable. The tap itself selects
        // nothing.
        didBuyBoosterCallback(type);
    }
}

BoosterType PreBoostersNode::hideLockedTip() {
    // The member is cleared before the tip is hidden, so a tip on its way out is no longer taken
    // for an open one.
    BoosterLockedNode* tip = std::exchange(lockedTipNode_, nullptr);
    if (!tip) return BoosterType::None;
    tip->hiddenAction();
    return tip->getBoosterType();
}

}  // namespace plumvale
