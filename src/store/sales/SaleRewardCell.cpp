/*
 * Builds the reward cells of the sales: makeSaleRewardCell sets an icon in a square and has
 * makeAmountRow write the count below it. countTextOf words the number, and a timed reward gets a
 * second text for its unit.
 */
#include "store/sales/SaleRewardCell.h"

#include "store/Goods.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/RewardNode.h"
#include "ui/time/UnitGap.h"

namespace plumvale {
namespace {

using namespace lang;

constexpr float kCellSide = 150;
constexpr float kCountBaseline = 10;
constexpr float kUnitGap = 10;

std::string countTextOf(RewardType type, int count) {
    // The count of a timed reward is first turned into a number and a unit; only the number is
    // returned, and makeAmountRow adds the unit.
    if (isTimedReward(type)) return std::to_string(livesAmountOf(count).number);
    if (type == RewardType::Coins) return std::to_string(count);
    return "x" + std::to_string(count);
}

}  // namespace

Node* makeAmountRow(RewardType type, int count, const AmountRowStyle& style) {
    Node* number = makeText(countTextOf(type, count), style.count);
    // Without a unit the plain text is returned, so a caller cannot count on getting a GridNode.
    if (!isTimedReward(type)) return number;
    // Devanagari stands lower on its line than the digits do.
    const float unitLift = units(perLanguage(0, {{Hi, -3}}));
    Node* unit = makeText(dateText(livesAmountOf(count).unitKey()), style.unit);
    GridNode* row = GridNode::createWithNodes(unitGap(kUnitGap), {number, unit}, {0, unitLift});
    row->setVAlignment(GridNode::VAlignment::Bottom);
    return row;
}

Node* makeSaleRewardCell(RewardType type, int count, float iconScale, const AmountRowStyle& style) {
    Node* cell = make<Node>();
    cell->setContentSize(unitSize(kCellSide, kCellSide));
    // Lets a fade of the cell reach its icon and count.
    cell->setCascadeOpacity(true);
    // Only the icon takes the scale; the count keeps the size of its style.
    place(RewardNode::createWithType(type, count, false), cell, kCentered)->setScale(iconScale);
    place(makeAmountRow(type, count, style), cell, {kMid, kCountBaseline});
    return cell;
}

}  // namespace plumvale
