/*
 * Draws the quit warning as three layers: a background, a text and the icon of the player's
 * current race.
 */
#include "liveops-ui/race/RaceQuitNode.h"

#include "liveops-ui/race/RaceSkin.h"
#include "ui/Kit.h"
#include "ui/layout/Backing.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr LabelStyle kWarningStyle{
    .size = {75, {{Cjk | Hi, 65}, {Th, 90}}}, .color = kInfoLabelColor4B, .fitBox = {1060, 200}, .lineSpacing = -10};

}  // namespace

bool RaceQuitNode::init() {
    // The openers fade the panel in.
    setCascadeOpacity(true);
    // Added first, so that the text and the icon are drawn over it.
    fillWith(this, NodeUtil::createBackgroundNode("ChallengeLevels/ChallengeOutOfMovesBg.webp"));
    place(makeLabel("RaceChallenge.Info11", kWarningStyle), this, {kMid, 540});
    // Without a race, `currentRaceSkin` falls back to the balloon's icon.
    place(NodeUtil::createBackgroundNode(currentRaceSkin().quitIcon), this, {kMid, 270})->setScale(0.8f);
    return true;
}

}  // namespace plumvale
