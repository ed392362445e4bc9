#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace plumvale {

class AlertBoard;
class GameLayer;
class Mission;

/// The strip with the race's standings, as much of it as the start dialog needs to know.
class RaceBoardBase : public Node {
public:
    /// The player's place in the round that was won, and where and how large its reward box is on screen.
    using ClaimCallback = std::function<void(int ranking, Vec2 worldPosition, float scale)>;

    ClaimCallback didClaimCallback;
    std::function<void()> didClickCallback;
    std::function<void()> didJoinCallback;

    virtual void setEnabled(bool enabled) = 0;
};

/// The banner that announces a completed mission, over the level and on the hubs.
class MissionBannerBase : public Node {
public:
    /// Slides in, and in the end removes itself.
    virtual void showAction() = 0;
};

/// Where a screen shows the banner: above everything else, and one at a time.
constexpr int kMissionBannerZ = 10'000;
constexpr int kMissionBannerTag = 56789;

/// Shows the banner of a completed mission, made by `LevelExtras::missionBanner`, unless the screen shows one already.
/// A null mission is ignored.
void showMissionBanner(Node* screen, Mission* mission, float scale);

/// What the events add to a level's scene and dialogs. Their screens are built on top of these, so start-up says how
/// each piece is made. A piece without a maker is left out.
struct LevelExtras {
    /// Makes a node, or null.
    template <class Result, class... Arguments>
    struct Maker : std::function<Result*(Arguments...)> {
        using Function = std::function<Result*(Arguments...)>;
        using Function::operator=;

        Result* operator()(Arguments... arguments) const {
            return *this ? Function::operator()(arguments...) : nullptr;
        }
    };

    static LevelExtras& shared();

    /// The scene of a dream-ladder level, yet to be initialised.
    Maker<GameLayer> dreamlandGameLayer;
    /// For a completed mission, at a scale.
    Maker<MissionBannerBase, Mission*, float> missionBanner;

    /// Under the start dialog, for a dialog of that scale; and the dialog that a tap on it opens.
    Maker<RaceBoardBase, float> raceBoard;
    Maker<AlertBoard> raceAlert;
    /// The challenge's progress at a level id, the levels passed ticked; with true, the level itself crossed, as it
    /// looks when it is about to be lost.
    Maker<Node, int, bool> challengeProgress;

    // The panels that warn of what giving up would lose. The challenge's takes the level id.
    Maker<Node> raceQuitNode;
    Maker<Node, int> challengeQuitNode;
    Maker<Node> dreamlandQuitNode;
};

}  // namespace plumvale
