/*
 * Darkens the dialog and borrows the row's buttons, so that they stand above the shadow while a
 * bubble explains them. start and finish belong together: the first moves the buttons into this
 * node, the second returns them to the row's menu. The row is held by a plain pointer and must
 * outlive the guide.
 */
#include "game/dialogs/start/PreBoosterGuide.h"

#include "engine/graphics/ColorLayer.h"
#include "game/dialogs/start/PreBoosterMenuItem.h"
#include "game/dialogs/start/PreBoostersNode.h"
#include "ui/Kit.h"
#include "ui/tips/GuideInfoNode.h"

namespace plumvale {
namespace {

constexpr int kShadowOpacity = 165;
constexpr float kFadeInSeconds = 0.2f;

}  // namespace

PreBoosterGuide::PreBoosterGuide(PreBoostersNode* row) : row_(row) {
    setContentSize(View::size());
    setCascadeOpacity(true);
}

void PreBoosterGuide::start(int levelID) {
    // Larger than the screen, because it shrinks with the dialog.
    auto* shadow = place(ColorLayer::create(color::kBlack.withAlpha(0), View::size() * 1.5f), this);
    shadow->run(act::sineIn(act::fadeTo(kFadeInSeconds, kShadowOpacity)));

    auto* bubble = place(GuideInfoNode::createWithContent("", false), this, {kMid, kMid + 250});
    bubble->setOpacity(0);
    bubble->run(act::sequence(act::sineIn(act::fadeIn(kFadeInSeconds)), act::after(0.1f, [bubble, levelID] {
                                  bubble->updateContent(util::Format("Guide_{0}_1", levelID), true);
                              })));

    moveButtonsTo(this);
    for (PreBoosterMenuItem* button : row_->getBoosterMenuItems()) {
        if (button->isUsable()) button->selectedBooster();
    }
}

void PreBoosterGuide::finish() {
    // The buttons have to leave before the fade, or they would turn transparent with the guide and
    // be removed along with it.
    moveButtonsTo(row_->getMenu());
    run(act::sequence(act::sineOut(act::fadeOut(0.3f)), act::removeSelf()));
}

void PreBoosterGuide::moveButtonsTo(Node* parent) {
    for (PreBoosterMenuItem* button : row_->getBoosterMenuItems()) {
        // The position is converted while the button still has its old parent, so it stays put on
        // the screen.
        button->setPosition(parent->toLocal(NodeUtil::convertToWorldSpace(button)));
        button->removeFromParent(Cleanup::No);
        parent->addChild(button);
    }
}

}  // namespace plumvale
