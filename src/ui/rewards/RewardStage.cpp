/*
 * Supplies the localized title picture of reward screens and the motions that bring nodes in and
 * take them away.
 */
#include "ui/rewards/RewardStage.h"

#include "ui-lib/text/VTLocalizedFile.h"
#include "ui/Kit.h"

namespace plumvale {

Node* makeRewardTitle() {
    return NodeUtil::createBackgroundNode(
        VTLocalizedFile::sharedInstance()->getLocalizedFile("Common/RewardTitle/RewardTitle.webp", true));
}

void popInButton(MenuItemSpriteExt* button, float delay) {
    constexpr float kPopSeconds = 0.4f;
    button->setRepeatBonuceAction(false);
    NodeUtil::runShowAction(button, delay);
    // With a delay of 0.5 the repeat comes back at 0.9 seconds, when the pop has had its time.
    button->run(act::after(delay + kPopSeconds, [button] { button->setRepeatBonuceAction(true); }));
}

void shrinkAway(Node* node, float seconds) {
    node->stopAllActions();
    node->run(
        act::sequence(act::sineIn(act::group(act::scaleTo(seconds, 0), act::fadeOut(seconds))), act::removeSelf()));
}

}  // namespace plumvale
