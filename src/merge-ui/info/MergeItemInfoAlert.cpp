/*
 * Builds a dialog about one item as a stack of titled sections in a single content node.
 * createView runs the section builders in display order; they add their nodes to contentNode_ and
 * their heights to contentHeight_, and only then is the panel sized and the stack laid out from
 * the top down. Item tiles go through lookOf and createTile, so what the player has seen of an
 * item decides its tile and fading. Buttons carry their data in the tag: an item index for buying,
 * a TipTag for the bubble. A purchase changes coins, rewards and shelf first, saves them together,
 * and then shows the claim layer.
 */
#include "merge-ui/info/MergeItemInfoAlert.h"

#include <algorithm>

#include "app/DataManager.h"
#include "app/user/UserData.h"
#include "core/events/VTEventCenter.h"
#include "merge-ui/GridOfFour.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "store/coins/CoinPayment.h"
#include "ui/Kit.h"
#include "ui/counters/CoinsLabel.h"
#include "ui/layout/GridNode.h"
#include "ui/layout/PlateFit.h"
#include "ui/merge/MergeItemRes.h"
#include "ui/pictures/Scale9SpriteExt.h"
#include "ui/rewards/ClaimRewardsLayer.h"

namespace plumvale {
namespace {

constexpr float kPanelWidth = 1531;
constexpr float kMinPanelHeight = 1073;
/// Above and below the sections: the title bar and the margins.
constexpr float kPanelFrame = 300;
constexpr float kTitleHeight = 130;
// The height of a row of entries and, in the grid, also the distance between columns. Two rows
// without a description make a body 660 units high.
constexpr float kEntryStep = 330;
// A description counts for at least this height before its margin is added: a label 80 units high
// reserves 100 + 100 = 200, one of 160 reserves 260.
constexpr float kMinDescriptionHeight = 100;
constexpr float kDescriptionMargin = 100;

// The tiles that the items sit on.
constexpr int kChainTile = 1;
// The number completes the picture's name in createTile, so this kind loads MergeItemBg_2.png.
constexpr int kListTile = 2;
constexpr int kUnseenTile = 3;

// Opacities out of 255 for the picture of an item whose status is Seen. Next-level entries stay
// clearer than the other lists, 180 against 128.
constexpr int kFadedInLists = 128;
constexpr int kFadedInNextLevel = 180;

constexpr Color kSectionTitleColor{190, 113, 79};
constexpr LabelStyle kSectionTitleStyle{.size = 75, .color = kSectionTitleColor, .fitWidth = 930};
constexpr LabelStyle kNameStyle{.size = 115, .outline = {Color{25, 91, 174}, 5}, .fitWidth = 950};
constexpr LabelStyle kDescriptionStyle{.size = 75, .color = kInfoLabelColor4B, .wrapWidth = 1250};
constexpr LabelStyle kNewStyle{.size = 50, .outline = {Color{136, 5, 45}, 3}};
/// The pill of a new item's badge, which grows to hold its word with this much around it, and where the word stands
/// above the pill's middle, over its shadow.
constexpr std::string_view kNewPill = "MergeItemInfoAlert/icon_new.png";
// Counted on both sides of the word, so the pill asks for 28 units more in width and 4 more in
// height than the text.
constexpr Size kNewMargin{14, 2};
constexpr float kNewLift = 6;
constexpr LabelStyle kTipStyle{.size = 60, .color = kSectionTitleColor, .fitBox = {550, 150}, .lineSpacing = -10};

/// The chains whose use needs saying, by their first item.
std::string descriptionKeyOf(ItemID chain) {
    // The key depends on the chain alone, so all levels of a chain share one text.
    switch (chain) {
        case item_id::kRainbow: return "ItemRainbow.info";
        case item_id::kScissors: return "ItemScissors.info";
        case item_id::kBasicChoice:
        case item_id::kAdvancedChoice:
        case item_id::kLuxuryChoice: return "ItemChoice.info";
        // Chests are matched as a range that includes both ends, so a chest id outside kFirstChest
        // to kLastChest would go without its text.
        default: return chain >= item_id::kFirstChest && chain <= item_id::kLastChest ? "ItemChest.info" : "";
    }
}

// Only NewItem has a text, so a new tag needs its own branch here before a button may carry it.
std::string tipTextOf(MergeItemInfoAlert::TipTag tag) {
    return tag == MergeItemInfoAlert::TipTag::NewItem ? mergeText("ItemInfoAlert.NewItem") : std::string();
}

// Null when there is no store data or no entry for this item at this level. Stock is not looked at
// here, so the buying code checks isSoldOut itself.
MergeStoreItem* shelfEntry(ItemID id, ItemLevel level) {
    const MergeStoreData* store = DataManager::currentMergeData()->getStoreData();
    return store ? store->getStoreItem(id, level) : nullptr;
}

// Matches by item id and level and not by object, so the same item listed in two rules counts as
// one, while another level of that item does not match.
bool containsDrop(const std::vector<Retained<MergeDropCfg>>& drops, const MergeDropCfg* drop) {
    return std::ranges::any_of(drops, [drop](const MergeDropCfg* other) {
        return other->getDropItemID() == drop->getDropItemID() && other->getDropItemLevel() == drop->getDropItemLevel();
    });
}

}  // namespace

MergeItemInfoAlert* MergeItemInfoAlert::create(MergeItemCfg* cfg, bool buyingEnabled) {
    return buildAlert<MergeItemInfoAlert>(cfg, buyingEnabled);
}

MergeItemInfoAlert* MergeItemInfoAlert::create(ItemID id, ItemLevel level, bool buyingEnabled) {
    return create(MergeConfig::shareInstance()->getItemCfg(id, level), buyingEnabled);
}

MergeItemInfoAlert::MergeItemInfoAlert(MergeItemCfg* cfg, bool buyingEnabled)
    : AlertBoard({.closeFile = ""}), itemCfg_(cfg), buyingEnabled_(buyingEnabled) {}

MergeItemInfoAlert::~MergeItemInfoAlert() = default;

// Gives the base a plain group of fixed size. The visible panel is made later, in createView,
// because its height depends on the sections.
Node* MergeItemInfoAlert::createBackgroundNode() {
    return makeGroup(1620, 2880);
}

bool MergeItemInfoAlert::createView() {
    // The section builders read itemCfg_ without checking it, so a missing configuration has to
    // end the build here.
    if (!AlertBoard::createView() || !itemCfg_) return false;
    setAnimationType(Animation::Scale);

    // Starts without height, since the total is known only after the builders have run. Their
    // order below is the order of the sections from top to bottom.
    contentNode_ = makeGroup(kPanelWidth, 0);
    createLevelInfoNode();
    createProduceByInfoNode();
    createProduceInfoNode();
    createNextLevelInfoNode();

    // contentHeight_ is complete only now. Sections of 600 units ask for 900 and get the minimum
    // of 1073; sections of 1200 give a panel of 1500.
    const float panelHeight = std::max(kMinPanelHeight, contentHeight_ + kPanelFrame);
    pictures_.add("MergeLayer/Alert/MergeAlertBg.webp");
    Node* panel = place(
        NodeUtil::createBackgroundNode("MergeLayer/Alert/MergeAlertBg.webp", unitSize(kPanelWidth, panelHeight), true),
        this);
    // The final size must be set before the loop below, which takes its starting edge from this
    // node's height.
    contentNode_->setContentSize(unitSize(kPanelWidth, contentHeight_));
    place(contentNode_, panel, {kMid, kTopEdge - 180}, anchor::kTop);
    // The running top edge: each section hangs from it and then moves it down by its own height. A
    // title of 130 and a body of 330 start at 460 and 330 and end exactly at 0.
    float top = contentNode_->height();
    for (Node* section : contentNode_->getChildren()) {
        if (section == tipNode_) continue;
        place(section, contentNode_, {kMid, Coordinate(inUnits(top))}, anchor::kTop);
        top -= section->height();
    }

    pictures_.add("MergeLayer/Alert/MergeAlertTitleBg.webp");
    Node* title = place(NodeUtil::createBackgroundNode("MergeLayer/Alert/MergeAlertTitleBg.webp", true), panel,
                        {kMid, kTopEdge - 50});
    title->setCascadeOpacity(true);
    const ItemID id = itemCfg_->getItemID();
    place(makeText(MergeItemRes::getItemName(id, itemCfg_->getItemLevel()), kNameStyle), title,
          {kMid, kMid + perLanguage(0, {{lang::Hi, -10}})});

    auto* close = MenuItemSpriteExt::create("Common/button_close_7.png", [this] { closeMenuItemAction(); });
    // The button's height follows the panel: half of it less 100 units above the menu's middle,
    // which is 436.5 for the smallest panel of 1073.
    place(close, menu_, {1505, kMid + (panelHeight / 2 - 100)});
    return true;
}

// The sections

void MergeItemInfoAlert::createTitleNode(const std::string& text) {
    Node* node = makeGroup(kPanelWidth, kTitleHeight);
    GridNode* row =
        GridNode::create(units(30), SpriteExt::create("MergeItemInfoAlert/title_left.png"),
                         makeText(text, kSectionTitleStyle), SpriteExt::create("MergeItemInfoAlert/title_right.png"));
    place(row, node);
    contentNode_->addChild(node);
    // Whatever is stacked in contentNode_ must also be counted here. A section left out of the sum
    // would push the ones below it past the bottom of the content.
    contentHeight_ += kTitleHeight;
}

// Sizes the body for its rows plus a strip of descriptionHeight at the bottom, and sets the
// entries above that strip. One row is centred as a whole; more entries than fit in a row go to
// fixed grid spots.
void MergeItemInfoAlert::addEntries(Node* body, const std::vector<Node*>& entries, float descriptionHeight) {
    const int count = static_cast<int>(entries.size());
    // A section always holds a row, even when none of its entries could be drawn.
    const int rows = std::max(GridOfFour::rowsFor(count), 1);
    const float gridHeight = rows * kEntryStep;
    body->setContentSize(unitSize(kPanelWidth, gridHeight + descriptionHeight));
    if (count > GridOfFour::kColumns) {
        // With two rows and a description of 200 units, the first row is centred at 660 - 165 +
        // 200 = 695 units from the bottom.
        const GridOfFour grid{.columnStep = kEntryStep,
                              .rowStep = kEntryStep,
                              .topRowY = gridHeight - kEntryStep / 2 + descriptionHeight};
        for (int i = 0; i < count; ++i) place(entries[i], body, grid.spotOf(i));
    } else {
        // A single row is spaced by the entries' own widths with 50 units between them, so two or
        // three entries stay together in the middle and do not fill columns from the left.
        place(GridNode::createWithNodes(units(50), {entries.begin(), entries.end()}), body,
              {kMid, gridHeight / 2 + descriptionHeight});
    }
    contentNode_->addChild(body);
    contentHeight_ += gridHeight + descriptionHeight;
}

// Walks the whole chain in the order of its configurations, and hangs arrow, marker and buy button
// on each tile before addEntries places it. An item without a chain gets no section, not even a
// title.
void MergeItemInfoAlert::createLevelInfoNode() {
    const MergeItemGroupCfg* chain = MergeConfig::shareInstance()->getItemGroupCfg(itemCfg_->getItemID());
    if (!chain) return;
    createTitleNode(mergeText("ItemInfoAlert.Level", itemCfg_->getItemLevel()));

    std::vector<Node*> entries;
    for (const auto& [level, cfg] : chain->getItemCfgs()) {
        Node* tile = createItemNode(cfg, kChainTile);
        // The arrow stands 25 units past the tile's right edge, the middle of the 50 unit gap in a
        // single row. The last level has no successor to point to.
        if (level != itemCfg_->getMaxLevel()) {
            place("MergeItemInfoAlert/icon_arrow.png", tile, {Coordinate(inUnits(tile->width()) + 25), kMid});
        }
        if (level == itemCfg_->getItemLevel()) place("MergeItemInfoAlert/selected.png", tile);
        if (buyingEnabled_) addBuyButton(tile, cfg);
        entries.push_back(tile);
    }

    Node* body = makeGroup(kPanelWidth, 0);
    float descriptionHeight = 0;
    const std::string description = descriptionKeyOf(chain->getItemID());
    if (!description.empty()) {
        LabelExt* label = makeText(mergeText(description), kDescriptionStyle);
        descriptionHeight = std::max(inUnits(label->height()), kMinDescriptionHeight) + kDescriptionMargin;
        // The body has no height yet, so the label is placed by its distance from the bottom edge,
        // inside the strip that addEntries then leaves free.
        place(label, body, {kMid, descriptionHeight / 2});
    }
    addEntries(body, entries, descriptionHeight);
}

// Shows the producer at the level that the tile page reports for it, if that is above the
// configured one. Configured at 4 and reported at 6 shows level 6; reported at 2 keeps level 4.
void MergeItemInfoAlert::createProduceByInfoNode() {
    MergeConfig* config = MergeConfig::shareInstance();
    MergeItemCfg* producer = config->getItemProduceByItemCfg(itemCfg_->getItemID());
    if (!producer) return;
    const ItemLevel reached =
        DataManager::currentMergeData()->getTilePageData()->getProduceItemLevel(producer->getItemID());
    if (reached > producer->getItemLevel()) producer = config->getItemCfg(producer->getItemID(), reached);
    // The lookup of the higher level can come back empty too. It is checked before the title is
    // added, so no title is left without a body.
    if (!producer) return;
    // Kept for helpMenuItemAction, which opens the dialog of this same producer and level.
    produceCfg_ = producer;
    createTitleNode(mergeText("ItemInfoAlert.ProducedBy"));

    Node* body = makeGroup(kPanelWidth, kEntryStep);
    Node* tile = place(createItemNode(producer, kListTile), body);
    const ItemID id = producer->getItemID();
    const ItemLevel level = producer->getItemLevel();
    // For a producer that still counts as unseen there is no help button, so its own dialog cannot
    // be opened from here.
    if (getItemCollection(id, level) != CollectionStatus::Unseen) {
        auto* menu = place(Menu::create(), tile, {0, 0}, anchor::kBottomLeft);
        auto* help = MenuItemSpriteExt::create(
            "MergeItemInfoAlert/button_help.png", [this](MenuItem* sender) { helpMenuItemAction(sender); },
            unitSize(120, 120));
        // The menu is as large as the window: measure from the tile.
        help->setPosition(Spot{kRightEdge - 40, kTopEdge - 40}.in(tile->getContentSize()));
        menu->addChild(help);
    }
    contentNode_->addChild(body);
    contentHeight_ += kEntryStep;
}

// An item that can produce but has no drops keeps its title, with an empty body of no height below
// it. Drops whose item has no configuration are left out of the list.
void MergeItemInfoAlert::createProduceInfoNode() {
    if (!itemCfg_->getProduceCfg() && !itemCfg_->getBoxCfg()) return;
    createTitleNode(mergeText("ItemInfoAlert.Produces"));
    const std::vector<Retained<MergeDropCfg>> drops = getProduceDropCfgs(itemCfg_);
    Node* body = makeGroup(kPanelWidth, 0);
    if (drops.empty()) {
        contentNode_->addChild(body);
        return;
    }
    std::vector<Node*> entries;
    for (const MergeDropCfg* drop : drops) {
        MergeItemCfg* cfg = MergeConfig::shareInstance()->getItemCfg(drop->getDropItemID(), drop->getDropItemLevel());
        if (cfg) entries.push_back(createItemNode(cfg, kListTile));
    }
    addEntries(body, entries, 0);
}

// Takes the drops of the next level and leaves out those that this level already has. If this
// level drops A and B and the next drops A, B and C, only C remains. The result is empty at the
// top level and for items that produce nothing.
std::vector<MergeItemCfg*> MergeItemInfoAlert::newItemsOfNextLevel() const {
    if (!itemCfg_->getProduceCfg() && !itemCfg_->getBoxCfg()) return {};
    const ItemLevel level = itemCfg_->getItemLevel();
    if (level >= itemCfg_->getMaxLevel()) return {};
    MergeConfig* config = MergeConfig::shareInstance();
    const MergeItemCfg* next = config->getItemCfg(itemCfg_->getItemID(), level + 1);
    if (!next) return {};
    const std::vector<Retained<MergeDropCfg>> current = getProduceDropCfgs(itemCfg_);
    std::vector<MergeItemCfg*> items;
    // The returned vector is a temporary that the loop keeps alive to its end, so the drop
    // pointers stay valid in the body.
    for (const MergeDropCfg* drop : getProduceDropCfgs(next)) {
        if (containsDrop(current, drop)) continue;
        if (MergeItemCfg* cfg = config->getItemCfg(drop->getDropItemID(), drop->getDropItemLevel()))
            items.push_back(cfg);
    }
    return items;
}

namespace {

/// A new item's badge: its word at a size that reads, on a pill that widens to hold it.
Node* makeNewBadge() {
    // The word is made first because the pill's size is worked out from the measured text.
    LabelExt* word = makeText(mergeText("ItemInfoAlert.New"), kNewStyle);
    Scale9SpriteExt* pill = Scale9SpriteExt::createStretched(kNewPill, {});
    // The unstretched size has to be read before setPreferredSize changes it.
    const Size own = pill->getContentSize();
    pill->setPreferredSize(
        plateSizeFor(*pill, own, word->textSize() + unitSize(kNewMargin.width * 2, kNewMargin.height * 2)));
    place(word, pill, {kMid, kMid + kNewLift});
    return pill;
}

}  // namespace

void MergeItemInfoAlert::createNextLevelInfoNode() {
    // Collected before the title is made, so an item whose next level adds nothing gets no section
    // at all.
    const std::vector<MergeItemCfg*> items = newItemsOfNextLevel();
    if (items.empty()) return;
    createTitleNode(mergeText("ItemInfoAlert.NextProduces"));
    std::vector<Node*> entries;
    for (MergeItemCfg* cfg : items) {
        Node* entry = createMenuItemNode(cfg, kListTile, TipTag::NewItem,
                                         [this](MenuItem* sender) { tipMenuItemAction(sender); });
        // Added after the tile, so the badge is drawn over it.
        place(makeNewBadge(), entry, {240, 268});
        entries.push_back(entry);
    }
    addEntries(makeGroup(kPanelWidth, 0), entries, 0);
}

// Tiles

CollectionStatus MergeItemInfoAlert::getItemCollection(ItemID id, ItemLevel level) const {
    // Only Unseen is raised, and only to Seen, so an item known just from the store is drawn
    // faded. The stored collection itself is not changed.
    const CollectionStatus status = MergeItemCollection::sharedInstance()->getItemCollection(id, level);
    return status == CollectionStatus::Unseen && shelfEntry(id, level) ? CollectionStatus::Seen : status;
}

// For tile 2 and opacity 128, a seen item gives {2, true, 128}, an unseen one {3, false, 0}, and
// any further status {2, true, 255}. An unseen item ignores the tile asked for, which keeps its
// picture hidden.
MergeItemInfoAlert::Look MergeItemInfoAlert::lookOf(const MergeItemCfg* cfg, int tileKind, int fadedOpacity) const {
    switch (getItemCollection(cfg->getItemID(), cfg->getItemLevel())) {
        case CollectionStatus::Unseen: return {kUnseenTile, false, 0};
        case CollectionStatus::Seen: return {tileKind, true, fadedOpacity};
        default: return {tileKind, true, 255};
    }
}

std::string MergeItemInfoAlert::getIconSpriteFrameName(const MergeItemCfg* cfg) {
    return cfg ? MergeItemRes::getItemSpriteFrameName(cfg->getItemID(), cfg->getItemLevel()) : std::string();
}

Node* MergeItemInfoAlert::createTile(const MergeItemCfg* cfg, const Look& look) {
    SpriteExt* tile = SpriteExt::create(formatText("MergeItemInfoAlert/MergeItemBg_%d.png", look.tileKind));
    // Lets the picture, and whatever else is placed on the tile, fade together with it.
    tile->setCascadeOpacity(true);
    if (look.picture) {
        SpriteExt* picture = place(SpriteExt::create(getIconSpriteFrameName(cfg)), tile);
        // The scale depends on the id alone, so all levels of a chain are drawn at the same scale.
        picture->setScale(MergeItemRes::getItemResScale(cfg->getItemID()));
        picture->setOpacity(look.opacity);
    }
    return tile;
}

Node* MergeItemInfoAlert::createItemNode(MergeItemCfg* cfg, int tileKind) {
    return createTile(cfg, lookOf(cfg, tileKind, kFadedInLists));
}

// Wraps the tile in a group with a button of the tile's size. The button has no picture of its own
// here; the tile is placed after the menu and supplies what the player sees.
Node* MergeItemInfoAlert::createMenuItemNode(MergeItemCfg* cfg, int tileKind, TipTag tag, MenuCallback callback) {
    Node* tile = createTile(cfg, lookOf(cfg, tileKind, kFadedInNextLevel));
    Node* entry = makeGroup(inUnits(tile->width()), inUnits(tile->height()));
    // The nesting of entry, menu and button matters: tipMenuItemAction climbs two parents from the
    // button to find this entry.
    auto* menu = place(Menu::create(), entry, {0, 0}, anchor::kBottomLeft);
    auto* button = MenuItem::create(tile->getContentSize(), std::move(callback));
    button->setTag(static_cast<int>(tag));
    button->setAnchorPoint(anchor::kBottomLeft);
    menu->addChild(button);
    place(tile, entry);
    return entry;
}

// A produce configuration takes precedence over a box one, and the box is not tried even if the
// produce configuration has no rule. Without a rule the result is empty, which callers treat as no
// drops.
std::vector<Retained<MergeDropCfg>> MergeItemInfoAlert::getProduceDropCfgs(const MergeItemCfg* cfg) {
    const MergeDropRuleCfg* rule = nullptr;
    if (const MergeProduceCfg* produce = cfg->getProduceCfg()) {
        rule = produce->getProduceRuleCfg();
    } else if (const MergeBoxCfg* box = cfg->getBoxCfg()) {
        rule = box->getDropRuleCfg();
    }
    if (!rule) return {};
    return {rule->getDropCfgs().begin(), rule->getDropCfgs().end()};
}

// Buying

void MergeItemInfoAlert::addBuyButton(Node* tile, const MergeItemCfg* cfg) {
    const MergeStoreItem* entry = shelfEntry(cfg->getItemID(), cfg->getItemLevel());
    if (!entry || entry->isSoldOut()) return;
    auto* menu = place(Menu::create(), tile, {0, 0}, anchor::kBottomLeft);
    auto* buy = MenuItemSpriteExt::create("MergeItemInfoAlert/button_buy.png",
                                          [this](MenuItem* sender) { buyMenuItemAction(sender); });
    // Item id and level are packed into one index, because the tag holds a single integer.
    // buyMenuItemAction unpacks it with getItemID and getItemLevel, so the three must agree.
    buy->setTag(MergeConfig::getItemIndex(cfg->getItemID(), cfg->getItemLevel()));
    buy->setPosition({tile->width() / 2, units(45)});
    menu->addChild(buy);
    CoinsLabel* price =
        CoinsLabel::createWithIcon(entry->getStoreCoins(), 300, "Common/CoinsNumber2/", "Common/CoinsNumber3/");
    price->setOriginalScale(0.7f);
    place(price, buy);
}

void MergeItemInfoAlert::buyMenuItemAction(Object* sender) {
    SoundManager::playEffect(SoundEffect::ButtonClick);
    auto* button = dynamic_cast<MenuItem*>(sender);
    if (!button) return;
    const ItemID id = MergeConfig::getItemID(button->getTag());
    const ItemLevel level = MergeConfig::getItemLevel(button->getTag());
    // Looked up again at each tap, because the entry may have sold out since the button was made.
    MergeStoreItem* entry = shelfEntry(id, level);
    if (!entry || entry->isSoldOut()) return;
    // Payment comes before any grant: when it returns false, no reward has been added and the
    // shelf is unchanged.
    if (!payCoinsOrOpenStore(this, entry->getStoreCoins(), TACoinConsume::MergeStoreItem, TAPayScene::MergeStoreItem)) {
        return;
    }
    Reward* reward = Reward::create(RewardType::MergeItem, 1, id, level);
    DataManager::currentUser()->addReward(reward, false);
    // Must come before the save, so that the purchase is part of it, and before the isSoldOut
    // check below, which decides whether the button stays.
    entry->didPurchase();
    // Saved with the coins at once: the board's next save writes the item and the shelf without the user file.
    DataManager::saveUserData();
    ClaimRewardsLayer* claim = ClaimRewardsLayer::create(reward);
    // Passes this dialog's own callback on before the layer is shown, so collecting there reports
    // to whoever set it here.
    claim->collectRewardCallback = collectRewardCallback;
    claim->showInNode(this);
    // With stock left the button stays and can be tapped again. Only the purchase that empties the
    // entry hides it and posts the event.
    if (entry->isSoldOut()) {
        button->setVisible(false);
        VTEventCenter::post(kCustomEvent_UpdateStoreItems);
    }
}

void MergeItemInfoAlert::helpMenuItemAction(Object*) {
    if (!produceCfg_) return;
    // Opened over this dialog and with buying off, so the producer's chain shows no prices.
    if (MergeItemInfoAlert* producer = create(produceCfg_, false)) producer->showInNode(this);
}

// The bubble over a next-level entry

void MergeItemInfoAlert::tipMenuItemAction(Object* sender) {
    auto* button = dynamic_cast<MenuItem*>(sender);
    if (!button) return;
    const Node* entry = button->getParent()->getParent();
    // The entry's upper right corner, lowered by 40 units. It is converted through world space
    // into contentNode_'s space, because the bubble is a child of that node.
    const Vec2 corner = entry->center() + Vec2{entry->width() / 2, entry->height() / 2 - units(40)};
    showTipNode(static_cast<TipTag>(button->getTag()), contentNode_->toLocal(entry->toWorld(corner)));
}

void MergeItemInfoAlert::showTipNode(TipTag tag, Vec2 point) {
    if (!tipNode_) {
        tipNode_ =
            place(SpriteExt::create("MergeItemInfoAlert/tipBg.png"), contentNode_, {0, 0}, {anchor::kBottom, 10});
        tipNode_->setCascadeOpacity(true);
        // Hidden at first, so the visibility test below lets the first call go on to show it.
        tipNode_->setVisible(false);
    }
    // One bubble serves all entries. A call while it is visible closes it and does not move it to
    // the new point.
    if (tipNode_->isVisible()) return hideTipNode();
    tipNode_->setPosition(point);
    tipNode_->setVisible(true);
    const std::string text = tipTextOf(tag);
    if (tipLabel_) {
        tipLabel_->setString(text);
    } else {
        tipLabel_ = place(makeText(text, kTipStyle), tipNode_, {kMid, kMid + 20});
    }
    tipNode_->stopAllActions();
    // hideTipNode leaves scale and opacity at zero while a new bubble has neither there, so both
    // are set and each showing starts alike.
    tipNode_->setScale(0);
    tipNode_->setOpacity(0);
    tipNode_->run(act::group(act::backOut(act::scaleTo(0.3f, 1)), act::sineOut(act::fadeIn(0.2f))));
}

void MergeItemInfoAlert::hideTipNode() {
    if (!tipNode_) return;
    tipNode_->stopAllActions();
    // The bubble still counts as visible until the last step, so during the 0.25 seconds of
    // shrinking showTipNode hides it again and does not open it.
    tipNode_->run(act::sequence(act::sineOut(act::group(act::scaleTo(0.25f, 0), act::fadeOut(0.15f))), act::hide()));
}

void MergeItemInfoAlert::onTouchEnded(Touch& touch) {
    // A touch that ends on this layer closes an open bubble wherever it was, and the base still
    // gets the touch afterwards.
    if (tipNode_ && tipNode_->isVisible()) hideTipNode();
    AlertBoard::onTouchEnded(touch);
}

}  // namespace plumvale
