/*
 * Lays a stage's levels out evenly along a stretched track, reusing the map's level buttons as
 * plain pictures at a smaller scale. The given level's number within its stage decides everything:
 * how far the fill reaches, each button's status and which mark it gets.
 */
#include "liveops-ui/challenge/ChallengeProgressNode.h"

#include "liveops-ui/challenge/ChallengeLevelMenuItem.h"
#include "liveops/modes/ChallengeStages.h"
#include "ui/Kit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

constexpr float kHeight = 60;
constexpr float kButtonScale = 0.7f;
constexpr Vec2 kMarkOffset{40, -60};

}  // namespace

bool ChallengeProgressNode::init(int levelID, bool showCheckMarks, bool showCross) {
    const int first = firstLevelInStage(levelID);
    const int count = levelsInStage(levelID);
    // This local hides the function of the same name, hence the qualified calls below.
    const int place = numberInStage(levelID);
    setCascadeOpacity(true);
    setContentSize(unitSize(count == 3 ? 750 : 950, kHeight));

    // Both stretch in their middle thirds, which are plain.
    auto* track = Scale9SpriteExt::createWithSpriteFrameName("ChallengeLevelMenuItem/progressBg.png");
    track->setContentSize({width() + units(40), units(106)});
    plumvale::place(track, this);
    auto* fill = Scale9SpriteExt::createWithSpriteFrameName("ChallengeLevelMenuItem/progress.png");
    // On the third of five levels the fill is 950 * 2 / 4 = 475 wide and ends at the third button.
    // The stage must have at least two levels, or this divides by zero.
    fill->setContentSize({width() * (place - 1) / (count - 1), units(54)});
    // On the first level the fill has no width, so it is hidden.
    fill->setVisible(place > 1);
    plumvale::place(fill, this, {0, kMid}, anchor::kLeft);

    for (int i = 1; i <= count; ++i) {
        const auto status = i < place    ? ChallengeLevelMenuItem::Status::Passed
                            : i == place ? ChallengeLevelMenuItem::Status::Current
                                         : ChallengeLevelMenuItem::Status::Locked;
        // The first button is centred on the left end and the last on the right, so both reach
        // beyond the node's width.
        const Vec2 at{width() * (i - 1) / (count - 1), height() / 2};
        plumvale::place(ChallengeLevelMenuItem::createWithLevelID(first + i - 1, status), this, at)
            ->setScale(kButtonScale);
        const bool checked = showCheckMarks && i < place;
        const bool crossed = showCross && i == place;
        // Ticks go before the given level and the cross on it, so no button needs both.
        if (checked || crossed) {
            plumvale::place(checked ? "ChallengeLevelMenuItem/check.png" : "ChallengeLevelMenuItem/cross.png", this,
                            at + units(kMarkOffset));
        }
    }
    return true;
}

bool ChallengeQuitNode::init(int levelID) {
    return EventLossPanel::init("ChallengeLevels.info_2", kInfoStyle.sized(75).wrapped(1050),
                                ChallengeProgressNode::create(levelID, true, true), 300);
}

}  // namespace plumvale
