/*
 * Builds two panels about the win streak: one with a title, progress bar, box and help button, and
 * one that warns by crossing out the box reached so far. Both read the clamped number of wins
 * once, while they are built, and do not follow later changes. The title of the first can
 * afterwards be moved out from under another node, which must already have its place in the scene
 * for the positions to compare.
 */
#include "game/dialogs/streak/WinStreakPanels.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "game/dialogs/common/LevelTheme.h"
#include "liveops/bonuses/WinStreakData.h"
#include "ui/Kit.h"
#include "ui/layout/Backing.h"
#include "ui/layout/InkBox.h"
#include "ui/layout/NodeInk.h"
#include "ui/pictures/ProgressTimerExt.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr Color kHeadingInk{194, 86, 21};
constexpr LabelStyle kHeadingStyle{
    .size = 76, .color = {250, 255, 117}, .outline = {kHeadingInk, 4}, .shadow = {kHeadingInk, 0, -4}, .fitWidth = 540};
constexpr LabelStyle kCountStyle{.size = 72, .typeface = Typeface::Latin, .outline = {{0, 0, 0, 100}, inUnits(1)}};
constexpr LabelStyle kWarningStyle{
    .size = {75, {{Cjk | Fr, 65}, {Th, 90}}}, .color = kInfoLabelColor4B, .wrapWidth = 1060, .lineSpacing = -10};

WinStreakData* streak() {
    return DataManager::currentUser()->getWinStreakData();
}

// The clamp keeps the number fit for picture names and for the index into kPercentages. That table
// has four entries, for 0 to 3 wins, and must grow if kMaxWins does.
int shownWins() {
    return std::clamp(streak()->getWins(), 0, WinStreakData::kMaxWins);
}

}  // namespace

bool WinStreakNode::init(LevelDifficulty difficulty, const MenuCallback& callback) {
    fillWith(this, LevelTheme::of(difficulty).createPicture("Alert/WinStreak/WinStreakBg"));
    const int wins = shownWins();
    createProgress(wins);
    title_ = place(makeLabel("WinStreak.title", kHeadingStyle), this, {745, 270});

    menu_ = place(Menu::create(), this, {0, 0}, anchor::kBottomLeft);
    menu_->setCascadeOpacity(true);
    // Without a win the panel shows the first box closed, since step 1 is asked for with 0 wins;
    // with 2 wins it shows the second box open. The box and the help button share one callback.
    box_ = place(MenuItemSpriteExt::create(winStreakBoxFrame(std::max(wins, 1), wins), callback), menu_, {265, 190});
    place(MenuItemSpriteExt::create("WinStreakAlert/help.png", callback), menu_, {80, 315});
    return true;
}

// Moves the title only if the cover really reaches it. It stays as it is when either node has no
// ink, when the cover lies wholly above or below it, or when the cover begins far enough to its
// right.
void WinStreakNode::keepTitleClearOf(const Node& cover) {
    // The cover and the box have different parents, so both are brought into this node's
    // coordinates, the ones the title's bounding box uses.
    const std::optional<Rect> banner = inkHere(cover);
    const std::optional<Rect> box = inkHere(*box_);
    if (!banner || !box) return;
    const Rect title = title_->getBoundingBox();
    if (banner->bottom() >= title.top() || banner->top() <= title.bottom()) return;
    const float end = banner->left() - units(kInkClearance);
    if (end >= title.right()) return;
    // It takes the middle of the room between the box and the banner: shrunk about its own middle, which stands
    // right of the room's, a long title would reach the smallest size that reads and still run under the banner.
    const float start = box->right() + units(kInkClearance);
    title_->setPositionX((start + end) / 2);
    // With the room running from 400 to 900, the title is centred at 650 and kept within a width
    // of 500. The height given is the whole panel's, so in practice the width is what binds.
    title_->keepWithin({{start, 0}, {end - start, getContentSize().height}});
}

std::optional<Rect> WinStreakNode::inkHere(const Node& node) const {
    const Node* parent = node.getParent();
    const std::optional<Rect> ink = inkOf(node);
    if (!parent || !ink) return std::nullopt;
    // The ink is in the coordinates of the node's parent. It goes from there to the world, and
    // through the inverse transform into this node.
    return (toWorldTransform().inverse() * parent->toWorldTransform()).applyToRect(*ink);
}

void WinStreakNode::createProgress(int wins) {
    constexpr float kPercentages[] = {0, 34, 67, 100};
    auto* track = place("WinStreakAlert/progress_2.png", this, {775, 135});
    auto* bar = place(ProgressTimerExt::create(SpriteExt::create("WinStreakAlert/progress_1.png")), track);
    bar->setBar();
    bar->setPercentage(kPercentages[wins]);
    place(makeText(util::Format("{0}/{1}", wins, WinStreakData::kMaxWins), kCountStyle), track);
}

void WinStreakNode::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

bool WinStreakQuitNode::init() {
    const int wins = shownWins();
    // Checked before anything is placed: with no active streak, or no win to lose, init fails and
    // the panel stays empty.
    if (!streak()->isActive() || wins < 1) return false;

    fillWith(this, NodeUtil::createBackgroundNode("ChallengeLevels/ChallengeOutOfMovesBg.webp"));
    place(makeLabel("WinStreak.info_2", kWarningStyle), this, {kMid, 540});
    // Passing the wins as the step too gives the last box reached, and always its open picture.
    auto* box = place(winStreakBoxFrame(wins, wins), this, {kMid, 270});
    place("WinStreakAlert/cross.png", box, {290, 45});
    return true;
}

}  // namespace plumvale
