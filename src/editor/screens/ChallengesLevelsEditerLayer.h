#pragma once

#include <optional>

#include "editor/developer/TestLayerBase.h"
#include "editor/screens/SectionBar.h"

namespace plumvale {

class EditerChallengeLevelCfg;

/// One level of a challenge, marked as the main list marks it; empty when there is no such level.
class EditChallengeLevelButton : public MenuItemSprite {
public:
    static EditChallengeLevelButton* create(EditerChallengeLevelCfg* cfg);
    bool init(EditerChallengeLevelCfg* cfg);
    EditerChallengeLevelCfg* getLevelCfg() const { return levelCfg; }

private:
    Retained<EditerChallengeLevelCfg> levelCfg;
};

/// The editor's list of the challenges: a bar of challenges and the thirteen levels of the one chosen, three to a row.
class ChallengesLevelsEditerLayer : public TestLayerBase {
public:
    static Scene* scene(int challenge);
    static ChallengesLevelsEditerLayer* create(int challenge);
    bool init();

    void backAction(MenuItem* sender) override;
    void createNewChallengeAction(MenuItem* sender);
    void reloadAction(MenuItem* sender);
    void sectionMenuItemAction(MenuItem* sender);
    void levelAction(MenuItem* sender);
    /// The list has no screenshot run.
    void levelSnapshootAction(MenuItem*) {}
    void updateSectionScrollLayer();
    void updateChallengeLevelButtons();

    int getCurrentChallenge() const { return currentChallenge; }
    Menu* getLevelButtonMenu() const { return levelButtonMenu; }
    const SectionBar& getChallengeBar() const { return *challengeBar; }

private:
    int currentChallenge = 1;
    float fontSize = 0;
    float lineHeight = 0;
    LabelExt* titleLabel = nullptr;
    Menu* levelButtonMenu = nullptr;
    std::optional<SectionBar> challengeBar;
};

}  // namespace plumvale
