/*
 * Draws one chain of the album as a titled panel with a grid of its levels, and carries out the
 * claim when a level is tapped. The table recycles cells, so `reload` may turn a cell into any
 * other chain: `updateCell` reuses the entries it has, adds what is lacking and hides the surplus.
 * A tap runs from the entry to `onClaimRewardAction`, which asks the album, pays and saves the
 * coins, redraws the entry and only then tells the owner.
 */
#include "merge-ui/info/MergeItemCollectionCell.h"

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "liveops/Reward.h"
#include "merge-ui/GridOfFour.h"
#include "merge/MergeConfig.h"
#include "merge/MergeConstants.h"
#include "ui-lib/scroll/VTScrollMenu.h"
#include "ui/Kit.h"
#include "ui/animation/UISpineLoader.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/pictures/Scale9SpriteExt.h"

namespace plumvale {
namespace {

constexpr float kCellWidth = 1391;
constexpr float kRowHeight = 318;
/// The title, and the margins about the rows.
constexpr float kCellFrame = 224;
// Smaller than the cell's frame by 110, the same 110 that the title is set below the cell's top,
// so the title's position falls on the panel's upper edge.
constexpr float kBackgroundFrame = 114;
constexpr int kFadedOpacity = 128;

constexpr LabelStyle kChainTitleStyle{
    .size = {75, {{lang::Cjk | lang::Vi | lang::Hi, 70}, {lang::Th, 85}}},
    .outline = {Color{25, 91, 174}, 6},
    .fitWidth = 820,
};

Scale9SpriteExt* panelFrame(std::string_view name) {
    return Scale9SpriteExt::createWithSpriteFrameName(name, {units(150, 150), Size{4, 4}});
}

}  // namespace

// A level

MergeItemCollectionMenuItem* MergeItemCollectionMenuItem::create(MenuCallback callback) {
    auto* item = make<MergeItemCollectionMenuItem>();
    return item->initNode(std::move(callback)) ? item : nullptr;
}

bool MergeItemCollectionMenuItem::initNode(MenuCallback callback) {
    SpriteExt* background = place("MergeItemCollectionAlert/item_bg_1.png", this, {0, 0}, anchor::kBottomLeft);
    setContentSize(background->getContentSize());
    setCascadeOpacity(true);
    setCallback(std::move(callback));
    arrowSprite_ = place("MergeItemCollectionAlert/icon_arrow.png", this, {kRightEdge + 35, kMid});
    return true;
}

// Sets the whole state at once, as the entry may have shown another chain and level before.
void MergeItemCollectionMenuItem::reload(ItemID id, ItemLevel level, CollectionStatus status) {
    itemID_ = id;
    itemLevel_ = level;
    status_ = status;
    updateNode();
}

void MergeItemCollectionMenuItem::updateNode() {
    const std::string picture = MergeItemRes::getItemSpriteFrameName(itemID_, itemLevel_);
    switch (status_) {
        case CollectionStatus::Unseen:
            showItemSprite();
            // The placeholder hides what the level is. Opacity is reset because the sprite may
            // still be faded from an earlier `Seen`.
            itemSprite_->setSpriteFrame("MergeItemCollectionAlert/icon_unknow.png");
            itemSprite_->setOpacity(kOpaque);
            break;
        case CollectionStatus::Seen:
        case CollectionStatus::Discovered:
        case CollectionStatus::Claimed:
            showItemSprite();
            itemSprite_->setSpriteFrame(picture);
            // `Seen` shows the real picture at about half opacity, which sets it apart from levels
            // the player has obtained.
            itemSprite_->setOpacity(status_ == CollectionStatus::Seen ? kFadedOpacity : kOpaque);
            break;
        // Any other status only blocks taps and leaves the pictures as they were.
        default: setEnabled(false); return;
    }
    // `Discovered` is the one status with a reward waiting, so it alone gets the cover, the
    // animation and a working tap.
    const bool claimable = status_ == CollectionStatus::Discovered;
    if (claimable) {
        showCoverSprite();
        showRewardAnimation();
    } else {
        hiddenCoverSprite();
        hiddenRewardAnimation();
    }
    setEnabled(claimable);
}

void MergeItemCollectionMenuItem::setArrowVisible(bool visible) {
    arrowSprite_->setVisible(visible);
}

// Made on first use and then kept, so it must be called before `itemSprite_` is touched.
void MergeItemCollectionMenuItem::showItemSprite() {
    if (!itemSprite_) itemSprite_ = place(SpriteExt::create(), this, kCentered, 1);
    itemSprite_->setVisible(true);
}

void MergeItemCollectionMenuItem::hiddenItemSprite() {
    if (itemSprite_) itemSprite_->setVisible(false);
}

void MergeItemCollectionMenuItem::showCoverSprite() {
    if (!coverSprite_) {
        coverSprite_ = place("MergeItemCollectionAlert/item_bg_2.png", this, {0, 0}, {anchor::kBottomLeft, 2});
    }
    coverSprite_->setVisible(true);
}

void MergeItemCollectionMenuItem::hiddenCoverSprite() {
    if (coverSprite_) coverSprite_->setVisible(false);
}

void MergeItemCollectionMenuItem::showRewardAnimation() {
    if (!rewardAnimation_) {
        rewardAnimation_ =
            place(UISpineLoader::sharedInstance()->getAnimation(UISpineFileID::MergeCategoryBox), this, kCentered, 3);
    }
    // The animation may be unavailable. The entry then works without it, and the next call tries
    // to load it again.
    if (!rewardAnimation_) return;
    rewardAnimation_->setVisible(true);
    rewardAnimation_->setAnimation(kAwardAnimation_Idle, true);
}

void MergeItemCollectionMenuItem::hiddenRewardAnimation() {
    if (rewardAnimation_) rewardAnimation_->setVisible(false);
}

// A chain

MergeItemCollectionCell* MergeItemCollectionCell::create(ItemID chain, const std::string& identifier) {
    auto* cell = make<MergeItemCollectionCell>();
    return cell->initWithItemID(chain, identifier) ? cell : nullptr;
}

// In design units, which callers convert. Three rows give 3 * 318 + 224 = 1178.
float MergeItemCollectionCell::heightFor(ItemLevel levels) {
    return GridOfFour::rowsFor(levels) * kRowHeight + kCellFrame;
}

bool MergeItemCollectionCell::initWithItemID(ItemID chain, const std::string& identifier) {
    if (!VTTableLayerCell::init(identifier)) return false;
    setCascadeOpacity(true);
    titleBackground_ = SpriteExt::create("MergeItemCollectionAlert/title_bg.png");
    titleBackground_->setCascadeOpacity(true);
    addChild(titleBackground_, 2);
    titleLabel_ =
        place(makeText("", kChainTitleStyle), titleBackground_, {kMid, kMid + perLanguage(4, {{lang::Hi, 0}})});
    // A drag over an entry scrolls the table rather than claiming it.
    menu_ = place(VTScrollMenu::create(), this, {0, 0}, {anchor::kBottomLeft, 1});
    background_ = place(panelFrame("MergeItemCollectionAlert/bg_1.png"), this, {0, 0}, anchor::kBottomLeft);
    background_->setZOrder(0);
    // Comes last, because filling the cell uses the title, menu and background made above.
    reload(chain);
    return true;
}

void MergeItemCollectionCell::setEnabled(bool enabled) {
    menu_->setEnabled(enabled);
}

void MergeItemCollectionCell::reload(ItemID chain) {
    chain_ = chain;
    updateCell();
}

void MergeItemCollectionCell::updateCell() {
    const MergeItemGroupCfg* group = MergeConfig::shareInstance()->getItemGroupCfg(chain_);
    // An unknown chain leaves the cell's former content in place; the album gives such a row zero
    // height.
    if (!group) return;
    const ItemLevel levels = group->getMaxLevel();
    const int rows = GridOfFour::rowsFor(levels);
    setContentSize(unitSize(kCellWidth, heightFor(levels)));
    background_->setPreferredSize(unitSize(kCellWidth, rows * kRowHeight + kBackgroundFrame));

    // Positions are measured from the cell's bottom, so the top row rises with the row count: 844
    // for three rows, 208 for one.
    const GridOfFour grid{.columnStep = 330, .rowStep = kRowHeight, .topRowY = rows * kRowHeight - 110};
    const MergeItemCollection* album = MergeItemCollection::sharedInstance();
    int obtained = 0;
    int index = 0;
    for (const auto& [level, cfg] : group->getItemCfgs()) {
        // Entries are only ever added. After a chain of 8 levels, a chain of 5 reuses the first
        // five, and the loop below hides the other three.
        if (index == static_cast<int>(entries_.size())) {
            MergeItemCollectionMenuItem* entry =
                MergeItemCollectionMenuItem::create([this](MenuItem* sender) { onClaimRewardAction(sender); });
            menu_->addChild(entry);
            entries_.emplace_back(entry);
        }
        MergeItemCollectionMenuItem* entry = entries_[index];
        const CollectionStatus status = album->getItemCollection(chain_, level);
        entry->setVisible(true);
        entry->reload(chain_, level, status);
        // The menu is as wide as the window, so the grid is measured on the cell.
        entry->setPosition(grid.spotOf(index).in(getContentSize()));
        entry->setArrowVisible(!GridOfFour::endsRow(index));
        // Counts levels obtained, whether or not their coins were taken; `Seen` doesn't count.
        // With 3 claimed, 1 discovered and 2 seen of 10, the title ends in (4/10).
        obtained += status == CollectionStatus::Discovered || status == CollectionStatus::Claimed ? 1 : 0;
        ++index;
    }
    // The last level has no successor to point at, even when it stops in the middle of a row.
    if (index > 0) entries_[index - 1]->setArrowVisible(false);
    for (std::size_t rest = index; rest < entries_.size(); ++rest) entries_[rest]->setVisible(false);

    titleBackground_->setPosition(Spot{kMid, kTopEdge - 110}.in(getContentSize()));
    titleLabel_->setString(formatText("%s (%d/%d)", MergeItemRes::getItemName(chain_).c_str(), obtained, levels));
}

void MergeItemCollectionCell::onClaimRewardAction(Object* sender) {
    auto* entry = dynamic_cast<MergeItemCollectionMenuItem*>(sender);
    if (!entry) return;
    const ItemID id = entry->getItemID();
    const ItemLevel level = entry->getItemLevel();
    // Must come before the payment: when the album answers false, no coins are given and nothing
    // is saved or redrawn.
    if (!MergeItemCollection::sharedInstance()->checkItemCollection(id, level, CollectionStatus::Claimed)) return;
    Reward* reward = Reward::create(RewardType::Coins, kMergeItemCollectionCoins);
    UserData* user = DataManager::currentUser();
    user->eventCoinsBonus(kMergeItemCollectionCoins, TACoinBonus::MergeCollection);
    user->addReward(reward, true);
    // Saved with the album at once: the board's next save writes the album without the user file.
    DataManager::saveUserData();
    // Redrawing as `Claimed` removes the cover and animation and disables the entry, so it can't
    // be tapped again.
    entry->reload(id, level, CollectionStatus::Claimed);
    // Called last, because the owner then asks the album whether this chain and its category still
    // have rewards. The point is the entry's place in world space, where the coins start.
    if (claimCallback) claimCallback(NodeUtil::convertToWorldSpace(entry), reward, chain_);
}

}  // namespace plumvale
