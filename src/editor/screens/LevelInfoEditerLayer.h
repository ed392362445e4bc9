#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"
#include "level/LevelTypes.h"
#include "ui/pictures/ScopedSheet.h"

namespace engine {
class EditBox;
class Menu;
}  // namespace engine

namespace plumvale {

class EditerLevelCfg;

/// What the board does not show of a level: moves, colours, goals, star scores, the tutorial flag, the seed and the
/// difficulty. Pushed over the canvas; every change goes into the document at once, and only "完成" leaves, once the
/// star scores rise.
class LevelInfoEditerLayer : public Layer {
public:
    /// The boxes by what they set.
    enum class EditBoxTag { Moves = 0, GoalCount, OneStarScore, TwoStarScore, ThreeStarScore, RandomSeed };

    /// Empty when the screen cannot be made.
    static Scene* sceneWithLevelCfg(EditerLevelCfg* cfg);
    static LevelInfoEditerLayer* createWithLevelCfg(EditerLevelCfg* cfg);
    bool initWithLevelCfg(EditerLevelCfg* cfg);

    /// A box has been confirmed: its number, held to its lower bound, goes into the level and back into the box.
    virtual void editBoxReturn(EditBox* box);

    void doneMenuItemAction(MenuItem* sender);
    void chooseItemColors(MenuItem* sender);
    void chooseGoals(MenuItem* sender);
    void setGuideFlag(MenuItem* sender);
    void setLevelDifficulty(MenuItem* sender);

    /// The count box of a goal on the goals line, or null.
    EditBox* getGoalCountBox(GoalType goal) const;

private:
    float getLinePositionY(int line) const;
    Node* createTitleLabel(const std::string& text, float x);
    EditBox* createEditBox(const std::string& placeholder, std::int64_t value, EditBoxTag tag, float x, float width);
    EditBox* createEditBox(const std::string& title, const std::string& placeholder, std::int64_t value, EditBoxTag tag,
                           float x, float width);
    /// A two-state toggle of a picture, ticked in its second state.
    MenuItemToggle* createCheckToggle(const std::string& frame, int tag, bool checked, MenuCallback callback);
    void createColorToggles();
    void createGoalToggles();
    void createStarScoreBoxes();
    void createGuideToggle();
    void createDifficultyMenu();
    void updateGoals();
    void removeGoal(GoalType goal);

    Retained<EditerLevelCfg> levelCfg;
    int lineIndex = 0;
    float safeBottomEdge = 0;
    float safeTopEdge = 0;
    Menu* menu = nullptr;
    std::map<GoalType, Retained<Node>> goalIconNodes;
    std::map<GoalType, Retained<EditBox>> goalCountBoxes;
    std::vector<ScopedSheet> sheets;
};

}  // namespace plumvale
