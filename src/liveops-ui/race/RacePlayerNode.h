#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/input/Menu.h"
#include "engine/scene/Node.h"
#include "ui/pictures/ScopedSheet.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class MenuItemSpriteExt;
class RacePlayer;
class SpriteExt;
struct RaceSkin;

/// One racer on the race's track: a boat along its lane or a balloon up its column, with the avatar, the levels
/// passed and the medal, and once it has finished in a paying place, a banner with its box. It moves from what the
/// dialog last showed to where the racer stands when asked, and tells the dialog of taps; it never writes the racer.
class RacePlayerNode : public Node {
public:
    using PreviewCallback = std::function<void(int ranking, Vec2 worldPoint)>;

    std::function<void()> claimCallback;
    PreviewCallback previewCallback;

    /// Null unless the player's race is a boat or a balloon race. The scale is the dialog container's.
    static RacePlayerNode* create(RacePlayer* racer, float scale);
    bool init(RacePlayer* racer, float scale);

    RacePlayer* getRacePlayer() const { return racer_; }
    /// Starts the move and says how long it takes.
    float runMoveAnimation();
    /// In world space; the origin without a medal.
    Vec2 getMedalPosition() const;
    void setEnabled(bool enabled);

    /// Where the racer stands after so many levels. A round without a goal keeps every racer at the start.
    Vec2 getPlayerEndPos(int levels) const;

private:
    bool isYou() const;
    bool isPaying() const;
    /// What a phone's home bar takes of the column's foot, in its own units, which the container's scale enlarges.
    float homeBar() const;
    void createLaneBackground();
    void createColumnBackground();
    void createProgress(int shownLevels);
    void createMedal();
    float getMoveTime(int levels) const;
    void createClaimMenuItem(bool animated);
    MenuItemSpriteExt* createBanner();
    /// The player's banner's Claim, in a lane between its medal and its box, clear of both however long it is.
    void placeClaim(Node& banner, const Node& medal, const Node& box) const;
    void medalMenuItemAction(Node* sender);
    void claimMenuItemAction();

    ScopedSheet sheet_{"RaceChallenge/RaceChallenge"};
    const RaceSkin* skin_ = nullptr;
    Retained<RacePlayer> racer_;
    float scale_ = 1;
    SpriteExt* racerSprite_ = nullptr;
    VTLabelSpriteFrame* progressLabel_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemSpriteExt* medal_ = nullptr;
};

}  // namespace plumvale
