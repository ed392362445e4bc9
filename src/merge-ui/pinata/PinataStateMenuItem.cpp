/*
 * Draws one pinata of the strip according to how its index compares with the party's current one.
 * At party index 3, items 1 and 2 get the second background and a mark, item 3 that background
 * alone, and items from 4 on the first background. Nothing here watches the party, so
 * updateMenuItem has to be called after its index changes.
 */
#include "merge-ui/pinata/PinataStateMenuItem.h"

#include "app/DataManager.h"
#include "core/text/Format.h"
#include "merge-ui/pinata/PinataRes.h"
#include "merge/MergeData.h"
#include "merge/pinata/PinataPartyData.h"
#include "ui/Kit.h"

namespace plumvale {

PinataStateMenuItem::PinataStateMenuItem() : party_(DataManager::currentMergeData()->getPinataPartyData()) {}

PinataStateMenuItem::~PinataStateMenuItem() = default;

bool PinataStateMenuItem::init(int index, MenuCallback callback) {
    bgSprite_ = SpriteExt::create("PinataParty/pinata_bg_1.png");
    // The item's image is an empty node of the background's size; the background itself becomes a
    // child only once this has succeeded.
    if (!initWithImage(Node::create(bgSprite_->getContentSize()), std::move(callback))) return false;
    index_ = index;
    setCascadeOpacity(true);
    place(bgSprite_, this);
    pinataSprite_ =
        place(util::Format("PinataParty/pinata_{0}.png", PinataRes::getResID(index)), this, {kMid + 2, kMid + 2});
    updateMenuItem();
    return true;
}

void PinataStateMenuItem::updateMenuItem() {
    updateBgSprite();
    if (index_ < party_->getIndex()) {
        showMark();
    } else {
        hideMark();
    }
}

bool PinataStateMenuItem::isMarked() const {
    return markSprite_ && markSprite_->isVisible();
}

void PinataStateMenuItem::updateBgSprite() {
    const bool ahead = party_->getIndex() < index_;
    bgSprite_->setSpriteFrame(ahead ? "PinataParty/pinata_bg_1.png" : "PinataParty/pinata_bg_2.png");
}

void PinataStateMenuItem::showMark() {
    // The mark is created when first needed and afterwards only shown or hidden, so markSprite_
    // stays null until then.
    if (!markSprite_) markSprite_ = place("PinataParty/icon_mark.png", this, {kMid, kMid - 25});
    markSprite_->setVisible(true);
}

void PinataStateMenuItem::hideMark() {
    if (markSprite_) markSprite_->setVisible(false);
}

}  // namespace plumvale
