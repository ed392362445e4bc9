/*
 * Stacks a line of text and the caller's stake node over the out-of-moves background.
 */
#include "liveops-ui/EventLossPanel.h"

#include "ui/Kit.h"

namespace plumvale {

bool EventLossPanel::init(std::string_view textKey, const LabelStyle& style, Node* stake, float stakeY) {
    setCascadeOpacity(true);
    Node* background = NodeUtil::createBackgroundNode("ChallengeLevels/ChallengeOutOfMovesBg.webp", true);
    // The size as drawn, scale included, set before the text and stake are placed within the
    // panel.
    setContentSize(background->getContentSize() * background->getScale());
    place(background, this, {0, 0}, anchor::kBottomLeft);
    place(makeLabel(textKey, style), this, {kMid, 540});
    place(stake, this, {kMid, stakeY});
    return true;
}

}  // namespace plumvale
