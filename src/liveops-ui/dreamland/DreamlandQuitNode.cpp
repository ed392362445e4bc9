/*
 * Shows the run's pot crossed out, as a bare row for other dialogs and as a panel of its own. Both
 * read the user's pot at the moment they are built and do not follow later changes.
 */
#include "liveops-ui/dreamland/DreamlandQuitNode.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/modes/DreamlandData.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/RewardNode.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kRewardScale = 0.85f;
constexpr LabelStyle kTextStyle = kInfoStyle.sized({75, {{Cjk | Fr, 65}, {Th, 90}}}).wrapped(1060).lineSpaced(-10);

const RewardList& pot() {
    return DataManager::currentUser()->getDreamlandData()->getRewards();
}

}  // namespace

GridNode* makeLostRewardsRow(float spacing) {
    NodeList crossedOut;
    for (const Reward* reward : pot()) {
        auto* node = RewardNode::createWithType(reward->getType(), reward->getCount(), true);
        // Placed on the reward node itself before that is scaled, so the cross shrinks with the
        // icon to 0.85.
        place("RewardNode/x.png", node, {180, 190});
        node->setScale(kRewardScale);
        crossedOut.emplace_back(node);
    }
    return GridNode::createWithNodes(units(spacing), std::move(crossedOut));
}

DreamlandQuitNode* DreamlandQuitNode::create() {
    // Tested before building, so init can count on at least one reward in its row.
    return pot().empty() ? nullptr : build<DreamlandQuitNode>();
}

bool DreamlandQuitNode::init() {
    return EventLossPanel::init("DreamlandRetry.info", kTextStyle, makeLostRewardsRow(45), 270);
}

}  // namespace plumvale
