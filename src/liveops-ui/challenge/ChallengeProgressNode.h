#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "liveops-ui/EventLossPanel.h"
#include "ui/pictures/ScopedSheet.h"

namespace plumvale {

/// A challenge's stage as a strip: its levels on a track filled up to the level given, with ticks on those won and a
/// cross on that level when it is about to be lost. Nothing on it reacts to touches.
class ChallengeProgressNode : public Node {
public:
    static ChallengeProgressNode* create(int levelID, bool showCheckMarks, bool showCross) {
        return build<ChallengeProgressNode>(levelID, showCheckMarks, showCross);
    }
    bool init(int levelID, bool showCheckMarks, bool showCross);

private:
    ScopedSheet sheet_{"ChallengeLevels/ChallengeLevelMenuItem"};
};

/// What giving up a challenge level would lose: the way back to the stage's first level.
class ChallengeQuitNode : public EventLossPanel {
public:
    static ChallengeQuitNode* createWithLevelID(int levelID) { return build<ChallengeQuitNode>(levelID); }
    bool init(int levelID);
};

}  // namespace plumvale
