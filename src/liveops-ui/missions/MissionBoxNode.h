#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Menu;
}

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class MenuItemSpriteExt;
class MissionData;
class SpriteExt;
class UISpineAnimation;

/// One of the three boxes that the week's medals open: the medals that it needs, then Open with a glow, then a tick.
/// It changes nothing itself; a tap hands its index to the dialog.
class MissionBoxNode : public Node {
public:
    enum class State { None, Counting, Claimable, Claimed };

    std::function<void(int index)> claimCallback;
    std::function<void(int index)> tipCallback;

    static MissionBoxNode* create(int index) { return build<MissionBoxNode>(index); }
    bool init(int index);

    void updateState();
    /// In world space: the bottom middle of the box.
    Vec2 getBoxPosition() const;
    State getState() const { return boxState_; }
    int getIndex() const { return boxIndex_; }

    void showMedalCount();
    void hiddenMedalCount();
    void showClaim();
    void hiddenClaim();
    void showClaimed();
    void hiddenClaimed();
    void onBoxMenuItemAction();

private:
    State stateNow() const;

    int boxIndex_ = 1;
    State boxState_ = State::None;
    Retained<MissionData> missionData_;
    Menu* boxMenu_ = nullptr;
    MenuItemSpriteExt* boxItem_ = nullptr;
    Node* medalCountBadge_ = nullptr;
    VTLabelSpriteFrame* medalCountLabel_ = nullptr;
    MenuItemSpriteExt* claimItem_ = nullptr;
    UISpineAnimation* shineAnimation_ = nullptr;
    SpriteExt* claimedMark_ = nullptr;
};

}  // namespace plumvale
