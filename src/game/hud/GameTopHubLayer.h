#pragma once

#include <map>
#include <optional>

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"
#include "ui/pictures/ScopedSheet.h"

namespace engine {
class Menu;
}

namespace vantor2d {
class VTLabelSpriteFrame;
}

namespace plumvale {

class GoalNode;
class Level;
class StarProgressBar;
struct HubTheme;

/// The bar at the top of a level: the goals, the puppy, the moves and, on a main level, the stars. In the bonus time
/// the coins take the goals' place. Positions are in world space, and zero for what it does not show.
class GameTopHubLayer : public Node {
public:
    static GameTopHubLayer* createWithLevel(Level* level);
    virtual bool initWithLevel(Level* level);

    Level* getLevel() const { return level_; }
    void enable();
    void unable();

    Node* getGoalsBgSprite() const { return goalsBgSprite_; }
    Node* getMovesBgSprite() const { return movesBgSprite_; }
    Vec2 getCollectNodePosition(GoalType goal) const;
    Vec2 getMovesLabelPosition() const;
    Vec2 getCoinsIconSpritePosition() const;

    void didCollectGoal(GoalType goal, int count, bool animated);
    /// The last five pulse.
    void updateMovesLabel();
    virtual void updateScore(int gained);
    void showBonusCoinsInfo(int coins);
    void addBonusCoins(int coins);

protected:
    Menu* menu_ = nullptr;
    int score_ = 0;

private:
    void createRole();
    void createGoalsPanel(const HubTheme& theme);
    void createMovesPanel(const HubTheme& theme);
    GoalNode* findGoalNode(GoalType goal) const;

    Retained<Level> level_;
    std::optional<ScopedSheet> sheet_;
    Node* goalsBgSprite_ = nullptr;
    Node* goalsGridNode_ = nullptr;
    std::map<GoalType, GoalNode*> goalNodes_;
    Node* movesBgSprite_ = nullptr;
    VTLabelSpriteFrame* movesLabel_ = nullptr;
    StarProgressBar* starBar_ = nullptr;
    Node* coinsIconSprite_ = nullptr;
    VTLabelSpriteFrame* coinsLabel_ = nullptr;
    int bonusCoins_ = 0;
};

}  // namespace plumvale
