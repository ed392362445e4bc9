/*
 * Turns what a product contains and costs into nodes that the stores lay out: booster lists,
 * picture digits, coin amounts, price labels and highlighted lines. Counts and prices are read
 * through the helpers of store/Purchase.h, which accept a null product, so a missing one yields no
 * boosters and an empty price. Unlimited lives pass through one conversion from minutes, which
 * picks both the number and the sign beside it.
 */
#include "store/Goods.h"

#include "app/DeviceTime.h"
#include "core/text/Format.h"
#include "core/values/VTString.h"
#include "store/Purchase.h"
#include "ui-lib/resolution/VTResolutionManager.h"
#include "ui-lib/widgets/VTLabelSpriteFrame.h"
#include "ui/Kit.h"
#include "ui/counters/CoinsLabel.h"
#include "ui/counters/CounterParts.h"
#include "ui/layout/GridNode.h"
#include "ui/rewards/TimeUnit.h"

namespace plumvale {
namespace {

constexpr int kMinutesPerHour = kSecondsPerHour / kSecondsPerMinute;
constexpr const char* kCoinDigits = "Common/CoinsNumber/";

}  // namespace

RewardList boostersOf(const IAPProduct* product) {
    using enum RewardType;
    RewardList boosters;
    for (RewardType type : {Booster1, Booster2, Booster3, Booster4, Booster5, Booster6}) {
        // A count of zero, which a null product gives too, adds nothing, so the list holds just
        // the boosters that are really included, in the order written above.
        if (const int count = rewardCountOf(product, type); count > 0) boosters.push_back(Reward::create(type, count));
    }
    return boosters;
}

// Integer division drops the rest: 30 stays 30 minutes, 60 becomes 1 hour, and 90 also reads as 1
// hour.
LivesAmount livesAmountOf(int minutes) {
    if (minutes < kMinutesPerHour) return {minutes, false};
    return {minutes / kMinutesPerHour, true};
}

Node* GoodsArt::icon(RewardType type) const {
    Node* sprite = SpriteExt::create(util::Format("{0}Reward/icon_{1}.png", prefix, static_cast<int>(type)));
    sprite->setCascadeOpacity(true);
    return sprite;
}

Node* GoodsArt::amount(RewardType type, int count) const {
    constexpr float kOverlap = 6;
    const std::string digits = std::string(prefix) + "RewardNumber/";
    // The count of a timed reward is in minutes, so it takes the path below and gets no "x".
    if (!isTimedReward(type)) return makeDigits("x" + std::to_string(count), digits, kOverlap);

    const LivesAmount lives = livesAmountOf(count);
    Node* number = makeDigits(std::to_string(lives.number), digits, kOverlap);
    // The sign's picture comes from the same folder as the digits: with the prefix
    // "CoinStoreLayer/", 120 minutes show the digit 2 beside "CoinStoreLayer/RewardNumber/hour".
    GridNode* row = GridNode::create(0, number, makeTimeUnit(digits + std::string(lives.unitStem())));
    row->setVAlignment(GridNode::VAlignment::Bottom);
    return row;
}

VTLabelSpriteFrame* makeDigits(const std::string& text, const std::string& prefix, float overlap) {
    constexpr float kSpaceWidth = 18;
    auto* digits = VTLabelSpriteFrame::create(text, prefix);
    spaceDigits(digits, overlap, kSpaceWidth);
    return digits;
}

Node* makeCoinsAmount(int coins) {
    return CoinsLabel::create(coins, -1, kCoinDigits, kCoinDigits);
}

Node* makeCoinsAmountWithIcon(int coins) {
    return CoinsLabel::createWithIcon(coins, -1, kCoinDigits, kCoinDigits);
}

LabelExt* makePriceLabel(const std::string& font, const IAPProduct* product, float fitWidth, float scale) {
    LabelExt* label = LabelExt::createWithBMFont(font, priceOf(product));
    label->setOriginalScale(VTResolutionManager::getFitBackgroundNodeScale() * scale);
    label->setPerfectWidth(units(fitWidth));
    return label;
}

Node* makeHighlightedLine(const std::string& text, const LabelStyle& plain, const LabelStyle& highlight, float spacing,
                          float fitWidth) {
    NodeList labels;
    bool isHighlighted = false;
    // "Save #20%# now" splits into "Save ", "20%" and " now", of which the middle one is
    // highlighted.
    for (const std::string& piece : VTString::componentsSeparatedByStringV(text, "#", false)) {
        const LabelStyle& style = isHighlighted ? highlight : plain;
        if (!piece.empty()) labels.push_back(makeText(piece, style));
        // A label does not measure the space at its end.
        if (piece.ends_with(' ')) labels.push_back(makeGroup(style.size.current() / 4));
        // The style flips after an empty piece too, or the pieces after it would wear the wrong
        // one.
        isHighlighted = !isHighlighted;
    }
    GridNode* line = GridNode::createWithNodes(units(spacing), std::move(labels));
    line->setPerfectWidth(units(fitWidth));
    return line;
}

}  // namespace plumvale
