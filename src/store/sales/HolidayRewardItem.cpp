/*
 * Builds one line of goods from pictures: the icon at the left, then a row with the number and,
 * for a time, its unit. `init` makes the row and sets its width, which callers may replace
 * afterwards.
 */
#include "store/sales/HolidayRewardItem.h"

#include "core/text/Format.h"
#include "store/Goods.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/TimeUnit.h"

namespace plumvale {
namespace {

constexpr Size kItemSize{330, 150};
constexpr float kIconX = 80;
constexpr float kLabelX = 175;
constexpr float kLabelDrop = 10;
constexpr float kLabelSpacing = 5;
constexpr float kLabelWidth = 160;
// A time's unit takes room of its own beyond the count's: the Vietnamese minute, "phút", is twice as wide as the
// others.
constexpr float kTimeLabelWidth = 230;

}  // namespace

bool HolidayRewardItem::init(RewardType type, int count, RewardLabelType labelType, Color tint) {
    setContentSize(units(kItemSize));
    setCascadeOpacity(true);
    place(util::Format("HolidaySaleAlert/RewardIcon/{0}.png", static_cast<int>(type)), this, {kIconX, kMid})
        ->setCascadeOpacity(true);

    const bool isTime = isTimedReward(type);
    // A time shows its bare number, with the unit added below from the same amount, so the two
    // agree. Other rewards show a count of 3 as "x3".
    const std::string text = isTime ? std::to_string(livesAmountOf(count).number) : "x" + std::to_string(count);
    NodeList label{VTLabelSpriteFrame::create(text, util::Format("HolidaySaleAlert/RewardNumber_{0}/", labelType))};
    if (isTime) {
        const std::string stem(livesAmountOf(count).unitStem());
        label.push_back(makeTimeUnit(util::Format("HolidaySaleAlert/Hour_{0}/{1}", labelType, stem)));
    }
    // Tinting has to come before the list is moved into the grid, which leaves nothing to loop
    // over.
    for (Node* part : label) part->setColor(tint);

    labelNode_ = GridNode::createWithNodes(units(kLabelSpacing), std::move(label));
    place(labelNode_, this, {kLabelX, kMid - kLabelDrop}, anchor::kLeft);
    setLabelPreferredWidth(isTime ? kTimeLabelWidth : kLabelWidth);
    return true;
}

// Valid only after `init`, since `labelNode_` is null until then.
void HolidayRewardItem::setLabelPreferredWidth(float width) {
    labelNode_->setPerfectWidth(units(width));
}

}  // namespace plumvale
