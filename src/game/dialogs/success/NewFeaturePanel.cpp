/*
 * Shows how far a won level has moved the player towards the next feature. The static methods work
 * from a table of milestones: nextFeature picks the goal, and the target level and the distance
 * from the milestone before it give the bar its scale. The panel opens one level short of the
 * present state and then steps up to it.
 */
#include "game/dialogs/success/NewFeaturePanel.h"

#include <span>

#include "app/DataManager.h"
#include "app/records/AppInfo.h"
#include "level/Level.h"
#include "liveops/bonuses/VideoSpinReward.h"
#include "liveops/sales/PiggyBankData.h"
#include "merge/MergeConstants.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kWidth = 880;
constexpr LabelStyle kHeadingStyle{.size = {60, {{Cjk | Hi, 55}, {Th, 70}}},
                                   .outline = {{158, 0, 93}, 4},
                                   .shadow = {{170, 2, 101}, 0, -4},
                                   .fitWidth = 390};

struct Milestone {
    NewFeatureID feature;
    int levelID;
};

// Keep these in rising order of level, since nextFeature takes the first that fits, and keep the
// merge game first, since playersMilestones drops the first entry.
constexpr Milestone kMilestones[] = {
    {NewFeatureID::MergeGame, kMergeUnlockLevel},
    {NewFeatureID::VideoSpin, kVideoSpinUnlockLevel},
    {NewFeatureID::PiggyBank, kPiggyBankUnlockLevel},
};

/// Those who start in the merge game have nothing to wait for there.
std::span<const Milestone> playersMilestones() {
    const bool hasMerge = DataManager::sharedAppInfo()->getUserGroup() == UserGroup::MergeFirst;
    return std::span(kMilestones).subspan(hasMerge ? 1 : 0);
}

}  // namespace

NewFeatureID NewFeaturePanel::nextFeature(int levelID) {
    for (const Milestone& milestone : playersMilestones()) {
        // Equality counts, so the very level that opens a feature still shows it, with a full bar.
        if (milestone.levelID >= levelID) return milestone.feature;
    }
    return NewFeatureID::None;
}

int NewFeaturePanel::getTargetLevelID(NewFeatureID feature) {
    const auto* found = std::ranges::find(kMilestones, feature, &Milestone::feature);
    return found == std::end(kMilestones) ? 0 : found->levelID;
}

// Counts from the nearest lower milestone of this player. If milestones stood at 10 and 25, the
// later one would span 15 levels. The result is at least 1, because createProgress divides by it.
int NewFeaturePanel::getTargetLevels(NewFeatureID feature) {
    const int target = getTargetLevelID(feature);
    int previous = 0;
    for (const Milestone& milestone : playersMilestones()) {
        if (milestone.levelID < target) previous = milestone.levelID;
    }
    return std::max(target - previous, 1);
}

bool NewFeaturePanel::init(const Level* level, NewFeatureID feature) {
    feature_ = feature;
    setContentSize(unitSize(kWidth, 160));
    setCascadeOpacity(true);

    createTitle();
    createProgress(level->getLevelID());
    place(util::Format("GameSuccessLayer/NewFeature/Icon/{0}.png", toInt(feature)), this, {820, kMid});
    return true;
}

void NewFeaturePanel::createTitle() {
    auto* tab = place("GameSuccessLayer/NewFeature/labelBg.png", this, {kMid, 15}, {anchor::kTop, -1});
    place(makeLabel("NewFeature.title", kHeadingStyle), tab, {kMid, perLanguage(80, {{Hi, 75}})});
}

void NewFeaturePanel::createProgress(int levelID) {
    const int span = getTargetLevels(feature_);
    // With a span of 15 and a target of 25, level 22 gives 15 - 3 = 12, so the panel goes from
    // 11/15 to 12/15. Level 25 gives 15/15.
    const int reached = span - std::max(getTargetLevelID(feature_) - levelID, 0);
    // The fixed 50 keeps the rounded bar drawable at a count of 0. Of 15 levels, 12 give 730 * 12
    // / 15 + 50 = 634 units. The width is a float, so the division loses nothing.
    const auto barSize = [span](int count) { return unitSize((kWidth - 150) * count / span + 50, 107); };
    const auto countText = [span](int count) { return util::Format("{0}/{1}", count, span); };

    place(Scale9SpriteExt::createStretched("GameSuccessLayer/NewFeature/progressBg.png", unitSize(kWidth, 156)), this);
    Node* bar = Scale9SpriteExt::createStretched("GameSuccessLayer/NewFeature/progress.png", barSize(reached - 1));
    place(bar, this, {25, kMid}, anchor::kLeft);
    auto* count =
        place(VTLabelSpriteFrame::create(countText(reached - 1), "GameSuccessLayer/NewFeature/Number/"), this);

    // The text changes after a second, at the moment the bar starts to grow.
    bar->run(act::sequence(act::after(1, [count, text = countText(reached)] { count->setString(text); }),
                           act::sineIn(act::resizeTo(0.3f, barSize(reached)))));
}

}  // namespace plumvale
