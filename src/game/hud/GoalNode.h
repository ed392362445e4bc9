#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"
#include "ui/pictures/ScopedSheet.h"

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

/// One goal of a level, a tile in size: its icon with the number still to collect, or with a tick.
class GoalNode : public Node {
public:
    static GoalNode* createWithType(GoalType type, int count) { return build<GoalNode>(type, count); }
    bool init(GoalType type, int count);

    GoalType getGoalType() const { return goalType_; }
    /// Below zero when more has been collected than was asked for.
    int getCount() const { return count_; }
    /// A negative amount raises the count again, even that of a finished goal.
    void collect(int amount, bool animated);

private:
    void updateCountLabel(bool animated);
    Node* createFinishMark(bool animated);
    void runCollectAction();

    ScopedSheet sheet_{"GameLayer/Goals"};
    GoalType goalType_ = GoalType::None;
    int count_ = 0;
    Node* icon_ = nullptr;
    VTLabelSpriteFrame* countLabel_ = nullptr;
    Node* finishMark_ = nullptr;
    Weak<Node> burst_;
};

}  // namespace plumvale
