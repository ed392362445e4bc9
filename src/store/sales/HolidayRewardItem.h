#pragma once

#include "engine/scene/Node.h"
#include "liveops/Reward.h"

namespace plumvale {

class GridNode;

/// A line of a holiday sale's card: the reward's icon, and its count in picture digits, with the sign of an hour or a
/// minute after a time.
class HolidayRewardItem : public Node {
public:
    /// Picks the digit set "HolidaySaleAlert/RewardNumber_{n}/" and its signs.
    using RewardLabelType = int;

    /// In the white set, tinted.
    static HolidayRewardItem* create(RewardType type, int count, Color color) {
        return build<HolidayRewardItem>(type, count, kTintedLabelType, color);
    }
    static HolidayRewardItem* createWithLabelType(RewardType type, int count, RewardLabelType labelType) {
        return build<HolidayRewardItem>(type, count, labelType, color::kWhite);
    }
    bool init(RewardType type, int count, RewardLabelType labelType, Color tint);
    bool initWithLabelType(RewardType type, int count, RewardLabelType labelType) {
        return init(type, count, labelType, color::kWhite);
    }

    /// In units; the count fits 160, and a time with its unit 230, unless told otherwise.
    void setLabelPreferredWidth(float width);

private:
    static constexpr RewardLabelType kTintedLabelType = 10;

    GridNode* labelNode_ = nullptr;
};

}  // namespace plumvale
