/*
 * Keeps a box's stock, lock and opening wait, turns them to and from text, and draws the items
 * that the box gives. Nothing ticks: the wait is settled when the lock or the time left is asked
 * for. Producing takes two calls, as produceNewItem picks the drop and didProduce takes it off the
 * stock. The tools box adds a choice of tool to this, steering its pieces towards a tool that is
 * close to whole.
 */
#include "merge/items/MergeBoxData.h"

#include "app/DataManager.h"
#include "engine/system/Random.h"
#include "liveops/common/Lookup.h"
#include "merge/MergeConfig.h"
#include "merge/MergeData.h"
#include "merge/items/StateText.h"

namespace plumvale {
namespace {

constexpr char kCoderKey_Capacity[] = "1";
constexpr char kCoderKey_UnlockBeginTime[] = "2";
constexpr char kCoderKey_Locked[] = "3";
constexpr char kCoderKey_DidProduced[] = "4";
constexpr char kCoderKey_PreferredItemID[] = "a";
constexpr char kCoderKey_ToolsItemIDs[] = "b";

/// How often a tools box draws for a piece that fits before it takes any.
constexpr int kMaxToolDraws = 1000;

std::vector<ItemID> allTools() {
    std::vector<ItemID> tools;
    for (ItemID id = item_id::kFirstTool; id <= item_id::kLastTool; ++id) tools.push_back(id);
    return tools;
}

// The list must not be empty; chooseTool sees to that by falling back on all tools.
ItemID anyOf(const std::vector<ItemID>& ids) {
    return ids[Random::shared().index(ids.size())];
}

std::vector<ItemID> toolsClosestToWhole(const MergeTilePageData* page) {
    std::map<int, std::vector<ItemID>> byValue;
    for (const ItemID id : allTools()) byValue[MergeToolsBoxData::getToolsItemValue(page, id)].push_back(id);
    // The map is sorted by value, so its last group is the closest to whole: of tools worth 0, 5
    // and 5, both fives are returned. Without a page every tool counts as 0, and all are returned.
    return byValue.rbegin()->second;
}

}  // namespace

MergeBoxData::MergeBoxData(ItemID id, ItemLevel level, std::string_view text)
    : ItemPart(id, level), capacity_(getCapacityCfg()) {
    const StateText state(text);
    // Named with its class because a derived read cannot run yet: the derived members do not exist
    // while this constructor runs.
    MergeBoxData::read(state);
    isStateKnown_ = state.isWhollyRead();
}

void MergeBoxData::parseData(std::string_view text) {
    const StateText state(text);
    read(state);
    isStateKnown_ = state.isWhollyRead();
}

std::string MergeBoxData::getDataString() const {
    StateText state;
    write(state);
    return state.str();
}

void MergeBoxData::read(const StateText& text) {
    text.read(kCoderKey_Capacity, capacity_);
    text.read(kCoderKey_UnlockBeginTime, opening_);
    text.read(kCoderKey_Locked, locked_);
    text.read(kCoderKey_DidProduced, didProduced_);
}

void MergeBoxData::write(StateText& text) const {
    text.write(kCoderKey_Capacity, capacity_);
    text.write(kCoderKey_UnlockBeginTime, opening_);
    // The lock is written only once it is open, and the next flag only once something was
    // produced, so a written text without these keys means a locked box that has produced nothing.
    if (!locked_) text.write(kCoderKey_Locked, 0);
    if (didProduced_) text.write(kCoderKey_DidProduced, 1);
}

MergeBoxCfg* MergeBoxData::getBoxCfg() const {
    const MergeItemCfg* item = MergeConfig::shareInstance()->getItemCfg(getItemID(), getItemLevel());
    return item ? item->getBoxCfg() : nullptr;
}

bool MergeBoxData::isStockKnown() const {
    // With a configured capacity of 10, a stock of 0 to 10 is known, while -1 or 11 is not.
    // Without a box config there is no upper bound to hold it to.
    return isStateKnown_ && capacity_ >= 0 && (capacity_ <= getCapacityCfg() || !getBoxCfg());
}

int MergeBoxData::getCapacityCfg() const {
    const MergeBoxCfg* cfg = getBoxCfg();
    return cfg ? cfg->getCapacity() : 0;
}

int MergeBoxData::getUnlockCDCfg() const {
    const MergeBoxCfg* cfg = getBoxCfg();
    return cfg ? cfg->getUnlockCD() : 0;
}

bool MergeBoxData::isLocked() {
    // A box without an opening time needs no unlock call; its lock is cleared for good the first
    // time it is asked about.
    if (getUnlockCDCfg() <= 0) locked_ = false;
    if (locked_) checkUnlock();
    return locked_;
}

void MergeBoxData::unlock() {
    // A second call while the wait runs changes nothing, so it cannot start the wait again.
    if (locked_ && !opening_.isRunning()) opening_.start();
}

void MergeBoxData::checkUnlock() {
    // A timer that is not running never runs out, so a locked box stays locked until unlock has
    // started its wait.
    if (opening_.hasRunOut(getUnlockCDCfg())) accelerate();
}

void MergeBoxData::accelerate() {
    locked_ = false;
    opening_.stop();
}

bool MergeBoxData::isUnlocking() {
    // A wait that is over still counts as running until it is settled, so this must come before
    // the question.
    checkUnlock();
    return opening_.isRunning();
}

int MergeBoxData::getRemainSeconds() {
    checkUnlock();
    return opening_.remainSeconds(getUnlockCDCfg());
}

float MergeBoxData::getRemainPercentage() {
    // Gives 100 both before the wait begins and after the box has opened, where the timer itself
    // would give 0.
    return isUnlocking() ? opening_.remainPercentage(getUnlockCDCfg()) : 100;
}

ItemDrop MergeBoxData::produceNewItem(const MergeTilePageData*) {
    const MergeBoxCfg* cfg = getBoxCfg();
    return cfg && canProduce() ? cfg->drawDrop() : ItemDrop{};
}

void MergeBoxData::didProduce() {
    didProduced_ = true;
    --capacity_;
}

MergeToolsBoxData::MergeToolsBoxData(ItemID id, ItemLevel level, std::string_view text)
    : MergeBoxData(id, level), toolsItemIDs_(allTools()) {
    // The base constructor read only the base's keys. By now the override of read is in force, so
    // this second reading also takes in the tools, and isStateKnown_ is set from it.
    parseData(text);
}

void MergeToolsBoxData::read(const StateText& text) {
    MergeBoxData::read(text);
    text.read(kCoderKey_PreferredItemID, preferredItemID_);
    // Without the key, the full list from the constructor stays.
    if (const auto tools = text.find(kCoderKey_ToolsItemIDs)) toolsItemIDs_ = splitNumbers(*tools, "-");
}

bool MergeToolsBoxData::isStockKnown() const {
    return MergeBoxData::isStockKnown() && std::ranges::all_of(toolsItemIDs_, item_id::isTool) &&
           (preferredItemID_ == 0 || item_id::isTool(preferredItemID_));
}

void MergeToolsBoxData::write(StateText& text) const {
    MergeBoxData::write(text);
    if (preferredItemID_ != 0) text.write(kCoderKey_PreferredItemID, preferredItemID_);
    text.write(kCoderKey_ToolsItemIDs, joinNumbers(toolsItemIDs_, "-"));
}

int MergeToolsBoxData::getToolsItemValue(const MergeTilePageData* page, ItemID id) {
    if (!page) return 0;
    const int stored = DataManager::currentMergeData()->getInventoryData()->getItemValue(id);
    // Pieces on the page and in the inventory count together, and the remainder leaves out tools
    // already whole: exactly one whole tool's worth gives 0, as if there were none.
    return (page->getItemValue(id) + stored) % kWholeToolValue;
}

ItemID MergeToolsBoxData::chooseTool(const MergeTilePageData* page) {
    // Chosen once and then written with the state, so the box keeps its preference even if another
    // tool comes closer to whole later.
    if (preferredItemID_ == 0) preferredItemID_ = anyOf(toolsClosestToWhole(page));
    if (listHolds(toolsItemIDs_, preferredItemID_)) return preferredItemID_;
    return anyOf(toolsItemIDs_.empty() ? allTools() : toolsItemIDs_);
}

ItemDrop MergeToolsBoxData::produceNewItem(const MergeTilePageData* page) {
    const MergeBoxCfg* cfg = getBoxCfg();
    if (!cfg || !canProduce()) return {};

    const ItemID tool = chooseTool(page);
    // At least 1, because the remainder stays below kWholeToolValue.
    const int missing = kWholeToolValue - getToolsItemValue(page, tool);
    for (int draw = 0; draw < kMaxToolDraws; ++draw) {
        const MergeDropCfg* entry = cfg->randomDropItemCfg();
        if (!entry) break;
        const int value = ItemCounts::valueOfLevel(entry->getDropItemLevel());
        // A piece that would overshoot is drawn again: with 3 missing, one worth 4 is passed over
        // and one worth 2 is taken.
        if (value > missing) continue;
        // This piece makes the tool whole, so the box stops offering it and later calls choose
        // among the tools still listed.
        if (value == missing) std::erase(toolsItemIDs_, tool);
        return {tool, entry->getDropItemLevel(), entry->getDropRarity()};
    }
    // Reached when the config yields no entry or no draw fitted; this drop is not tied to the tool
    // chosen above.
    return cfg->drawDrop();
}

}  // namespace plumvale
