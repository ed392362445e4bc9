/*
 * Builds a reward's icon and the row that tells its amount. `init` keeps the reward and loads the
 * sheet before `createIcon` looks for frames in it. The icon comes from `kIcons`, or from
 * `MergeItemRes` for a merge item. The amount is a grid of digit and unit pictures, which is built
 * anew when the count changes, while showing and hiding only switch its visibility once it exists.
 */
#include "ui/rewards/RewardNode.h"

#include "app/DeviceTime.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/rewards/TimeUnit.h"

namespace plumvale {
namespace {

using enum RewardType;

// A small picture laid over an icon, at a position in units within that icon. A null frame means
// no mark.
struct Mark {
    const char* frame = nullptr;
    Vec2 position{};
};
constexpr Mark kOnHeart{"RewardNode/unlimitedLives.png", {117, 105}};
constexpr Mark kOnBooster{"RewardNode/unlimited_2.png", {185, 50}};

struct Icon {
    RewardType type;
    const char* frame;
    Mark unlimited{};
};

// Looked up by type in `createIcon`. A type without a row gets no icon, so a new reward type needs
// one here, except `MergeItem`, which is handled apart. Types may share a picture and differ only
// by their mark.
constexpr Icon kIcons[] = {
    {Coins, "RewardNode/coins.png"},
    {Life, "RewardNode/life.png"},
    {UnlimitedLives, "RewardNode/life.png", kOnHeart},
    {Booster1, "RewardNode/booster_1.png"},
    {Booster2, "RewardNode/booster_2.png"},
    {Booster3, "RewardNode/booster_3.png"},
    {Booster4, "RewardNode/booster_4.png"},
    {Booster5, "RewardNode/booster_5.png"},
    {Booster6, "RewardNode/booster_6.png"},
    {FiveMoves, "RewardNode/booster_7.png"},
    {ThreeMoves, "RewardNode/booster_8.png"},
    {UnlimitedBooster1, "RewardNode/booster_1.png", kOnBooster},
    {UnlimitedBooster2, "RewardNode/booster_2.png", kOnBooster},
    {UnlimitedBooster3, "RewardNode/booster_3.png", kOnBooster},
    {RandomBooster, "RewardNode/random.png"},
    {RandomPreBooster, "RewardNode/random.png"},
    {RandomGameBooster, "RewardNode/random.png"},
    {MergeEnergy, "RewardNode/energy.png"},
    {MergeCash, "RewardNode/cash.png"},
    {TownXP, "RewardNode/xp.png"},
    {ValentineFrame, "RewardNode/UniqueFrame_1001.png"},
    {HarvestFrame, "RewardNode/UniqueFrame_1002.png"},
    {HarvestAvatar, "RewardNode/UniqueAvatar_1001.png"},
};

constexpr float kMergeItemScale = 1.2f;
constexpr int kMinutesPerHour = kSecondsPerHour / kSecondsPerMinute;
constexpr const char* kDigits = "RewardNode/RewardNumber/";

Node* makeDigits(const std::string& text) {
    auto* digits = VTLabelSpriteFrame::create(text, kDigits);
    // Their outlines run into one another.
    digits->setCharacterOffset(units(-7, 0));
    return digits;
}

NodeList amountPieces(RewardType type, int count) {
    // 500 coins read "500", while 3 of another untimed reward read "x3".
    if (!isTimedReward(type)) return {makeDigits((type == Coins ? "" : "x") + std::to_string(count))};
    NodeList pieces;
    // A timed reward counts minutes: 90 gives 1 h and 30 m, and 120 gives 2 h alone, since a part
    // of zero is left out. A count of 0 gives no pieces.
    for (const auto& [amount, unit] : {std::pair(count / kMinutesPerHour, "h"), {count % kMinutesPerHour, "m"}}) {
        if (amount > 0)
            pieces.insert(pieces.end(),
                          {makeDigits(std::to_string(amount)), makeTimeUnit(kDigits + std::string(unit))});
    }
    return pieces;
}

}  // namespace

bool RewardNode::init(Reward* reward, bool showCount) {
    // Must come first, as `getType` and `getCount` read through `reward_`.
    if (!reward) return false;
    reward_ = reward;
    setContentSize(unitSize(240, 240));
    setCascadeOpacity(true);
    setCascadeColor(true);
    ResourceManager::loadTextureForKey(kRewardNodeSheet);
    createIcon();
    if (showCount) createRewardCount();
    return true;
}

void RewardNode::createIcon() {
    if (getType() == MergeItem) {
        // The picture depends on both item and level, but the scale on the item alone.
        const ItemID item = reward_->getItemID();
        place(MergeItemRes::getItemSpriteFrameName(item, reward_->getItemLevel()), this)
            ->setScale(MergeItemRes::getItemResScale(item) * kMergeItemScale);
        return;
    }
    const auto row = std::ranges::find(kIcons, getType(), &Icon::type);
    if (row == std::end(kIcons)) return;
    SpriteExt* icon = place(row->frame, this);
    // The mark is a child of the icon, so a tint on this node reaches it only if the icon passes
    // colour on.
    icon->setCascadeColor(true);
    if (const Mark& mark = row->unlimited; mark.frame) place(mark.frame, icon, units(mark.position), 1);
}

void RewardNode::createRewardCount() {
    // Removes the row of the previous amount; on the first call there is none yet. The new row
    // starts visible, even if the old one was hidden.
    removeChild(countNode_);
    countNode_ = place(GridNode::createWithNodes(units(8), amountPieces(getType(), getCount())), this, {kMid, -15});
    countNode_->setVAlignment(GridNode::VAlignment::Bottom);
    // Each rebuilt row needs its width set again.
    countNode_->setPerfectWidth(countWidth());
}

float RewardNode::countWidth() const {
    if (countPerfectWidth_ > 0) return countPerfectWidth_;
    // The default is somewhat wider than the 240 unit box, and narrower for the languages listed.
    return units(perLanguage(300, {{lang::Cjk | lang::Th | lang::Vi, 270}}));
}

void RewardNode::setCountPerfectWidth(float width) {
    // Kept even when there is no row yet, for `createRewardCount` to use later. The row gets
    // `countWidth()` rather than `width`, so that 0 or less falls back to the default.
    countPerfectWidth_ = width;
    if (countNode_) countNode_->setPerfectWidth(countWidth());
}

void RewardNode::updateRewardCount(int count) {
    // The reward is shared with whoever passed it in, so they see the new count too.
    reward_->setCount(count);
    createRewardCount();
}

void RewardNode::showCount() {
    // A node created without its count has no row until this first call.
    if (!countNode_) createRewardCount();
    countNode_->setVisible(true);
}

void RewardNode::hiddenCount() {
    if (countNode_) countNode_->setVisible(false);
}

}  // namespace plumvale
