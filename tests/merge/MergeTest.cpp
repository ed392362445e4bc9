/*
 * Supplies the small configuration that the merge tests count on and the helpers that they share.
 * SetUp starts the game, then refills the shared configuration from the JSON text below, one
 * section at a time. The helpers place items on the current page, save and relaunch, and expose a
 * record's encoded fields so that a test can read them by key.
 */
#include "merge/MergeTest.h"

#include "core/json/VTJson.h"

namespace plumvale {
namespace {

// The tests hold sums worked out from these numbers, so a change here moves expectations in
// several of them. Some entries are irregular on purpose of a check: chain 15 stands before 12,
// chain 40 has no Type, eggs have a Rate of 0 at level 3 of chain 501, and order 7 asks for an
// item 0 and a level 0, both of which are dropped.
constexpr char kConfig[] = R"({
  "rarities": [{"RarityID": 1, "BubbleRateLevel": 3, "BubbleRate": 10,
                "StoreLv1": 101, "StoreLv2": 200, "StoreLv3": 300, "StoreLv4": 400, "StoreLv5": 500,
                "OrderLv1": 15, "OrderLv2": 30, "OrderLv3": 45, "OrderLv4": 60, "OrderLv5": 75, "OrderLv6": 90,
                "OrderLv7": 105, "OrderLv8": 120}],
  "chains": [
    {"ItemID": 15, "Type": {"CategoryID": 2, "MaxLevel": 3, "Rarity": 1},
     "Levels": [{"Level": 1}, {"Level": 2}, {"Level": 3}]},
    {"ItemID": 12, "Type": {"CategoryID": 2, "MaxLevel": 8, "Rarity": 1},
     "Levels": [{"Level": 1}, {"Level": 2}, {"Level": 3}, {"Level": 4}, {"Level": 5}, {"Level": 6}, {"Level": 7},
                {"Level": 8}]},
    {"ItemID": 501, "Type": {"CategoryID": 1, "MaxLevel": 9}, "Levels": [
      {"Level": 3, "Produce": {"ProduceType": 1, "Capacity": 3, "ChargeCD": 600, "Rule": [
        {"DropID": 15, "DropLevel": 1, "Rate": 0}, {"DropID": 12, "DropLevel": 1, "Rate": 5, "Rarity": 1}]}},
      {"Level": 4, "Produce": {"ProduceType": 1, "Capacity": 9, "ChargeCD": 600, "Rule": [
        {"DropID": 15, "DropLevel": 1, "Rate": 1}, {"DropID": 12, "DropLevel": 1, "Rate": 3}]}},
      {"Level": 9}]},
    {"ItemID": 20, "Type": {"CategoryID": 1, "MaxLevel": 2}, "Levels": [
      {"Level": 1, "Produce": {"ProduceType": 9, "Capacity": 1, "ChargeCD": 60}},
      {"Level": 2, "Produce": {"ProduceType": 4, "Capacity": 5}}]},
    {"ItemID": 30, "Type": {"CategoryID": 4, "MaxLevel": 2}, "Levels": [
      {"Level": 1, "Box": {"Capacity": 2, "UnlockCD": 3600, "Rule": [{"DropID": 12, "DropLevel": 2, "Rate": 1}]}}]},
    {"ItemID": 40, "Levels": [{"Level": 1}]},
    {"ItemID": 101, "Type": {"CategoryID": 3, "MaxLevel": 5}, "Levels": [{"Level": 5}]},
    {"ItemID": 102, "Type": {"CategoryID": 3, "MaxLevel": 5}, "Levels": [{"Level": 5}]},
    {"ItemID": 201, "Type": {"CategoryID": 3, "MaxLevel": 1}, "Levels": [
      {"Level": 1, "Box": {"Capacity": 5, "Rule": [
        {"DropID": 101, "DropLevel": 4, "Rate": 20}, {"DropID": 101, "DropLevel": 3, "Rate": 1}]}}]},
    {"ItemID": 203, "Type": {"CategoryID": 5, "MaxLevel": 1}, "Levels": [{"Level": 1}]},
    {"ItemID": 2001, "Type": {"CategoryID": 5, "MaxLevel": 1}, "Levels": [{"Level": 1}]},
    {"ItemID": 2003, "Type": {"CategoryID": 5, "MaxLevel": 1}, "Levels": [{"Level": 1}]}
  ],
  "orders": [
    {"ID": 7, "OrderItems": "15_2|0_3|12_0|12_1", "ItemReward": "201_1"},
    {"ID": 8, "OrderItems": "15_3|15_3"},
    {"ID": 9, "PreIDs": "7_8", "OrderItems": "12_2"},
    {"ID": 10, "PreIDs": "9", "ProduceID": 501, "OrderItems": "12_3"}
  ],
  "places": [{"ID": 1, "UnlockLevel": 31, "ItemID": 501}],
  "difficulties": [
    {"ItemID": 12, "Lv1": 5, "Lv2": 20, "Lv3": 50, "Lv4": 90, "Lv5": 190, "Lv6": 300, "Lv7": 600, "Lv8": 900},
    {"ItemID": 15, "Lv1": 50, "Lv2": 50, "Lv3": 50}
  ],
  "recipes": {"1": [{"Rate": 1, "ItemDifficulty": "1_1_1"}], "2": [{"Rate": 1, "ItemDifficulty": "1_2_2"}],
              "3": [{"Rate": 1, "ItemDifficulty": "3"}]}
})";

}  // namespace

void MergeTest::SetUp() {
    GameTest::SetUp();
    const VTDictionary* sections = dictionary(kConfig);
    *config() = MergeConfig();
    // The configuration is one shared object that outlives a test, so it is replaced by an empty
    // one before the sections are read. Without that, entries from the previous load could remain
    // beside these.
    config()->parseItemRarity(sections->get<VTArray>("rarities"));
    config()->parseItemCfg(sections->get<VTArray>("chains"));
    config()->parseOrderCfg(sections->get<VTArray>("orders"));
    config()->parseInventoryCfg(sections->get<VTArray>("places"));
    config()->parseItemDifficulty(sections->get<VTArray>("difficulties"));
    config()->parseOrderDifficulty(sections->get<VTDictionary>("recipes"));
}

// The text must describe an item that the configuration has: item gives null for others, and the
// result is used at once. The position is set before the page gets the item, because setItemData
// is passed no cell. Nothing is saved here; a test that needs the item after a launch uses
// restart.
MergeItemData* MergeTest::put(std::string_view text, int row, int col) {
    MergeItemData* placed = item(text);
    placed->setPos(row, col);
    page()->setItemData(placed);
    page()->dataChanged();
    return placed;
}

void MergeTest::restart(double secondsLater) {
    // The save has to come first, as relaunch by itself brings back just what was already written.
    // Pointers into the old data should be fetched again afterwards.
    DataManager::saveUserData();
    relaunch(secondsLater);
}

// The text must have an object at its top level, not an array.
VTDictionary* MergeTest::dictionary(std::string_view json) {
    return VTJson::parseJson(json)->dictionaryValue();
}

VTCoder* MergeTest::encoded(VTCoding* record) {
    // A new coder for each call keeps the fields of one record from mixing with those of another.
    VTCoder* coder = VTCoder::create();
    record->encodeWithCoder(coder);
    return coder;
}

}  // namespace plumvale
