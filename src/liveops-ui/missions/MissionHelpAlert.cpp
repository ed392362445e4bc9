#include "liveops-ui/missions/MissionHelpAlert.h"

#include "ui/Kit.h"

namespace plumvale {

Node* MissionHelpAlert::getTipNode_3() {
    // The boxes stand higher, above their text.
    constexpr float kScale = 0.8f;
    Node* tip = makeGroup(550, 450);
    place(createTip(3), tip, {kMid, kMid + 140})->setScale(kScale);
    return tip;
}

}  // namespace plumvale
